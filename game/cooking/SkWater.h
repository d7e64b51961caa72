#pragma once

#include "game/cooking/SkMaterialBase.h"

// The water jug: one particle stream that follows the bone "effect".
class SkWater : public SkMaterialBase {
public:
    static SkWater* create() { return engine::createAutoreleased<SkWater>(); }

    bool init() override { return initWithType(ESKMATERIAL_WATER); }
    void initSkAni() override;
    void playEffectSound() override {}

protected:
    void skAniEventListener(int trackIndex, const engine::skeleton::Event& event) override;
};
