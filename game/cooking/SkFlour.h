#pragma once

#include "game/cooking/SkMaterialBase.h"

// The flour bag: one dust cloud that follows the bone "effect".
class SkFlour : public SkMaterialBase {
public:
    static SkFlour* create() { return engine::createAutoreleased<SkFlour>(); }

    bool init() override { return initWithType(ESKMATERIAL_FLOUR); }
    void initSkAni() override;
    void playEffectSound() override {}

protected:
    void skAniEventListener(int trackIndex, const engine::skeleton::Event& event) override;
};
