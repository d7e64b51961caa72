/*
 * Plays a skeleton as a scene node. Both init overloads end in setup, which builds the skeleton,
 * the animation state and the textures that the other methods forward to without null checks, so
 * init must come first. Each update advances the tracks, writes their pose into the skeleton,
 * renews the world transforms and then notifies listeners. Drawing and bounds read the slots'
 * attachments and the bones' world transforms left by that pass.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/RefPtr.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonLoader.h"

#include <algorithm>
#include <array>

namespace engine::skeleton {

namespace {

// What a skeleton that failed to load poses: one root bone and nothing else.
std::shared_ptr<const SkeletonData> emptySkeletonData()
{
    auto data = std::make_shared<SkeletonData>();
    BoneData root;
    root.name = "root";
    data->bones.push_back(root);
    return data;
}

std::uint8_t toByte(float value)
{
    // Adding 0.5 before the cast rounds to nearest instead of cutting off: 0.5 becomes 127.5 + 0.5
    // = 128. The clamp keeps tints outside 0 to 1 within a byte.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The slot's tint times the attachment's, the node's colour and opacity, premultiplied by alpha.
Color4B drawColor(const Color4F& slot, const Color4F& attachment, std::uint8_t opacity, Color3B nodeColor)
{
    // Alpha goes into every colour channel as well as its own. A white slot at alpha 0.5 with a
    // white attachment, white node and full opacity gives 128 in all four bytes.
    const float alpha = slot.a * attachment.a * (static_cast<float>(opacity) / 255.0f);
    const auto channel = [&](float s, float a, std::uint8_t node) {
        return toByte(s * a * (static_cast<float>(node) / 255.0f) * alpha);
    };
    return {channel(slot.r, attachment.r, nodeColor.r), channel(slot.g, attachment.g, nodeColor.g),
            channel(slot.b, attachment.b, nodeColor.b), toByte(alpha)};
}

} // namespace

BlendFunc blendFuncFor(BlendMode mode)
{
    switch (mode) {
    case BlendMode::ADDITIVE:
        // Source and destination are summed. Fading still works because the source colour already
        // carries its alpha.
        return {BlendFunc::ONE, BlendFunc::ONE};
    case BlendMode::MULTIPLY:
        // Gives source * destination + destination * (1 - source alpha), so opaque white and full
        // transparency both leave the background unchanged.
        return {BlendFunc::DST_COLOR, BlendFunc::ONE_MINUS_SRC_ALPHA};
    case BlendMode::SCREEN:
        // Gives source + destination * (1 - source): 0.5 over 0.5 becomes 0.75, and black changes
        // nothing.
        return {BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_COLOR};
    case BlendMode::NORMAL:
        break;
    }
    return BlendFunc::alphaPremultiplied();
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& jsonPath, const std::string& atlasPath,
                                                     float scale)
{
    return createAutoreleased<SkeletonAnimation>(jsonPath, atlasPath, scale);
}

SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data,
                                                     std::shared_ptr<const Atlas> atlas)
{
    return createAutoreleased<SkeletonAnimation>(std::move(data), std::move(atlas));
}

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::init(const std::string& jsonPath, const std::string& atlasPath, float scale)
{
    if (!Node::init()) {
        return false;
    }
    sourceName_ = jsonPath;
    auto loaded = SkeletonLoader::load(jsonPath, atlasPath, scale);
    if (!loaded) {
        // A failed load still counts as a successful init: the node gets a placeholder skeleton
        // and loaded_ stays false, so callers can use it without null checks.
        setup(emptySkeletonData(), nullptr);
        return true;
    }
    setup(std::move(loaded->data), std::move(loaded->atlas));
    loaded_ = true;
    return true;
}

bool SkeletonAnimation::init(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas)
{
    if (!Node::init()) {
        return false;
    }
    sourceName_ = "(skeleton data)";
    // Must be read before the next statement moves data away.
    loaded_ = data != nullptr;
    setup(data ? std::move(data) : emptySkeletonData(), std::move(atlas));
    return true;
}

void SkeletonAnimation::setup(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas)
{
    data_ = std::move(data);
    // Skeleton and state are built from the same data object, so the animations' bone and slot
    // indices match the skeleton they are applied to.
    skeleton_ = std::make_unique<Skeleton>(data_);
    state_ = std::make_unique<AnimationState>(data_);
    textures_.setAtlas(std::move(atlas));
}

void SkeletonAnimation::logUnknownAnimation(const std::string& name) const
{
    platform::warn("skeleton", "skeleton \"" + sourceName_ + "\" has no animation \"" + name + "\"; nothing plays");
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop)
{
    TrackEntry* entry = state_->setAnimation(trackIndex, name, loop);
    if (!entry) {
        logUnknownAnimation(name);
    }
    return entry;
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay)
{
    TrackEntry* entry = state_->addAnimation(trackIndex, name, loop, delay);
    if (!entry) {
        logUnknownAnimation(name);
    }
    return entry;
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const
{
    return state_->getCurrent(trackIndex);
}

std::string SkeletonAnimation::getCurrentAnimationName(int trackIndex) const
{
    const TrackEntry* entry = state_->getCurrent(trackIndex);
    return entry ? entry->getAnimationName() : std::string();
}

bool SkeletonAnimation::hasAnimation(const std::string& name) const
{
    return data_->findAnimation(name) != nullptr;
}

void SkeletonAnimation::clearTracks()
{
    state_->clearTracks();
}

void SkeletonAnimation::clearTrack(int trackIndex)
{
    state_->clearTrack(trackIndex);
}

void SkeletonAnimation::setTimeScale(float scale)
{
    state_->setTimeScale(scale);
}

float SkeletonAnimation::getTimeScale() const
{
    return state_->getTimeScale();
}

void SkeletonAnimation::update(float dt)
{
    // A listener may remove this node from its parent; it must live until the update is over.
    const RefPtr<SkeletonAnimation> keepAlive(this);
    if (!paused_) {
        state_->update(dt);
    }
    state_->apply(*skeleton_);
    // Applying the tracks changes local poses only; without this step drawing and bounds would use
    // the previous world transforms.
    skeleton_->updateWorldTransform();
    if (!paused_) {
        // Listeners run last, so they see this frame's finished pose. A bone they move through its
        // setters keeps its old world transform until the next recompute.
        state_->deliverNotifications();
    }
}

void SkeletonAnimation::pause()
{
    // The flag is kept apart from the node's own pause so that a direct call to update also holds
    // the animation's time still.
    paused_ = true;
    Node::pause();
}

void SkeletonAnimation::resume()
{
    paused_ = false;
    Node::resume();
}

void SkeletonAnimation::setStartListener(Listener listener)
{
    state_->setStartListener(std::move(listener));
}

void SkeletonAnimation::setEndListener(Listener listener)
{
    state_->setEndListener(std::move(listener));
}

void SkeletonAnimation::setCompleteListener(Listener listener)
{
    state_->setCompleteListener(std::move(listener));
}

void SkeletonAnimation::setEventListener(EventListener listener)
{
    state_->setEventListener(std::move(listener));
}

void SkeletonAnimation::setToSetupPose()
{
    skeleton_->setToSetupPose();
    // Recomputed at once so that bone positions read before the next update already match the
    // setup pose.
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose()
{
    skeleton_->setBonesToSetupPose();
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose()
{
    // Slots hold a colour and an attachment but no transform, so no world recompute is needed.
    skeleton_->setSlotsToSetupPose();
}

Bone* SkeletonAnimation::findBone(const std::string& boneName)
{
    // Hides the placeholder's bone: after a failed load even "root" gives null.
    return loaded_ ? skeleton_->findBone(boneName) : nullptr;
}

Slot* SkeletonAnimation::findSlot(const std::string& slotName)
{
    return skeleton_->findSlot(slotName);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName)
{
    return skeleton_->setAttachment(slotName, attachmentName);
}

const Attachment* SkeletonAnimation::getAttachment(const std::string& slotName, const std::string& attachmentName) const
{
    return skeleton_->getAttachment(slotName, attachmentName);
}

bool SkeletonAnimation::setSkin(const std::string& skinName)
{
    const bool changed = skeleton_->setSkin(skinName);
    if (changed) {
        // Looks the setup attachments up again through the new skin, since slots would otherwise
        // keep pointing at the old skin's pictures. This also resets slot colours and attachments
        // set by hand. An unknown skin name changes nothing.
        skeleton_->setSlotsToSetupPose();
    }
    return changed;
}

Rect SkeletonAnimation::getSkeletonBoundingBox() const
{
    Rect bounds;
    bool any = false;
    for (const Slot& slot : skeleton_->getSlots()) {
        const Attachment* attachment = slot.getAttachment();
        const RegionAttachment* region = attachment ? attachment->asRegion() : nullptr;
        // Hit-test polygons, empty slots and regions not found in the atlas add nothing. Slot
        // colour is not looked at, so a fully faded picture still counts.
        if (!region || region->pageIndex < 0) {
            continue;
        }
        for (const Vec2& corner : region->corners) {
            const Vec2 p = slot.getBone().localToWorld(corner);
            const Rect point{p.x, p.y, 0.0f, 0.0f};
            // The first corner replaces the default rectangle instead of joining it, so the origin
            // does not stretch the bounds of a skeleton that lies away from it.
            bounds = any ? bounds.unionWithRect(point) : point;
            any = true;
        }
    }
    return bounds;
}

void SkeletonAnimation::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::draw(render::Renderer& renderer, const AffineTransform& worldTransform,
                             std::uint8_t displayedOpacity, Color3B displayedColor)
{
    if (displayedOpacity == 0) {
        return;
    }
    // Slot order is drawing order, so later slots cover earlier ones.
    for (const Slot& slot : skeleton_->getSlots()) {
        const Attachment* attachment = slot.getAttachment();
        const RegionAttachment* region = attachment ? attachment->asRegion() : nullptr;
        if (!region || region->pageIndex < 0) {
            continue;
        }
        const Color4B color = drawColor(slot.getColor(), region->color, displayedOpacity, displayedColor);
        // An alpha that rounds to 0 skips the texture lookup. Nothing visible is lost even with
        // additive blending, as the premultiplied channels are then 0 too.
        render::Texture2D* texture = color.a > 0 ? textures_.getPageTexture(region->pageIndex) : nullptr;
        if (!texture) {
            continue;
        }
        // The right-hand matrix applies first: corners go from bone space to the node's space,
        // then through the node's transform.
        const AffineTransform toWorld = worldTransform * slot.getBone().getWorldTransform();
        std::array<render::Vertex, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) {
            // Corners and texture coordinates share one order, so the same index pairs each
            // position with its place on the page.
            corners[i] = {toWorld.apply(region->corners[i]), color, region->texCoords[i]};
        }
        renderer.drawQuad(texture, nullptr, blendFuncFor(slot.getData().blendMode), corners);
    }
}

} // namespace engine::skeleton
