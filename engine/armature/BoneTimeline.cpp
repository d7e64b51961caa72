/*
 * Samples a bone's keyed animation: sample finds the two keys around a frame, fills the values
 * they leave out from the setup pose, eases the progress between them and blends the results. Keys
 * must be sorted by frame, since the search is binary.
 */
#include "engine/armature/detail/BoneTimeline.h"

#include <algorithm>

namespace engine::armature {

BonePose BoneKey::resolve(const BonePose& setup) const
{
    BonePose pose = setup;
    pose.position = {x.value_or(setup.position.x), y.value_or(setup.position.y)};
    pose.scaleX = scaleX.value_or(setup.scaleX);
    pose.scaleY = scaleY.value_or(setup.scaleY);
    pose.rotation = rotation.value_or(setup.rotation);
    pose.opacity = opacity.value_or(setup.opacity);
    pose.displayIndex = displayIndex.value_or(setup.displayIndex);
    pose.z = z.value_or(setup.z);
    return pose;
}

float applyTween(Tween tween, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (tween) {
    case Tween::LINEAR:
        return t;
    case Tween::STEP:
        // Holds the earlier key's values until the next key is reached.
        return t >= 1.0f ? 1.0f : 0.0f;
    case Tween::EASE_IN:
        return t * t;
    case Tween::EASE_OUT:
        return t * (2.0f - t);
    case Tween::EASE_IN_OUT:
        // Two parabolas that meet at 0.5: t 0.25 gives 0.125 and t 0.75 gives 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

BonePose BoneTimeline::sample(float frame, const BonePose& setup) const
{
    if (keys.empty()) {
        return setup;
    }
    if (frame <= static_cast<float>(keys.front().frame)) {
        return keys.front().resolve(setup);
    }
    if (frame >= static_cast<float>(keys.back().frame)) {
        return keys.back().resolve(setup);
    }
    // The first key after `frame`; keys are sorted, so the one before it starts the segment.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                       [](float f, const BoneKey& key) { return f < static_cast<float>(key.frame); });
    // The early returns leave only frames between the first and last key, so for a numeric frame
    // next is neither begin nor end.
    const BoneKey& from = *(next - 1);
    const BoneKey& to = *next;
    const float span = static_cast<float>(to.frame - from.frame);
    // Keys at 10 and 20 sampled at 12.5 give t 0.25, which the earlier key's tween then shapes.
    const float t = span > 0.0f ? (frame - static_cast<float>(from.frame)) / span : 1.0f;
    return BonePose::interpolate(from.resolve(setup), to.resolve(setup), applyTween(from.tween, t));
}

} // namespace engine::armature
