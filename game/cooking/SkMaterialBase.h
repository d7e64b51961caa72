#pragma once

#include "engine/core/core.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "game/data/SkMaterialInfo.h"
#include "game/data/SkMaterialType.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The nine animations of an ingredient's table row, by index.
enum ESKMATERIAL_ANI_INDEX : int {
    ESKMATERIAL_ANI_IDLE = 0,
    ESKMATERIAL_ANI_TAKE_UP = 1,
    ESKMATERIAL_ANI_POUR = 2,
    ESKMATERIAL_ANI_REMIND_TAKE_UP = 3,
    ESKMATERIAL_ANI_REMIND_POUR = 4,
    ESKMATERIAL_ANI_REMIND_ON_BOWL = 5,
    ESKMATERIAL_ANI_EFFECT_TAKE_UP = 6,  // also plays the take-up sound
    ESKMATERIAL_ANI_EFFECT_PUT_DOWN = 7, // also plays the put-down sound
    ESKMATERIAL_ANI_EFFECT_ON_BOWL = 8,
};

// Where an ingredient is in its handling; the stations read and write it.
enum ESKMATERIAL_STATE : int {
    ESKMATERIAL_STATE_IDLE = 0,    // at home; may be picked up
    ESKMATERIAL_STATE_PLACED = 1,  // set down at its target and waiting (on the bowl: for the tap)
    ESKMATERIAL_STATE_HELD = 2,    // following the finger
    ESKMATERIAL_STATE_MOVING = 3,  // released onto its target, moving there by itself
    ESKMATERIAL_STATE_POURING = 4, // its pour has started
};

// An ingredient the child picks up, drags and pours: a sprite without a picture of its own that
// owns the ingredient's skeleton. It plays its table row's animations by index, keeps the touch
// polygon of the skeleton's bounding box "001" (slot "001") as posed when an animation last
// started, and runs the timed move, reminder and pour sequences the stations chain together.
//
// Positions are in the parent's coordinates (design units) unless a function says otherwise.
class SkMaterialBase : public engine::Sprite {
public:
    // Design units a second of every glide home or onto a target.
    static constexpr float GLIDE_SPEED = 1200.0f;
    static constexpr const char* TOUCH_SLOT = "001";
    static constexpr const char* TOUCH_ATTACHMENT = "001";
    // The tag of the particle systems the skeleton's "effect" events hang on the skeleton.
    static constexpr int EFFECT_PARTICLE_TAG = 10010;
    static constexpr int SKELETON_Z_ORDER = 1;
    // Seconds of the reminder on the bowl and of the wait before a pour.
    static constexpr float REMIND_ON_BOWL_DELAY = 0.2f;
    static constexpr float REMIND_ON_BOWL_GAP = 0.5f;
    static constexpr float POUR_DELAY = 0.1f;

    ~SkMaterialBase() override;

    // Seconds between the start of a kind's pour animation and the station's callback.
    static float getPourSeconds(ESKMATERIAL_TYPE type);

    // The row of `type` (null when the table has none) becomes the actor's; type := `type`,
    // state := IDLE.
    virtual const SkMaterialInfo* initInfo(ESKMATERIAL_TYPE type);
    // Creates the skeleton from the row's files and starts the idle animation.
    virtual void initSkAni() = 0;
    virtual void playEffectSound() = 0;
    // Stops the sound manager's remembered effect.
    virtual void stopEffectSound();

    // Starts the row's animation of `index` on track 0 (0..8; anything else does nothing). A
    // "null" name keeps the animation and touch polygon that were there.
    void playAniByAniIndex(int index, bool loop);
    // The name last looked up by playAniByAniIndex; "null" when it had no animation.
    const std::string& getCurAniName() const { return curAniName_; }

    // point: skeleton node coordinates. Even-odd rule over the touch polygon.
    bool checkTouchInSkAni(const engine::Vec2& point) const;
    // centre: skeleton node coordinates; size: width and height. True when the rectangle's rising
    // diagonal crosses an edge of the touch polygon.
    bool checkIntersectsRectSkAni(const engine::Vec2& centre, const engine::Size& size) const;

    // Timed sequences run as one action on the actor; `callback` (made by the station, may be
    // null) runs last and is retained by the sequence.
    // Glide home, then state IDLE and the idle animation.
    void moveToInitPos(engine::FiniteTimeAction* callback);
    // Glide to `position`, then the on-bowl effect.
    void moveToPosAndPutDown(const engine::Vec2& position, engine::FiniteTimeAction* callback);
    // Glide to `position`, then the put-down effect (with its sound).
    void moveToPosAndPutDownWithEffect(const engine::Vec2& position, engine::FiniteTimeAction* callback);
    // 0.2 s, the on-bowl reminder twice 0.5 s apart, then state PLACED.
    void playAniByAniIndexWithRemindPour();
    // 0.1 s, the pour animation and state POURING, the kind's pour time, then `callback`.
    virtual void playAniByAniIndexWithPour(engine::FiniteTimeAction* callback);

    virtual ESKMATERIAL_STATE getSkMaterialState() const { return state_; }
    virtual void setSkMaterialState(ESKMATERIAL_STATE state) { state_ = state; }
    virtual ESKMATERIAL_TYPE getSkMaterialType() const { return type_; }
    virtual void setSkMaterialType(ESKMATERIAL_TYPE type) { type_ = type; }
    // The actor's child; null before initSkAni.
    virtual engine::skeleton::SkeletonAnimation* getAni() const { return ani_; }
    virtual void setAni(engine::skeleton::SkeletonAnimation* ani) { ani_ = ani; }
    virtual const engine::skeleton::SkeletonBounds& getSkBounds() const { return bounds_; }
    virtual void setSkBounds(const engine::skeleton::SkeletonBounds& bounds) { bounds_ = bounds; }
    // Skeleton node coordinates; no vertices before an animation showing "001" has started.
    virtual const engine::skeleton::Polygon& getSkTouchPoly() const { return touchPoly_; }
    virtual void setSkTouchPoly(const engine::skeleton::Polygon& polygon) { touchPoly_ = polygon; }
    virtual const engine::Vec2& getInitPos() const { return initPos_; }
    virtual void setInitPos(const engine::Vec2& position) { initPos_ = position; }
    virtual int getInitZOrder() const { return initZOrder_; }
    virtual void setInitZOrder(int zOrder) { initZOrder_ = zOrder; }

    virtual void skAniStartListener(int trackIndex, const std::string& animationName) {}
    virtual void skAniEndListener(int trackIndex, const std::string& animationName) {}
    // Plays sound `id` once (not remembered).
    virtual void playEffectSoundByID(int id);

    const SkMaterialInfo* getInfo() const { return info_; }
    // Called by the destructor, so that whoever keeps the actor forgets it; null: nobody.
    void setDestroyedListener(std::function<void(const SkMaterialBase*)> listener)
    {
        destroyedListener_ = std::move(listener);
    }

protected:
    // The concrete classes' init: the sprite, the row of `type`, the skeleton. False without a row.
    bool initWithType(ESKMATERIAL_TYPE type);
    // The skeleton of the row at scale 1 as child at z 1, the idle animation started; with
    // `listenEvents` the skeleton's events reach skAniEventListener.
    void createSkeleton(bool listenEvents);
    virtual void skAniEventListener(int trackIndex, const engine::skeleton::Event& event) {}

    // Shared event handling of the concrete classes.
    // A "sound" event plays its integer value; true when the event was one.
    bool playSoundEvent(const engine::skeleton::Event& event);
    // A "sound" plays; an "effect" keeps one particle system per actor (tag EFFECT_PARTICLE_TAG),
    // made from the event's file on the first one and moved to the bone "effect" on every one.
    void playSoundOrFollowEffect(const engine::skeleton::Event& event);
    // A new particle system from the event's file at each of the bones, every time.
    void addEffectsAtBones(const engine::skeleton::Event& event, const std::vector<const char*>& bones);

private:
    std::string aniNameOfIndex(int index) const;
    void refreshTouchPolygon();
    engine::FiniteTimeAction* glideTo(const engine::Vec2& position) const;
    engine::Vec2 boneWorldPosition(const char* boneName);

    const SkMaterialInfo* info_ = nullptr;
    std::string curAniName_ = SkMaterialInfo::NO_ANIMATION;
    ESKMATERIAL_STATE state_ = ESKMATERIAL_STATE_IDLE;
    ESKMATERIAL_TYPE type_ = static_cast<ESKMATERIAL_TYPE>(0);
    engine::skeleton::SkeletonAnimation* ani_ = nullptr;
    engine::skeleton::SkeletonBounds bounds_;
    engine::skeleton::Polygon touchPoly_;
    engine::Vec2 initPos_;
    int initZOrder_ = 0;
    std::function<void(const SkMaterialBase*)> destroyedListener_;
};
