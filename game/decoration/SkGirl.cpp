/*
 * Plays one of six skeleton animations on a child skeleton and turns what the skeleton reports
 * back into sounds and callbacks. init builds the skeleton and hooks up both listeners, so it must
 * succeed before a play or stop call. While an animation runs, its named events arrive in
 * skAniEventListener; its end arrives in onSkeletonComplete, which reacts to the yawn alone.
 */
#include "game/decoration/SkGirl.h"

#include "engine/platform/platform.h"
#include "game/platform/SoundManage.h"

#include <array>

namespace {

// Indexed by ESKGIRL_ANI_TYPE, so the order here must follow the enum.
constexpr std::array<const char*, ESKGIRL_ANI_COUNT> ANI_NAMES = {
    "chidangao", "gaoxing", "kelian", "haqi", "liukoushui", "liukoushui2",
};

constexpr int GIRL_TRACK = 0;
constexpr int SKELETON_Z_ORDER = 1;
constexpr const char* SOUND_EVENT = "sound";
constexpr const char* BLOW_OUT_EVENT = "chuimie";
constexpr const char* LOG_TAG = "SkGirl";

// Calls a copy, so a listener may replace itself while it runs.
void callListener(const std::function<void()>& listener)
{
    // An empty std::function tests false, so a listener that was not set is skipped; calling it
    // would throw.
    if (auto call = listener) {
        call();
    }
}

} // namespace

const char* SkGirl::getAniName(int type)
{
    return type >= 0 && type < ESKGIRL_ANI_COUNT ? ANI_NAMES[type] : "";
}

bool SkGirl::isAniLooped(int type)
{
    // Types 0, 2 and 4 loop, 1 and 3 do not, and 5 fails the upper bound, so renumbering a type
    // changes whether it loops.
    return type >= 0 && type < ESKGIRL_ANI_DROOL_ONCE && type % 2 == 0;
}

SkGirl* SkGirl::create()
{
    return engine::createAutoreleased<SkGirl>();
}

bool SkGirl::init()
{
    if (!Sprite::init()) {
        return false;
    }
    initGirlAni();
    return true;
}

void SkGirl::initGirlAni()
{
    skGirlAni_ = engine::skeleton::SkeletonAnimation::createWithFile(SKELETON_JSON, SKELETON_ATLAS, 1.0f);
    addChild(skGirlAni_, SKELETON_Z_ORDER);
    skGirlAni_->setEventListener(
        [this](int trackIndex, const std::string& animationName, const engine::skeleton::Event& event) {
            skAniEventListener(trackIndex, animationName, event);
        });
    skGirlAni_->setCompleteListener(
        [this](int trackIndex, const std::string& animationName) { onSkeletonComplete(trackIndex, animationName); });
}

void SkGirl::playGirlAniByType(ESKGIRL_ANI_TYPE type)
{
    // Negative values are as meaningless as those above 5.
    if (type < 0 || type >= ESKGIRL_ANI_COUNT) {
        return;
    }
    // Undoes the pause that stopGirlAni leaves on the skeleton, so the new animation can advance.
    skGirlAni_->resume();
    curAniType_ = type;
    skGirlAni_->setToSetupPose();
    skGirlAni_->setAnimation(GIRL_TRACK, ANI_NAMES[type], isAniLooped(type));
}

void SkGirl::stopGirlAni()
{
    // This ends the actions of the girl node; the skeleton is a separate child node and needs its
    // own pause.
    stopAllActions();
    skGirlAni_->pause();
}

void SkGirl::setSkGirlAniYawnCompleteListener(std::function<void()> listener)
{
    yawnCompleteListener_ = std::move(listener);
}

void SkGirl::setSkGirlAniYawnEventListener(std::function<void()> listener)
{
    yawnEventListener_ = std::move(listener);
}

void SkGirl::skAniEventListener(int trackIndex, const std::string& animationName, const engine::skeleton::Event& event)
{
    if (event.name == SOUND_EVENT) {
        playSoundOfEvent(event.intValue);
    } else if (event.name == BLOW_OUT_EVENT) {
        callListener(yawnEventListener_);
    }
}

void SkGirl::playSoundOfEvent(int soundId)
{
    // The id comes from the skeleton file: one that names no sound is a content mistake.
    if (soundId < 0 || soundId >= RES_SOUND_ID_COUNT) {
        engine::platform::warnf(LOG_TAG, "sound event with unknown sound id %d skipped", soundId);
        return;
    }
    SoundManage::getInstance()->playSound(static_cast<RES_SOUND_ID>(soundId), false, false);
}

void SkGirl::onSkeletonComplete(int trackIndex, const std::string& animationName)
{
    if (trackIndex == GIRL_TRACK && animationName == ANI_NAMES[ESKGIRL_ANI_YAWN]) {
        callListener(yawnCompleteListener_);
    }
}
