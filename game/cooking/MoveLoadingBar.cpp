/*
 * Stacks up to three pictures around a loading bar and animates its fill with one keyed per-frame
 * task. moveLoadingToPercent fixes the target and schedules the task; moveLoadingBar then advances
 * until the target is reached, places the sparkles and calls the end listener. init must have
 * succeeded before a move is asked for, because loadingBarMove_ is used unchecked.
 */
#include "game/cooking/MoveLoadingBar.h"

#include "engine/particles/particles.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"

#include <algorithm>

namespace {

constexpr const char* LOG_TAG = "MoveLoadingBar";
const engine::Vec2 BACKGROUND_OFFSET{2.0f, 4.0f};
constexpr float BAR_X = 10.0f;
// The sparkles sit this far left of the filled length, measured from the bar's middle.
constexpr float PARTICLE_BACK = 200.0f;

} // namespace

MoveLoadingBar* MoveLoadingBar::create(const std::string& bar, const std::string& background, const std::string& top,
                                       const std::string& back)
{
    return engine::createAutoreleased<MoveLoadingBar>(bar, background, top, back);
}

bool MoveLoadingBar::init(const std::string& bar, const std::string& background, const std::string& top,
                          const std::string& back)
{
    if (!engine::Sprite::init()) {
        return false;
    }
    // The bar's frame is the one picture that must exist, so it is looked up before any child is
    // added; the other three may stay null.
    if (engine::render::SpriteFrameCache::getInstance().getSpriteFrameByName(bar) == nullptr) {
        engine::platform::logf(LOG_TAG, "no bar frame \"%s\"", bar.c_str());
        return false;
    }
    if ((loadingBarBg_ = addFrameSprite(background, 0)) != nullptr) {
        loadingBarBg_->setPosition(BACKGROUND_OFFSET);
    }
    loadingBarBack_ = addFrameSprite(back, 1);
    loadingBarMove_ = engine::ui::LoadingBar::create(bar, engine::ui::TextureResType::PLIST, 0.0f);
    loadingBarMove_->setPositionX(BAR_X);
    addChild(loadingBarMove_, 2);
    loadingBarTop_ = addFrameSprite(top, 3);
    return true;
}

engine::Sprite* MoveLoadingBar::addFrameSprite(const std::string& frame, int zOrder)
{
    if (frame.empty()) {
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite != nullptr) {
        addChild(sprite, zOrder);
    }
    return sprite;
}

void MoveLoadingBar::moveLoadingToPercent(float target)
{
    // A target past either end would never be reached by whole-percent steps on the bar.
    targetPercent_ = std::clamp(target, 0.0f, 100.0f);
    // Starts from the percent on show, so a call during a move carries on from where the bar
    // stands.
    currentPercent_ = loadingBarMove_->getPercent();
    schedule([this](float) { moveLoadingBar(); }, 0.0f, MOVE_KEY);
}

void MoveLoadingBar::moveLoadingBar()
{
    currentPercent_ += STEP;
    // From 0 to a target of 2.5 the bar shows 1, then 2; the third step to 3 falls through and
    // lands on 2.5. A target at or below the current percent falls through on the first frame.
    if (targetPercent_ > currentPercent_) {
        loadingBarMove_->setPercent(currentPercent_);
        return;
    }
    currentPercent_ = targetPercent_;
    loadingBarMove_->setPercent(targetPercent_);
    addParticle();
    // Unscheduled before the listener, so a move the listener starts is not cancelled.
    unschedule(MOVE_KEY);
    if (endListener_) {
        endListener_();
    }
}

void MoveLoadingBar::addParticle()
{
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    parent->removeChildByTag(PARTICLE_TAG);
    engine::particles::ParticleSystem* sparkles = engine::particles::ParticleSystem::create(PARTICLE_FILE);
    if (sparkles == nullptr) {
        return;
    }
    const float barWidth = loadingBarMove_->getContentSize().width;
    const engine::Vec2 tip{barWidth * currentPercent_ / 100.0f - PARTICLE_BACK, 0.0f};
    // Goes through world space because the sparkles belong to the parent, not to this sprite. With
    // a bar 400 wide at 75 %, the tip is at x = 300 - 200 = 100 here.
    sparkles->setPosition(parent->convertToNodeSpace(convertToWorldSpace(tip)));
    parent->addChild(sparkles, getLocalZOrder(), PARTICLE_TAG);
}
