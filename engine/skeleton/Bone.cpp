/*
 * Turns a bone's local position, rotation, scale and shear into a matrix and joins it to the
 * parent's world matrix. Setters change only the local values, so world position, angle and scale
 * stay as they were until updateWorldTransform runs, parent before child.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>
#include <numbers>

namespace engine::skeleton {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180.0;

} // namespace

Bone::Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent)
{
    setToSetupPose();
}

void Bone::setToSetupPose()
{
    x_ = data_->x;
    y_ = data_->y;
    rotation_ = data_->rotation;
    scaleX_ = data_->scaleX;
    scaleY_ = data_->scaleY;
    shearX_ = data_->shearX;
    shearY_ = data_->shearY;
}

AffineTransform Bone::localTransform() const
{
    // The x axis turns by rotation + shearX, the y axis by rotation + 90 + shearY.
    // Doubles keep quarter turns clean (cos 90 degrees ~ 1e-17 rather than 4e-8).
    const double xAxis = (double(rotation_) + shearX_) * RADIANS_PER_DEGREE;
    const double yAxis = (double(rotation_) + 90.0 + shearY_) * RADIANS_PER_DEGREE;
    return {float(std::cos(xAxis) * scaleX_),
            float(std::sin(xAxis) * scaleX_),
            float(std::cos(yAxis) * scaleY_),
            float(std::sin(yAxis) * scaleY_),
            x_,
            y_};
}

void Bone::updateWorldTransform()
{
    const AffineTransform local = localTransform();
    if (!parent_) {
        world_ = local;
        return;
    }
    const AffineTransform& parentWorld = parent_->getWorldTransform();
    // The parent moves only the bone's origin; its rotation and scale do not reach the axes. With
    // a parent at (10, 0) turned 90 degrees, a child at x = 5 lands at (10, 5) but still points
    // along its own local angle.
    if (data_->transformMode == TransformMode::ONLY_TRANSLATION) {
        world_ = local;
        const Vec2 origin = parentWorld.apply({x_, y_});
        world_.tx = origin.x;
        world_.ty = origin.y;
        return;
    }
    world_ = parentWorld * local;
}

float Bone::getWorldRotationX() const
{
    // The result lies within -180 to 180, so a root bone with rotation 270 and positive scale
    // reads -90.
    return static_cast<float>(std::atan2(double(world_.b), double(world_.a)) / RADIANS_PER_DEGREE);
}

float Bone::getWorldScaleX() const
{
    return std::sqrt(world_.a * world_.a + world_.b * world_.b);
}

float Bone::getWorldScaleY() const
{
    return std::sqrt(world_.c * world_.c + world_.d * world_.d);
}

} // namespace engine::skeleton
