#pragma once

#include "engine/base/Color.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/detail/SlotData.h"

#include <string>

namespace engine::skeleton {

class Bone;

// One slot of a posed skeleton: the attachment it shows now and its tint.
class Slot {
public:
    // The bone must outlive the slot (both belong to one Skeleton).
    Slot(const SlotData& data, Bone& bone);

    const SlotData& getData() const { return *data_; }
    const std::string& getName() const { return data_->name; }
    Bone& getBone() const { return *bone_; }

    // Not premultiplied.
    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& color) { color_ = color; }
    // Null: the slot shows nothing. The attachment belongs to the skeleton's data.
    const Attachment* getAttachment() const { return attachment_; }
    void setAttachment(const Attachment* attachment) { attachment_ = attachment; }

private:
    const SlotData* data_;
    Bone* bone_;
    Color4F color_;
    const Attachment* attachment_ = nullptr;
};

} // namespace engine::skeleton
