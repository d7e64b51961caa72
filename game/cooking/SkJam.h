#pragma once

#include "game/cooking/SkMaterialBase.h"

// The jam jar: one particle stream that follows the bone "effect".
class SkJam : public SkMaterialBase {
public:
    static SkJam* create() { return engine::createAutoreleased<SkJam>(); }

    bool init() override { return initWithType(ESKMATERIAL_JAM); }
    void initSkAni() override;
    void playEffectSound() override {}

protected:
    void skAniEventListener(int trackIndex, const engine::skeleton::Event& event) override;
};
