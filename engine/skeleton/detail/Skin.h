#pragma once

#include "engine/skeleton/Attachment.h"

#include <map>
#include <string>
#include <utility>

namespace engine::skeleton {

// A named set of attachments, each found by its slot and its name.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }
    // Replaces an attachment of the same slot and name.
    void addAttachment(int slotIndex, Attachment attachment);
    // Null when the skin has no such attachment.
    const Attachment* getAttachment(int slotIndex, const std::string& name) const;
    // Every attachment, for resolving atlas regions after loading.
    std::map<std::pair<int, std::string>, Attachment>& getAttachments() { return attachments_; }
    const std::map<std::pair<int, std::string>, Attachment>& getAttachments() const { return attachments_; }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, Attachment> attachments_;
};

} // namespace engine::skeleton
