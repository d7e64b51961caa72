/*
 * Looks up the parts of a skeleton by name with linear searches, where the first match wins. Bones
 * and slots give an index, the rest a pointer into the owning vector, which stops being valid if
 * that vector reallocates.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine::skeleton {

namespace {

// Needs a public name member, which is why skins and animations, read through getName(), have
// their own searches.
template <class Items> auto findByName(const Items& items, const std::string& name)
{
    return std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.name == name; });
}

} // namespace

int SkeletonData::findBoneIndex(const std::string& name) const
{
    const auto it = findByName(bones, name);
    // The iterator distance is the index, so reordering the vector changes what stored indices
    // mean.
    return it == bones.end() ? -1 : static_cast<int>(it - bones.begin());
}

int SkeletonData::findSlotIndex(const std::string& name) const
{
    const auto it = findByName(slots, name);
    return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

const Skin* SkeletonData::findSkin(const std::string& name) const
{
    const auto it = std::find_if(skins.begin(), skins.end(), [&](const Skin& skin) { return skin.getName() == name; });
    return it == skins.end() ? nullptr : &*it;
}

const EventData* SkeletonData::findEvent(const std::string& name) const
{
    const auto it = findByName(events, name);
    return it == events.end() ? nullptr : &*it;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const
{
    const auto it = std::find_if(animations.begin(), animations.end(),
                                 [&](const Animation& animation) { return animation.getName() == name; });
    return it == animations.end() ? nullptr : &*it;
}

} // namespace engine::skeleton
