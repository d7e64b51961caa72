#pragma once

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::skeleton {

// A posable instance of skeleton data: bones with local poses and world transforms, slots with
// their current attachments and colours. Not copyable: bones and slots point at one another.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *data_; }
    std::vector<Bone>& getBones() { return bones_; }
    const std::vector<Bone>& getBones() const { return bones_; }
    // In drawing order, back to front.
    std::vector<Slot>& getSlots() { return slots_; }
    const std::vector<Slot>& getSlots() const { return slots_; }

    // Null when there is no such bone / slot.
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);

    // World transforms of every bone, parents first.
    void updateWorldTransform();
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void setSlotToSetupPose(Slot& slot);
    void setSlotAttachmentToSetupPose(Slot& slot);

    // The skin searched before the default skin; false (and unchanged) for an unknown name.
    bool setSkin(const std::string& skinName);
    // Looks in the current skin, then in the default skin; null when neither has it.
    const Attachment* getAttachment(int slotIndex, const std::string& attachmentName) const;
    const Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    // Shows the named attachment in the slot (an empty name shows nothing); false when the slot
    // or the attachment does not exist.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
};

} // namespace engine::skeleton
