/*
 * Builds a sprite that carries one skeleton child and loops its animation on request; init has to
 * run before showCoolAir, which plays on the skeleton that init made.
 */
#include "game/cooking/CoolAir.h"

#include "game/util/DesignMetrics.h"

CoolAir* CoolAir::create()
{
    return engine::createAutoreleased<CoolAir>();
}

bool CoolAir::init()
{
    if (!engine::Sprite::init()) {
        return false;
    }
    initSkCoolAir();
    return true;
}

void CoolAir::initSkCoolAir()
{
    skeleton_ = engine::skeleton::SkeletonAnimation::createWithFile(SKELETON_JSON, SKELETON_ATLAS, 1.0f);
    addChild(skeleton_, SKELETON_Z_ORDER);
    skeleton_->setScale(DZ_SCALE_W, DZ_SCALE_H);
}

void CoolAir::showCoolAir()
{
    setVisible(true);
    skeleton_->resume();
    skeleton_->setAnimation(0, ANIMATION, true);
}
