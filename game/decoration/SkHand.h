#pragma once

#include "engine/core/core.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

#include <cstdint>

// The hand's gestures, each an animation of "Ani/shou".
enum ESKHAND_ANI_TYPE : int {
    ESKHAND_ANI_CLICK = 0,      // "dianji", loops: tapping
    ESKHAND_ANI_PRESS = 1,      // "dianxiaqu": pressing down
    ESKHAND_ANI_LIFT = 2,       // "taiqilai": lifting the finger
    ESKHAND_ANI_IDLE = 3,       // "zhengchang": standing still
    ESKHAND_ANI_POINT_DOWN = 4, // "xiangxiazhi": pointing down
    ESKHAND_ANI_CIRCLE = 5,     // "huaquan", loops: circling (stirring)
    ESKHAND_ANI_COUNT = 6,
};

// The pointing hand that shows the child what to tap, drag or stir. A sprite without a picture of
// its own that owns the hand's skeleton. Every reminder is guarded by a lesson flag, so a window
// may ask for it at every idle moment and the hand stops once the child has done the step.
//
// Positions are in the parent's coordinates (design units). The drag demonstration presses at the
// begin point, glides to the end point at 400 units a second and lifts; a press count says how
// many more times it repeats (see playReminderMoveAniFromBeginToEnd).
class SkHand : public engine::Sprite {
public:
    static constexpr const char* SKELETON_JSON = "Ani/shou.json";
    static constexpr const char* SKELETON_ATLAS = "Ani/shou.atlas";
    // Design units a second.
    static constexpr float GLIDE_SPEED = 400.0f;

    // Animation name of a type; "" outside 0..5.
    static const char* getAniName(int type);
    // Whether the type's animation loops when started by type.
    static bool isAniLooped(int type);

    static SkHand* create();

    bool init() override;
    // The skeleton as a child at z-order 1, scaled by the screen factors.
    void initHandAni();

    // Ignored outside 0..5.
    void playHandAniByType(ESKHAND_ANI_TYPE type);
    // Stops the hand node's actions and pauses the skeleton.
    void stopHandAni();

    // ----- tap reminders (nothing once the tap lesson is learned) -----
    void playReminderClickAni();
    void playReminderClickAni(const engine::Vec2& position);
    // Stands still, fades in after `delay` over `fade` seconds, then taps.
    void playReminderClickAniWithFadeIn(const engine::Vec2& position, float delay, float fade);
    // Stands still, fades in after `delay` over `fade` seconds, then runs `action` on the skeleton
    // (null: nothing). The action is retained only if the fade runs.
    void playFadeIn(float delay, float fade, engine::FiniteTimeAction* action);
    void playFadeIn(float delay, float fade, const engine::Vec2& position, engine::FiniteTimeAction* action);

    // Circling at `position` (nothing once the circling lesson is learned).
    void playReminderRotatePoint(const engine::Vec2& position);

    // ----- drag demonstration (nothing once the drag lesson is learned) -----
    // count n >= 1 shows n press-and-glides, then hides the hand; 0 shows one and hides it; -1
    // shows one and leaves the hand at the end; below -1 repeats until stopped. delay: seconds
    // between two demonstrations.
    void playReminderMoveAniFromBeginToEnd(const engine::Vec2& begin, const engine::Vec2& end, std::int32_t count,
                                           float delay);
    // Keeps the earlier count and delay.
    void playReminderMoveAniFromBeginToEnd(const engine::Vec2& begin, const engine::Vec2& end);
    // From the stored begin point.
    void playReminderMoveAniFromBeginToEnd();
    // Back to the begin point and press (not guarded).
    void playHandTouchBeginAni();
    // Glide to the end point, then lift.
    void moveHandToEndPos();
    void playHandTouchEndAni();

    // ----- hints (shown whatever the lessons say: they answer a refused touch or a long idle) -----
    // Taps at `position` until stopped.
    void showTapHint(const engine::Vec2& position);
    // Points down at `position` until stopped.
    void showPointHint(const engine::Vec2& position);
    // Presses at `begin`, glides to `end` and lifts, again and again until stopped.
    void showDragHint(const engine::Vec2& begin, const engine::Vec2& end);

    // Pauses, stops and hides the hand; the flags stay, so a later reminder shows it again.
    void stopReminderAniAndHide();
    void setReminderClickCompleteAndStopAni(bool done);
    void setReminderMoveCompleteAndStopAni(bool done);

    // Owned by the hand (its child); never null after init.
    virtual engine::skeleton::SkeletonAnimation* getSkHandAni() const { return skHandAni_; }
    virtual void setSkHandAni(engine::skeleton::SkeletonAnimation* ani) { skHandAni_ = ani; }
    virtual bool getReminderClickComplete() const { return reminderClickComplete_; }
    virtual void setReminderClickComplete(bool done) { reminderClickComplete_ = done; }
    virtual bool getReminderMoveComplete() const { return reminderMoveComplete_; }
    virtual void setReminderMoveComplete(bool done) { reminderMoveComplete_ = done; }
    virtual bool getReminderRotateComplete() const { return reminderRotateComplete_; }
    virtual void setReminderRotateComplete(bool done) { reminderRotateComplete_ = done; }

private:
    void onSkeletonComplete(int trackIndex, const std::string& animationName);
    void onPressFinished();
    void onLiftFinished();
    // Shows the hand, wakes the skeleton and starts `type` on track 0 with the given loop flag.
    void showAndPlay(ESKHAND_ANI_TYPE type, bool loop);
    // Stands still at opacity 0, then waits, fades in and runs `then` (null: nothing).
    void fadeInThen(float delay, float fade, engine::FiniteTimeAction* then);

    engine::skeleton::SkeletonAnimation* skHandAni_ = nullptr;
    bool reminderClickComplete_ = false;
    bool reminderMoveComplete_ = false;
    bool reminderRotateComplete_ = false;
    engine::Vec2 beginPos_;
    engine::Vec2 endPos_;
    float moveDuration_ = 0.0f; // seconds
    float repeatDelay_ = 0.0f;  // seconds
    std::int32_t pressCount_ = -1;
};
