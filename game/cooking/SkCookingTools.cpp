/*
 * Gives a dragged tool its skeleton, its two poses and its way home. initSkeleton has to succeed
 * first, since playAniByType does nothing without a skeleton. Each pose start copies the pose's
 * outline into touchPoly_, which both hit tests then read.
 */
#include "game/cooking/SkCookingTools.h"

#include "engine/platform/platform.h"

namespace {

constexpr const char* LOG_TAG = "SkCookingTools";

struct Pose {
    const char* animation;
    bool loop;
    const char* outline; // the slot and its bounding box share the name
};

// Indexed by the pose type, so the order has to match the enum: type 1 gives "naqi" with outline
// "002".
constexpr Pose POSES[] = {{"stand", false, "001"}, {"naqi", true, "002"}};

} // namespace

bool SkCookingTools::init()
{
    return engine::Sprite::init();
}

bool SkCookingTools::initSkeleton(const std::string& jsonPath, const std::string& atlasPath)
{
    engine::skeleton::SkeletonAnimation* skeleton =
        engine::skeleton::SkeletonAnimation::createWithFile(jsonPath, atlasPath, 1.0f);
    if (!skeleton->isLoaded()) {
        engine::platform::logf(LOG_TAG, "no tool skeleton \"%s\"", jsonPath.c_str());
        return false;
    }
    skeleton_ = skeleton;
    addChild(skeleton_, SKELETON_Z_ORDER);
    playAniByType(ESKCOOKINGTOOL_ANI_STAND);
    return true;
}

void SkCookingTools::playAniByType(int type)
{
    if (skeleton_ == nullptr) {
        return;
    }
    // Runs before the type check, so an unknown type still resets the pose but keeps the old touch
    // polygon.
    skeleton_->setToSetupPose();
    if (type != ESKCOOKINGTOOL_ANI_STAND && type != ESKCOOKINGTOOL_ANI_TAKE_UP) {
        return;
    }
    const Pose& pose = POSES[type];
    skeleton_->setAnimation(0, pose.animation, pose.loop);
    // Pose the first frame now so the outline is the one the child sees.
    skeleton_->update(0.0f);
    engine::skeleton::SkeletonBounds bounds;
    bounds.update(skeleton_->getSkeleton());
    const engine::skeleton::Attachment* box = skeleton_->getAttachment(pose.outline, pose.outline);
    const engine::skeleton::Polygon* polygon = box != nullptr ? bounds.getPolygon(box) : nullptr;
    // Copied by value because bounds is local; without a polygon the outline is emptied, not left
    // over from the previous pose.
    touchPoly_ = polygon != nullptr ? *polygon : engine::skeleton::Polygon{};
}

bool SkCookingTools::checkTouchInSkAni(const engine::Vec2& point) const
{
    return touchEnable_ && touchPoly_.containsPoint(point);
}

bool SkCookingTools::checkIntersectsRectSkAni(const engine::Vec2& point, const engine::Rect& rect) const
{
    return touchPoly_.intersectsSegment(point, point + engine::Vec2{rect.size.width, rect.size.height});
}

void SkCookingTools::moveToInitPos(engine::FiniteTimeAction* callback)
{
    // A tool 600 units from home takes 600 / 1200 = 0.5 s. touchEnable_ turns true only on
    // arrival, just before the callback.
    const float seconds = (initPos_ - getPosition()).length() / GLIDE_SPEED;
    runAction(engine::Sequence::create({engine::MoveTo::create(seconds, initPos_), engine::CallFunc::create([this] {
                                            touchEnable_ = true;
                                            playAniByType(ESKCOOKINGTOOL_ANI_STAND);
                                        }),
                                        callback}));
}
