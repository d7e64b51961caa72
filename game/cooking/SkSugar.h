#pragma once

#include "game/cooking/SkMaterialBase.h"

// The sugar jar: every "effect" event scatters grains from its three spouts (bones "effect", "effect01", "effect02").
class SkSugar : public SkMaterialBase {
public:
    static SkSugar* create() { return engine::createAutoreleased<SkSugar>(); }

    bool init() override { return initWithType(ESKMATERIAL_SUGAR); }
    void initSkAni() override;
    void playEffectSound() override {}

protected:
    void skAniEventListener(int trackIndex, const engine::skeleton::Event& event) override;
};
