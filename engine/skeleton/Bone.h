#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/skeleton/detail/BoneData.h"

#include <string>

namespace engine::skeleton {

// One bone of a posed skeleton: its local pose (setup values changed by animations) and the world
// transform computed from it. "World" is the skeleton node's own space: the skeleton's origin is
// the node's origin, y up, design units at node scale 1.
class Bone {
public:
    // `parent` must outlive the bone (both belong to one Skeleton).
    Bone(const BoneData& data, Bone* parent);

    const BoneData& getData() const { return *data_; }
    const std::string& getName() const { return data_->name; }
    Bone* getParent() const { return parent_; }

    void setToSetupPose();
    // Recomputes the world transform from the local pose; the parent must be up to date.
    void updateWorldTransform();

    // Local pose: position in the parent's space, angles in degrees counter-clockwise.
    float getX() const { return x_; }
    void setX(float x) { x_ = x; }
    float getY() const { return y_; }
    void setY(float y) { y_ = y; }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getScaleX() const { return scaleX_; }
    void setScaleX(float scale) { scaleX_ = scale; }
    float getScaleY() const { return scaleY_; }
    void setScaleY(float scale) { scaleY_ = scale; }
    float getShearX() const { return shearX_; }
    void setShearX(float degrees) { shearX_ = degrees; }
    float getShearY() const { return shearY_; }
    void setShearY(float degrees) { shearY_ = degrees; }

    // Maps bone space to the skeleton node's space (as of the last updateWorldTransform).
    const AffineTransform& getWorldTransform() const { return world_; }
    float getWorldX() const { return world_.tx; }
    float getWorldY() const { return world_.ty; }
    // Direction of the bone's x axis in the node's space, degrees counter-clockwise.
    float getWorldRotationX() const;
    // Lengths of the bone's axes in the node's space.
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    Vec2 localToWorld(Vec2 local) const { return world_.apply(local); }
    Vec2 worldToLocal(Vec2 world) const { return world_.inverse().apply(world); }

private:
    AffineTransform localTransform() const;

    const BoneData* data_;
    Bone* parent_;
    float x_ = 0.0f, y_ = 0.0f, rotation_ = 0.0f;
    float scaleX_ = 1.0f, scaleY_ = 1.0f, shearX_ = 0.0f, shearY_ = 0.0f;
    AffineTransform world_;
};

} // namespace engine::skeleton
