#include "game/decoration/SkHand.h"

#include "game/util/DesignMetrics.h"

#include <array>

namespace {

// Indexed by ESKHAND_ANI_TYPE, so the order must follow the enum; onSkeletonComplete recognises
// the press and the lift by these same entries.
constexpr std::array<const char*, ESKHAND_ANI_COUNT> ANI_NAMES = {
    "dianji", "dianxiaqu", "taiqilai", "zhengchang", "xiangxiazhi", "huaquan",
};

constexpr int HAND_TRACK = 0;
constexpr int SKELETON_Z_ORDER = 1;
// A press count below -1 repeats the drag until the hand is stopped.
constexpr std::int32_t PRESS_FOREVER = -2;

} // namespace

const char* SkHand::getAniName(int type)
{
    return type >= 0 && type < ESKHAND_ANI_COUNT ? ANI_NAMES[type] : "";
}

bool SkHand::isAniLooped(int type)
{
    return type == ESKHAND_ANI_CLICK || type == ESKHAND_ANI_CIRCLE;
}

SkHand* SkHand::create()
{
    return engine::createAutoreleased<SkHand>();
}

bool SkHand::init()
{
    if (!Sprite::init()) {
        return false;
    }
    initHandAni();
    return true;
}

void SkHand::initHandAni()
{
    skHandAni_ = engine::skeleton::SkeletonAnimation::createWithFile(SKELETON_JSON, SKELETON_ATLAS, 1.0f);
    addChild(skHandAni_, SKELETON_Z_ORDER);
    skHandAni_->setScale(DZ_SCALE_W, DZ_SCALE_H);
    skHandAni_->setCompleteListener(
        [this](int trackIndex, const std::string& animationName) { onSkeletonComplete(trackIndex, animationName); });
}

void SkHand::playHandAniByType(ESKHAND_ANI_TYPE type)
{
    // Negative values are as meaningless as those above 5.
    if (type < 0 || type >= ESKHAND_ANI_COUNT) {
        return;
    }
    skHandAni_->resume();
    // Visibility is left alone here, unlike in showAndPlay. A press or lift started this way also
    // reaches onSkeletonComplete and so enters the drag chain with the stored points and count.
    skHandAni_->setAnimation(HAND_TRACK, ANI_NAMES[type], isAniLooped(type));
}

void SkHand::stopHandAni()
{
    stopAllActions();
    skHandAni_->pause();
}

void SkHand::showAndPlay(ESKHAND_ANI_TYPE type, bool loop)
{
    setVisible(true);
    skHandAni_->resume();
    skHandAni_->setAnimation(HAND_TRACK, ANI_NAMES[type], loop);
}

void SkHand::playReminderClickAni()
{
    if (reminderClickComplete_) {
        return;
    }
    showAndPlay(ESKHAND_ANI_CLICK, true);
}

void SkHand::playReminderClickAni(const engine::Vec2& position)
{
    if (reminderClickComplete_) {
        return;
    }
    // Set after the flag check, so a refused request does not move a hand that may be showing
    // something else.
    setPosition(position);
    playReminderClickAni();
}

void SkHand::playReminderClickAniWithFadeIn(const engine::Vec2& position, float delay, float fade)
{
    if (reminderClickComplete_) {
        return;
    }
    setPosition(position);
    // The tap may have been learned while the hand was fading in.
    fadeInThen(delay, fade, engine::CallFunc::create([this] { playReminderClickAni(); }));
}

void SkHand::playFadeIn(float delay, float fade, engine::FiniteTimeAction* action)
{
    if (reminderClickComplete_) {
        return;
    }
    fadeInThen(delay, fade, action);
}

void SkHand::playFadeIn(float delay, float fade, const engine::Vec2& position, engine::FiniteTimeAction* action)
{
    if (reminderClickComplete_) {
        return;
    }
    setPosition(position);
    playFadeIn(delay, fade, action);
}

void SkHand::fadeInThen(float delay, float fade, engine::FiniteTimeAction* then)
{
    showAndPlay(ESKHAND_ANI_IDLE, false);
    // Opacity is set on the skeleton, so the fade has to run there too. With delay 1 and fade 0.5
    // the hand is fully visible after 1.5 s, and `then` starts at that moment.
    skHandAni_->setOpacity(0);
    std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(delay), engine::FadeIn::create(fade)};
    if (then != nullptr) {
        steps.push_back(then);
    }
    skHandAni_->runAction(engine::Sequence::create(steps));
}

void SkHand::playReminderRotatePoint(const engine::Vec2& position)
{
    if (reminderRotateComplete_) {
        return;
    }
    setPosition(position);
    showAndPlay(ESKHAND_ANI_CIRCLE, true);
}

void SkHand::playReminderMoveAniFromBeginToEnd(const engine::Vec2& begin, const engine::Vec2& end, std::int32_t count,
                                               float delay)
{
    if (reminderMoveComplete_) {
        return;
    }
    // The count is used up as presses finish: after a run of 2 it stands at 0, so a later call
    // with points alone shows one demonstration.
    pressCount_ = count;
    repeatDelay_ = delay;
    playReminderMoveAniFromBeginToEnd(begin, end);
}

void SkHand::playReminderMoveAniFromBeginToEnd(const engine::Vec2& begin, const engine::Vec2& end)
{
    if (reminderMoveComplete_) {
        return;
    }
    beginPos_ = begin;
    endPos_ = end;
    // Gives the same speed at any distance: points 200 units apart take 200 / 400 = 0.5 s.
    moveDuration_ = begin.distance(end) / GLIDE_SPEED;
    playReminderMoveAniFromBeginToEnd();
}

void SkHand::playReminderMoveAniFromBeginToEnd()
{
    if (reminderMoveComplete_) {
        return;
    }
    setPosition(beginPos_);
    showAndPlay(ESKHAND_ANI_PRESS, false);
}

void SkHand::playHandTouchBeginAni()
{
    setPosition(beginPos_);
    skHandAni_->resume();
    skHandAni_->setAnimation(HAND_TRACK, ANI_NAMES[ESKHAND_ANI_PRESS], false);
}

void SkHand::moveHandToEndPos()
{
    // The node moves, not the skeleton, so stopAllActions on the node cancels the glide together
    // with the lift that would follow.
    runAction(engine::Sequence::create(
        {engine::MoveTo::create(moveDuration_, endPos_), engine::CallFunc::create([this] { playHandTouchEndAni(); })}));
}

void SkHand::playHandTouchEndAni()
{
    skHandAni_->resume();
    skHandAni_->setAnimation(HAND_TRACK, ANI_NAMES[ESKHAND_ANI_LIFT], false);
}

void SkHand::onSkeletonComplete(int trackIndex, const std::string& animationName)
{
    if (trackIndex != HAND_TRACK) {
        return;
    }
    if (animationName == ANI_NAMES[ESKHAND_ANI_PRESS]) {
        onPressFinished();
    } else if (animationName == ANI_NAMES[ESKHAND_ANI_LIFT]) {
        onLiftFinished();
    }
}

void SkHand::onPressFinished()
{
    // Only a positive count counts down: 0 must still end hidden after its one demonstration, and
    // the negative "for ever" counts stay as they are.
    if (pressCount_ > 0) {
        --pressCount_;
    }
    moveHandToEndPos();
}

void SkHand::onLiftFinished()
{
    if (pressCount_ == -1) {
        return;
    }
    if (pressCount_ == 0) {
        setVisible(false);
        return;
    }
    // Reached with a count above 0 or below -1. The wait is an action of the node, so stopping the
    // node's actions ends the repetition during the wait as well.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(repeatDelay_), engine::CallFunc::create([this] { playHandTouchBeginAni(); })}));
}

void SkHand::showTapHint(const engine::Vec2& position)
{
    stopAllActions();
    setOpacity(255);
    skHandAni_->stopAllActions();
    skHandAni_->setOpacity(255);
    setPosition(position);
    showAndPlay(ESKHAND_ANI_CLICK, true);
}

void SkHand::showPointHint(const engine::Vec2& position)
{
    showTapHint(position);
    showAndPlay(ESKHAND_ANI_POINT_DOWN, false);
}

void SkHand::showDragHint(const engine::Vec2& begin, const engine::Vec2& end)
{
    showTapHint(begin);
    pressCount_ = PRESS_FOREVER;
    repeatDelay_ = 0.0f;
    beginPos_ = begin;
    endPos_ = end;
    moveDuration_ = begin.distance(end) / GLIDE_SPEED;
    showAndPlay(ESKHAND_ANI_PRESS, false);
}

void SkHand::stopReminderAniAndHide()
{
    // Both stops are needed: the pause keeps a running press or lift from completing, and
    // stopAllActions cancels a glide or a repeat that is already scheduled.
    skHandAni_->pause();
    stopAllActions();
    setVisible(false);
}

void SkHand::setReminderClickCompleteAndStopAni(bool done)
{
    // Passing false opens the lesson again, but the hand is stopped and hidden all the same.
    reminderClickComplete_ = done;
    stopReminderAniAndHide();
}

void SkHand::setReminderMoveCompleteAndStopAni(bool done)
{
    reminderMoveComplete_ = done;
    stopReminderAniAndHide();
}
