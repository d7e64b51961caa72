#pragma once

#include "game/cooking/SkMaterialBase.h"

// The ice-cream powder tin: one particle stream that follows the bone "effect".
class SkIcecream : public SkMaterialBase {
public:
    static SkIcecream* create() { return engine::createAutoreleased<SkIcecream>(); }

    bool init() override { return initWithType(ESKMATERIAL_ICECREAM); }
    void initSkAni() override;
    void playEffectSound() override {}

protected:
    void skAniEventListener(int trackIndex, const engine::skeleton::Event& event) override;
};
