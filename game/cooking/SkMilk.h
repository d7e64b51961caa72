#pragma once

#include "game/cooking/SkMaterialBase.h"

// The milk carton: its skeleton's events are not listened to.
class SkMilk : public SkMaterialBase {
public:
    static SkMilk* create() { return engine::createAutoreleased<SkMilk>(); }

    bool init() override { return initWithType(ESKMATERIAL_MILK); }
    void initSkAni() override;
    void playEffectSound() override {}
};
