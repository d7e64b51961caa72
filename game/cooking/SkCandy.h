#pragma once

#include "game/cooking/SkMaterialBase.h"

// The candy jar: its skeleton's events are not listened to.
class SkCandy : public SkMaterialBase {
public:
    static SkCandy* create() { return engine::createAutoreleased<SkCandy>(); }

    bool init() override { return initWithType(ESKMATERIAL_CANDY); }
    void initSkAni() override;
    void playEffectSound() override {}
};
