#pragma once

#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

#include <functional>
#include <string>

// The girl's moods, each an animation of "Ani/ani_nvhai".
enum ESKGIRL_ANI_TYPE : int {
    ESKGIRL_ANI_EAT = 0,        // "chidangao", loops: eating the cake
    ESKGIRL_ANI_HAPPY = 1,      // "gaoxing": happy, once
    ESKGIRL_ANI_PITIFUL = 2,    // "kelian", loops: sad
    ESKGIRL_ANI_YAWN = 3,       // "haqi": a deep breath that blows the candles out ("chuimie")
    ESKGIRL_ANI_DROOL = 4,      // "liukoushui", loops: longing for the cake
    ESKGIRL_ANI_DROOL_ONCE = 5, // "liukoushui2": the same, once
    ESKGIRL_ANI_COUNT = 6,
};

// The girl who waits for, blows out the candles of and eats the finished cake. A sprite without a
// picture of its own that owns the girl's skeleton; the skeleton's "sound" events play their sound
// id, its "chuimie" event and the end of "haqi" reach the window through the two yawn listeners.
class SkGirl : public engine::Sprite {
public:
    static constexpr const char* SKELETON_JSON = "Ani/ani_nvhai.json";
    static constexpr const char* SKELETON_ATLAS = "Ani/ani_nvhai.atlas";

    // Animation name of a type; "" outside 0..5.
    static const char* getAniName(int type);
    // Whether the type's animation loops when started by type.
    static bool isAniLooped(int type);

    static SkGirl* create();

    bool init() override;
    // The skeleton as a child at z-order 1, unscaled, with its event and completion listeners.
    void initGirlAni();

    // Starts the type's animation from the setup pose, replacing what played; ignored outside 0..5.
    void playGirlAniByType(ESKGIRL_ANI_TYPE type);
    // Stops the girl node's actions and pauses the skeleton.
    void stopGirlAni();

    // Called when "haqi" has played to its end; replaces the earlier listener.
    void setSkGirlAniYawnCompleteListener(std::function<void()> listener);
    // Called at the "chuimie" moment of "haqi" (the candles go out); replaces the earlier listener.
    void setSkGirlAniYawnEventListener(std::function<void()> listener);

    void skAniEventListener(int trackIndex, const std::string& animationName, const engine::skeleton::Event& event);

    // Owned by the girl (its child); never null after init.
    virtual engine::skeleton::SkeletonAnimation* getSkGirlAni() const { return skGirlAni_; }
    virtual void setSkGirlAni(engine::skeleton::SkeletonAnimation* ani) { skGirlAni_ = ani; }
    // The type last started by playGirlAniByType (also after a one-off animation has ended).
    virtual ESKGIRL_ANI_TYPE getCurAniType() const { return curAniType_; }
    virtual void setCurAniType(ESKGIRL_ANI_TYPE type) { curAniType_ = type; }

private:
    void onSkeletonComplete(int trackIndex, const std::string& animationName);
    void playSoundOfEvent(int soundId);

    engine::skeleton::SkeletonAnimation* skGirlAni_ = nullptr;
    ESKGIRL_ANI_TYPE curAniType_ = ESKGIRL_ANI_EAT;
    std::function<void()> yawnCompleteListener_;
    std::function<void()> yawnEventListener_;
};
