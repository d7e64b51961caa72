/*
 * Finds bones and movements by exact name with a linear search, giving the index of the first
 * match or -1, which callers must rule out before using it as an index.
 */
#include "engine/armature/detail/ArmatureData.h"

#include <algorithm>

namespace engine::armature {

namespace {
template <class Items> int indexByName(const Items& items, const std::string& name)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}
} // namespace

int ArmatureData::boneIndex(const std::string& boneName) const
{
    return indexByName(bones, boneName);
}

int ArmatureData::movementIndex(const std::string& movementName) const
{
    return indexByName(movements, movementName);
}

} // namespace engine::armature
