/*
 * Holds keyed timelines for bones, slot attachments and slot colours, plus timed events, and poses
 * a skeleton at a given time. The add methods store the data and stretch the duration. apply looks
 * up the current key of each timeline and writes values based on the setup pose, so the pose left
 * by an earlier call does not add up. resetPropertiesNotKeyedBy clears what a following animation
 * would leave untouched, and collectEvents reports the events of a time window. Keys are searched
 * by bisection but not sorted here, so timelines must arrive in time order.
 */
#include "engine/skeleton/detail/Animation.h"

#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

namespace {

// The index of the last key at or before `time`; -1 before the first key.
template <class Key> int keyAtOrBefore(const std::vector<Key>& keys, float time)
{
    // With keys at 0, 0.5 and 1, a time of 0.5 gives index 1 and a negative time gives -1. Of
    // several keys at the same time the last wins, and an empty list gives -1.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// Eased progress between key i and key i + 1 at `time`.
template <class Key> float progressBetween(const std::vector<Key>& keys, int i, float time)
{
    // Key i + 1 must exist, so callers deal with the last key before they call this.
    const Key& from = keys[static_cast<std::size_t>(i)];
    const Key& to = keys[static_cast<std::size_t>(i) + 1];
    const float span = to.time - from.time;
    // Keys at the same time would divide by zero; the step then counts as finished.
    const float linear = span > 0.0f ? (time - from.time) / span : 1.0f;
    // The easing of a stretch belongs to the key it starts from.
    return from.curve.apply(linear);
}

float lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// Turns take the short way round between two keys.
float shortestTurn(float degrees)
{
    // fmod keeps the sign, so one correction is enough: from 350 to 10 the difference of -340
    // becomes 20. A half turn of exactly 180 either way keeps its direction.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    } else if (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

void setBoneProperty(Bone& bone, BoneProperty property, float x, float y)
{
    const BoneData& setup = bone.getData();
    switch (property) {
    case BoneProperty::ROTATE:
        bone.setRotation(setup.rotation + x);
        break;
    case BoneProperty::TRANSLATE:
        bone.setX(setup.x + x);
        bone.setY(setup.y + y);
        break;
    case BoneProperty::SCALE:
        bone.setScaleX(setup.scaleX * x);
        bone.setScaleY(setup.scaleY * y);
        break;
    case BoneProperty::SHEAR:
        bone.setShearX(setup.shearX + x);
        bone.setShearY(setup.shearY + y);
        break;
    }
}

void resetBoneProperty(Bone& bone, BoneProperty property)
{
    // The neutral value is 1 for the factors of a scale and 0 for the offsets, which gives back
    // the setup pose.
    const bool isScale = property == BoneProperty::SCALE;
    setBoneProperty(bone, property, isScale ? 1.0f : 0.0f, isScale ? 1.0f : 0.0f);
}

// Gives the setup pose before the first key, holds the last key after the end and blends in
// between.
void applyBoneTimeline(const BoneTimeline& timeline, Bone& bone, float time)
{
    const int i = keyAtOrBefore(timeline.keys, time);
    if (i < 0) {
        resetBoneProperty(bone, timeline.property);
        return;
    }
    const BoneKeyframe& from = timeline.keys[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(i) + 1 == timeline.keys.size()) {
        setBoneProperty(bone, timeline.property, from.x, from.y);
        return;
    }
    const BoneKeyframe& to = timeline.keys[static_cast<std::size_t>(i) + 1];
    const float t = progressBetween(timeline.keys, i, time);
    if (timeline.property == BoneProperty::ROTATE) {
        // From 350 to 10 the halfway value is 350 + 20 * 0.5 = 360, where a plain blend would pass
        // through 180.
        setBoneProperty(bone, timeline.property, from.x + shortestTurn(to.x - from.x) * t, 0.0f);
        return;
    }
    setBoneProperty(bone, timeline.property, lerp(from.x, to.x, t), lerp(from.y, to.y, t));
}

// Needs i >= 0; apply takes the setup colour itself when the time is before the first key. The
// last key is held.
Color4F colorAt(const ColorTimeline& timeline, int i, float time)
{
    const Color4F& from = timeline.keys[static_cast<std::size_t>(i)].color;
    if (static_cast<std::size_t>(i) + 1 == timeline.keys.size()) {
        return from;
    }
    const Color4F& to = timeline.keys[static_cast<std::size_t>(i) + 1].color;
    const float t = progressBetween(timeline.keys, i, time);
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

} // namespace

Animation::Animation(std::string name) : name_(std::move(name))
{
}

void Animation::extendDuration(float time)
{
    duration_ = std::max(duration_, time);
}

void Animation::addBoneTimeline(BoneTimeline timeline)
{
    // The last key counts as the latest one. It is read before the move below, which may leave the
    // keys empty. A timeline without keys is stored too, and apply then sets the setup pose for
    // its property.
    if (!timeline.keys.empty()) {
        extendDuration(timeline.keys.back().time);
    }
    boneTimelines_.push_back(std::move(timeline));
}

void Animation::addAttachmentTimeline(AttachmentTimeline timeline)
{
    if (!timeline.keys.empty()) {
        extendDuration(timeline.keys.back().time);
    }
    attachmentTimelines_.push_back(std::move(timeline));
}

void Animation::addColorTimeline(ColorTimeline timeline)
{
    if (!timeline.keys.empty()) {
        extendDuration(timeline.keys.back().time);
    }
    colorTimelines_.push_back(std::move(timeline));
}

void Animation::addEvent(Event event)
{
    extendDuration(event.time);
    // Inserts after events of the same time, so these keep the order in which they were added.
    // collectEvents relies on the sorted list.
    const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                     [](float t, const Event& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

// Bone and slot indices are used unchecked and must fit this skeleton. When two timelines key the
// same property, the later one in the list wins.
void Animation::apply(Skeleton& skeleton, float time) const
{
    auto& bones = skeleton.getBones();
    for (const BoneTimeline& timeline : boneTimelines_) {
        applyBoneTimeline(timeline, bones[static_cast<std::size_t>(timeline.boneIndex)], time);
    }
    auto& slots = skeleton.getSlots();
    for (const AttachmentTimeline& timeline : attachmentTimelines_) {
        Slot& slot = slots[static_cast<std::size_t>(timeline.slotIndex)];
        const int i = keyAtOrBefore(timeline.keys, time);
        if (i < 0) {
            skeleton.setSlotAttachmentToSetupPose(slot);
            continue;
        }
        const std::string& name = timeline.keys[static_cast<std::size_t>(i)].name;
        // Attachments switch at their key without blending; a key with an empty name clears the
        // slot.
        slot.setAttachment(name.empty() ? nullptr : skeleton.getAttachment(timeline.slotIndex, name));
    }
    for (const ColorTimeline& timeline : colorTimelines_) {
        Slot& slot = slots[static_cast<std::size_t>(timeline.slotIndex)];
        const int i = keyAtOrBefore(timeline.keys, time);
        slot.setColor(i < 0 ? slot.getData().color : colorAt(timeline, i, time));
    }
}

// The property counts too: a bone keyed only for rotation is not keyed for scale.
bool Animation::keysBone(int boneIndex, BoneProperty property) const
{
    return std::any_of(boneTimelines_.begin(), boneTimelines_.end(), [&](const BoneTimeline& timeline) {
        return timeline.boneIndex == boneIndex && timeline.property == property;
    });
}

bool Animation::keysAttachment(int slotIndex) const
{
    return std::any_of(attachmentTimelines_.begin(), attachmentTimelines_.end(),
                       [&](const AttachmentTimeline& timeline) { return timeline.slotIndex == slotIndex; });
}

bool Animation::keysColor(int slotIndex) const
{
    return std::any_of(colorTimelines_.begin(), colorTimelines_.end(),
                       [&](const ColorTimeline& timeline) { return timeline.slotIndex == slotIndex; });
}

// Meant to run before next is applied. If this animation keys rotation and scale of a bone and
// next only rotation, the scale is reset here and the rotation is left to next, whose apply writes
// it even before its first key. A null next resets everything keyed here.
void Animation::resetPropertiesNotKeyedBy(Skeleton& skeleton, const Animation* next) const
{
    auto& bones = skeleton.getBones();
    for (const BoneTimeline& timeline : boneTimelines_) {
        if (!next || !next->keysBone(timeline.boneIndex, timeline.property)) {
            resetBoneProperty(bones[static_cast<std::size_t>(timeline.boneIndex)], timeline.property);
        }
    }
    auto& slots = skeleton.getSlots();
    for (const AttachmentTimeline& timeline : attachmentTimelines_) {
        if (!next || !next->keysAttachment(timeline.slotIndex)) {
            skeleton.setSlotAttachmentToSetupPose(slots[static_cast<std::size_t>(timeline.slotIndex)]);
        }
    }
    for (const ColorTimeline& timeline : colorTimelines_) {
        if (!next || !next->keysColor(timeline.slotIndex)) {
            Slot& slot = slots[static_cast<std::size_t>(timeline.slotIndex)];
            slot.setColor(slot.getData().color);
        }
    }
}

// The window leaves out from and includes to, so calls that continue where the last one ended
// report an event once. includeFrom is for the first call: with events at 0 and 0.5, a window of 0
// to 0.5 gives both with it and only the second without. Results are appended to out. If from lies
// after to nothing is found, so a window across a loop's end takes two calls.
void Animation::collectEvents(float from, float to, bool includeFrom, std::vector<Event>& out) const
{
    for (const Event& event : events_) {
        if (event.time > to) {
            break;
        }
        if (event.time > from || (includeFrom && event.time >= from)) {
            out.push_back(event);
        }
    }
}

} // namespace engine::skeleton
