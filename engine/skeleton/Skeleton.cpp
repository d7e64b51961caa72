/*
 * Builds posable bones and slots from shared read-only data and resolves attachment names to the
 * pointers that slots show. A name is looked up in the chosen skin first, then in the default one.
 * Pose changes touch only local values, so updateWorldTransform has to follow before world
 * positions are read.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data))
{
    // Reserved up front: bones and slots keep pointers to earlier elements.
    bones_.reserve(data_->bones.size());
    for (const BoneData& boneData : data_->bones) {
        // A negative index marks a root. A parent has to come before its children in the data,
        // because its address is taken from the bones built so far.
        Bone* parent = boneData.parentIndex >= 0 ? &bones_[static_cast<std::size_t>(boneData.parentIndex)] : nullptr;
        bones_.emplace_back(boneData, parent);
    }
    slots_.reserve(data_->slots.size());
    for (const SlotData& slotData : data_->slots) {
        slots_.emplace_back(slotData, bones_[static_cast<std::size_t>(slotData.boneIndex)]);
    }
    // The Bone constructor has already applied the bones' setup values, so only the slots are
    // left. No skin is chosen yet, so names resolve through the default skin alone.
    setSlotsToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name)
{
    const int index = data_->findBoneIndex(name);
    return index < 0 ? nullptr : &bones_[static_cast<std::size_t>(index)];
}

Slot* Skeleton::findSlot(const std::string& name)
{
    const int index = data_->findSlotIndex(name);
    return index < 0 ? nullptr : &slots_[static_cast<std::size_t>(index)];
}

void Skeleton::updateWorldTransform()
{
    // One pass is enough because the list holds parents before children: each bone reads a parent
    // matrix already renewed in this pass.
    for (Bone& bone : bones_) {
        bone.updateWorldTransform();
    }
}

void Skeleton::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose()
{
    for (Bone& bone : bones_) {
        bone.setToSetupPose();
    }
}

void Skeleton::setSlotsToSetupPose()
{
    for (Slot& slot : slots_) {
        setSlotToSetupPose(slot);
    }
}

void Skeleton::setSlotToSetupPose(Slot& slot)
{
    slot.setColor(slot.getData().color);
    setSlotAttachmentToSetupPose(slot);
}

void Skeleton::setSlotAttachmentToSetupPose(Slot& slot)
{
    const SlotData& data = slot.getData();
    slot.setAttachment(data.attachmentName.empty() ? nullptr : getAttachment(data.index, data.attachmentName));
}

bool Skeleton::setSkin(const std::string& skinName)
{
    const Skin* skin = data_->findSkin(skinName);
    if (!skin) {
        return false;
    }
    // Slots keep the attachments they already show; the new skin affects only later lookups.
    skin_ = skin;
    return true;
}

const Attachment* Skeleton::getAttachment(int slotIndex, const std::string& attachmentName) const
{
    if (skin_) {
        if (const Attachment* attachment = skin_->getAttachment(slotIndex, attachmentName)) {
            return attachment;
        }
    }
    const Skin* defaultSkin = data_->getDefaultSkin();
    return defaultSkin ? defaultSkin->getAttachment(slotIndex, attachmentName) : nullptr;
}

const Attachment* Skeleton::getAttachment(const std::string& slotName, const std::string& attachmentName) const
{
    const int slotIndex = data_->findSlotIndex(slotName);
    return slotIndex < 0 ? nullptr : getAttachment(slotIndex, attachmentName);
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName)
{
    Slot* slot = findSlot(slotName);
    if (!slot) {
        return false;
    }
    if (attachmentName.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    const Attachment* attachment = getAttachment(slot->getData().index, attachmentName);
    // An unknown attachment leaves the slot showing what it had.
    if (!attachment) {
        return false;
    }
    slot->setAttachment(attachment);
    return true;
}

} // namespace engine::skeleton
