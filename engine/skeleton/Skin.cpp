/*
 * Stores and finds a skin's attachments in a map keyed by slot index and name.
 */
#include "engine/skeleton/detail/Skin.h"

namespace engine::skeleton {

void Skin::addAttachment(int slotIndex, Attachment attachment)
{
    // Copies the name into the key before the attachment is moved.
    auto key = std::make_pair(slotIndex, attachment.name);
    attachments_.insert_or_assign(std::move(key), std::move(attachment));
}

const Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const
{
    const auto it = attachments_.find(std::make_pair(slotIndex, name));
    return it == attachments_.end() ? nullptr : &it->second;
}

} // namespace engine::skeleton
