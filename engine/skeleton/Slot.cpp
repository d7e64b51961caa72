/*
 * Starts a slot with its setup tint and no attachment.
 */
#include "engine/skeleton/Slot.h"

namespace engine::skeleton {

Slot::Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone), color_(data.color)
{
}

} // namespace engine::skeleton
