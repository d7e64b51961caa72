#pragma once

#include "engine/skeleton/EventData.h"
#include "engine/skeleton/detail/Animation.h"
#include "engine/skeleton/detail/BoneData.h"
#include "engine/skeleton/detail/Skin.h"
#include "engine/skeleton/detail/SlotData.h"

#include <string>
#include <vector>

namespace engine::skeleton {

// Everything a skeleton file describes; shared, unchanged, by every skeleton posed from it.
struct SkeletonData {
    std::string version; // the format version the file names, e.g. "3.8.99"
    float width = 0.0f, height = 0.0f;
    std::vector<BoneData> bones; // parents before children
    std::vector<SlotData> slots; // in drawing order, back to front
    std::vector<Skin> skins;
    std::vector<EventData> events;
    std::vector<Animation> animations;

    // -1 when there is no such bone / slot.
    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    // Null when there is none.
    const Skin* findSkin(const std::string& name) const;
    const Skin* getDefaultSkin() const { return findSkin("default"); }
    const EventData* findEvent(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
};

} // namespace engine::skeleton
