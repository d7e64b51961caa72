#pragma once

#include "engine/skeleton/EventData.h"
#include "engine/skeleton/detail/Timeline.h"

#include <string>
#include <vector>

namespace engine::skeleton {

class Skeleton;

// Named keyframed changes of bones and slots, and keyed events. Times in seconds.
class Animation {
public:
    explicit Animation(std::string name);

    const std::string& getName() const { return name_; }
    // The time of the last key of any timeline (0 for an animation without keys).
    float getDuration() const { return duration_; }

    // Timelines must have their keys sorted by time; events are kept sorted as they are added.
    void addBoneTimeline(BoneTimeline timeline);
    void addAttachmentTimeline(AttachmentTimeline timeline);
    void addColorTimeline(ColorTimeline timeline);
    void addEvent(Event event);

    // Poses every keyed property at `time`; before a timeline's first key it holds the setup value.
    void apply(Skeleton& skeleton, float time) const;
    // Returns what this animation keys and `next` (may be null) does not to the setup pose, so a
    // property does not freeze at the end of an animation that no longer plays.
    void resetPropertiesNotKeyedBy(Skeleton& skeleton, const Animation* next) const;
    // Appends the events keyed in (from, to], or [from, to] when includeFrom.
    void collectEvents(float from, float to, bool includeFrom, std::vector<Event>& out) const;

    const std::vector<BoneTimeline>& getBoneTimelines() const { return boneTimelines_; }
    const std::vector<AttachmentTimeline>& getAttachmentTimelines() const { return attachmentTimelines_; }
    const std::vector<ColorTimeline>& getColorTimelines() const { return colorTimelines_; }
    const std::vector<Event>& getEvents() const { return events_; }

private:
    bool keysBone(int boneIndex, BoneProperty property) const;
    bool keysAttachment(int slotIndex) const;
    bool keysColor(int slotIndex) const;
    void extendDuration(float time);

    std::string name_;
    float duration_ = 0.0f;
    std::vector<BoneTimeline> boneTimelines_;
    std::vector<AttachmentTimeline> attachmentTimelines_;
    std::vector<ColorTimeline> colorTimelines_;
    std::vector<Event> events_;
};

} // namespace engine::skeleton
