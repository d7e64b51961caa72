#pragma once

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/detail/ArmatureData.h"
#include "engine/base/BlendFunc.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::render {
class SpriteFrame;
}

namespace engine::armature {

// A bone-animated picture: the bones of an armature from the ArmatureDataManager, each showing
// one of its sprite frames, posed by getAnimation().
//
// The node's position is the armature's origin (bone coordinates (0, 0)): the content size is
// the bounds of the set-up pose and the anchor point sits on the origin inside them. Displays
// draw in the order of their bones' z, ties in bone order, all in one batch when they share a
// sheet.
class Armature : public Node {
public:
    // An unknown name is logged and gives an empty armature (no bones, no movements) that draws
    // nothing, so a missing file costs the effect, not the caller's code path.
    static Armature* create(const std::string& name);
    Armature();
    ~Armature() override;
    bool init() override;
    virtual bool init(const std::string& name);

    // Owned by the armature; lives as long as it.
    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    const std::string& getArmatureName() const { return data_->name; }
    const ArmatureData& getArmatureData() const { return *data_; }
    // Maps the bone's space into this node's space (the pose of the last update); the identity
    // for an unknown bone.
    AffineTransform getBoneTransform(const std::string& boneName) const;

    // Default: premultiplied alpha (ONE, ONE_MINUS_SRC_ALPHA).
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void update(float dt) override;
    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

private:
    void resolveDisplays();
    // Bone space -> armature space, and the opacity each bone ends up with (0..1).
    void computeBoneTransforms(std::vector<AffineTransform>& transforms, std::vector<float>& opacities) const;
    render::SpriteFrame* displayedFrame(std::size_t boneIndex) const;
    void fitContentToSetupPose();

    std::shared_ptr<const ArmatureData> data_;
    std::unique_ptr<ArmatureAnimation> animation_;
    // Per bone, per display; null where the sprite frame is missing.
    std::vector<std::vector<RefPtr<render::SpriteFrame>>> frames_;
    // Armature space -> node space.
    Vec2 originInNode_;
    BlendFunc blend_ = BlendFunc::alphaPremultiplied();
};

} // namespace engine::armature
