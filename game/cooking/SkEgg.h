#pragma once

#include "game/cooking/SkMaterialBase.h"

// The egg: cracked over the bowl; its skeleton's "sound" events play.
class SkEgg : public SkMaterialBase {
public:
    static SkEgg* create() { return engine::createAutoreleased<SkEgg>(); }

    bool init() override { return initWithType(ESKMATERIAL_EGG); }
    void initSkAni() override;
    void playEffectSound() override {}

protected:
    void skAniEventListener(int trackIndex, const engine::skeleton::Event& event) override;
};
