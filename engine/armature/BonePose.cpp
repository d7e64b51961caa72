/*
 * Blends two local bone poses and turns a pose into the matrix for its parent's space.
 */
#include "engine/armature/detail/BonePose.h"

#include <cmath>
#include <numbers>

namespace engine::armature {

BonePose BonePose::interpolate(const BonePose& from, const BonePose& to, float t)
{
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    // Copying a whole pose settles displayIndex and z; the fields that blend are overwritten
    // below.
    BonePose pose = t >= 1.0f ? to : from;
    pose.position = {mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)};
    pose.scaleX = mix(from.scaleX, to.scaleX);
    pose.scaleY = mix(from.scaleY, to.scaleY);
    // Angles mix as plain numbers without wrapping: 350 to 10 at t 0.5 gives 180, not 0.
    pose.rotation = mix(from.rotation, to.rotation);
    pose.opacity = mix(from.opacity, to.opacity);
    return pose;
}

AffineTransform BonePose::toTransform() const
{
    // Negated because the pose counts clockwise, while the matrix below takes counter-clockwise
    // angles.
    const float radians = -rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, position.x, position.y};
}

} // namespace engine::armature
