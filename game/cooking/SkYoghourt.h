#pragma once

#include "game/cooking/SkMaterialBase.h"

// The yoghourt pot: one particle stream that follows the bone "effect".
class SkYoghourt : public SkMaterialBase {
public:
    static SkYoghourt* create() { return engine::createAutoreleased<SkYoghourt>(); }

    bool init() override { return initWithType(ESKMATERIAL_YOGHOURT); }
    void initSkAni() override;
    void playEffectSound() override {}

protected:
    void skAniEventListener(int trackIndex, const engine::skeleton::Event& event) override;
};
