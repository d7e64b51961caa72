#pragma once

#include "engine/base/RefPtr.h"
#include "engine/core/ActionInterval.h"
#include "engine/render/Animation.h"

namespace engine {

// Shows an animation's frames on a Sprite target, each for the animation's delay per frame, for
// its number of loops. Targets that are not sprites are left alone.
class Animate : public ActionInterval {
public:
    // nullptr for a null animation.
    static Animate* create(render::Animation* animation);
    bool init(render::Animation* animation);
    render::Animation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;

private:
    RefPtr<render::Animation> animation_;
    RefPtr<render::SpriteFrame> originalFrame_;
    int lastFrameIndex_ = -1;
};

} // namespace engine
