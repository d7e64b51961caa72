#pragma once

#include "game/cooking/SkMaterialBase.h"

// The mango: its skeleton's events are not listened to.
class SkMango : public SkMaterialBase {
public:
    static SkMango* create() { return engine::createAutoreleased<SkMango>(); }

    bool init() override { return initWithType(ESKMATERIAL_MANGO); }
    void initSkAni() override;
    void playEffectSound() override {}
};
