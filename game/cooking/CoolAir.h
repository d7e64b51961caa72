#pragma once

#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

// The cloud of cold air that streams out of the open cold store: a sprite without a picture of its
// own that owns the cloud's skeleton, stretched with the screen.
class CoolAir : public engine::Sprite {
public:
    static constexpr const char* SKELETON_JSON = "Ani/lengqi.json";
    static constexpr const char* SKELETON_ATLAS = "Ani/lengqi.atlas";
    static constexpr const char* ANIMATION = "animation";
    static constexpr int SKELETON_Z_ORDER = 1;

    static CoolAir* create();

    bool init() override;
    // The skeleton at scale 1 as child, scaled by the screen factors; its setup pose shows until
    // showCoolAir.
    void initSkCoolAir();
    // Shown, and the cloud streams (looped).
    void showCoolAir();

    // The actor's child; never null after init.
    engine::skeleton::SkeletonAnimation* getSkeleton() const { return skeleton_; }

private:
    engine::skeleton::SkeletonAnimation* skeleton_ = nullptr;
};
