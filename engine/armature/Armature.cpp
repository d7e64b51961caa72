/*
 * Poses a skeleton's bones and draws the picture each bone currently shows as one textured quad.
 * init finds the shared data by name, builds the animation on it, looks up the sprite frames and
 * sizes the node from the starting pose, and each step needs the ones before it. After that update
 * moves the animation on, and draw turns its current poses into transforms, opacities and quads.
 * Bones, poses, frames_ and the computed arrays all share one index, the bone's position in data_.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace engine::armature {

namespace {
// Stands in for data that was not found, so the other methods can use data_ without a null check.
// One instance without bones serves every such armature.
const std::shared_ptr<const ArmatureData>& emptyArmatureData()
{
    static const std::shared_ptr<const ArmatureData> empty = std::make_shared<const ArmatureData>();
    return empty;
}

// The corners of a frame's picture in display space (centred on the display's origin, the trim
// offset honoured): bottom-left, bottom-right, top-left, top-right.
std::array<Vec2, 4> frameCorners(const render::SpriteFrame& frame)
{
    const float w = frame.getRect().size.width;
    const float h = frame.getRect().size.height;
    // The offset moves the trimmed picture away from the display's origin: a 100 x 60 frame with
    // offset (10, 0) spans x from -40 to 60 and y from -30 to 30.
    const Vec2 centre = frame.getOffset();
    return {Vec2{centre.x - w / 2, centre.y - h / 2}, Vec2{centre.x + w / 2, centre.y - h / 2},
            Vec2{centre.x - w / 2, centre.y + h / 2}, Vec2{centre.x + w / 2, centre.y + h / 2}};
}

// Texture coordinates of the same corners; a rotated frame lies turned 90 degrees clockwise.
std::array<Vec2, 4> frameTexCoords(const render::SpriteFrame& frame)
{
    const render::Texture2D* texture = frame.getTexture();
    // At least 1, so a texture without a size can't cause a division by zero.
    const float tw = std::max(1, texture->getPixelsWide());
    const float th = std::max(1, texture->getPixelsHigh());
    const Rect& r = frame.getRect();
    const float left = r.origin.x / tw;
    const float top = r.origin.y / th;
    // The rectangle keeps the upright size, so in the sheet the picture is size.height across and
    // size.width down. The picture's bottom edge runs down the left side of that area, hence
    // bottom-left takes (left, top) and bottom-right (left, bottom).
    if (frame.isRotated()) {
        const float right = (r.origin.x + r.size.height) / tw;
        const float bottom = (r.origin.y + r.size.width) / th;
        return {Vec2{left, top}, Vec2{left, bottom}, Vec2{right, top}, Vec2{right, bottom}};
    }
    // Texture rows count downwards, so the picture's bottom corners take the larger v.
    const float right = (r.origin.x + r.size.width) / tw;
    const float bottom = (r.origin.y + r.size.height) / th;
    return {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{left, top}, Vec2{right, top}};
}
} // namespace

Armature* Armature::create(const std::string& name)
{
    return createAutoreleased<Armature>(name);
}

Armature::Armature() = default;
Armature::~Armature() = default;

bool Armature::init()
{
    return init(std::string());
}

// Succeeds even when the name is unknown: the armature then has no bones and draws nothing. An
// empty name does the same without the warning.
bool Armature::init(const std::string& name)
{
    data_ = name.empty() ? nullptr : ArmatureDataManager::getInstance().getArmatureData(name);
    if (!data_) {
        if (!name.empty()) {
            platform::warn("armature", "no armature named \"" + name + "\" is loaded; it draws nothing");
        }
        data_ = emptyArmatureData();
    }
    animation_ = std::make_unique<ArmatureAnimation>(*this, *data_);
    // The frames and the animation's poses must both be there before the content can be fitted.
    resolveDisplays();
    fitContentToSetupPose();
    scheduleUpdate();
    return true;
}

// Fills frames_[bone][display] in step with the bone's display list. The lookup happens only when
// this runs, so the sheets must be in the cache before init.
void Armature::resolveDisplays()
{
    render::SpriteFrameCache& cache = render::SpriteFrameCache::getInstance();
    frames_.clear();
    frames_.resize(data_->bones.size());
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        for (const DisplayData& display : data_->bones[i].displays) {
            render::SpriteFrame* frame = cache.getSpriteFrameByName(display.frameName);
            if (!frame || !frame->getTexture()) {
                platform::warn("armature", "\"" + data_->name + "\": sprite frame \"" + display.frameName +
                                               "\" of bone \"" + data_->bones[i].name + "\" is not loaded");
                // The gap is kept as a null entry; leaving it out would shift the later displays
                // away from their displayIndex.
                frame = nullptr;
            }
            frames_[i].emplace_back(frame);
        }
    }
}

// Computes each bone's transform and opacity relative to the skeleton's origin in a single forward
// pass, overwriting both vectors. Opacities multiply down the chain: a half-opaque bone under a
// half-opaque parent ends at a quarter.
void Armature::computeBoneTransforms(std::vector<AffineTransform>& transforms, std::vector<float>& opacities) const
{
    const std::vector<BonePose>& poses = animation_->getPoses();
    transforms.resize(poses.size());
    opacities.resize(poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const int parent = data_->bones[i].parentIndex;
        const AffineTransform local = poses[i].toTransform();
        // Clamped, so a pose opacity outside 0 to 255 can't brighten or invert the children.
        const float opacity = std::clamp(poses[i].opacity / 255.0f, 0.0f, 1.0f);
        // Parents come before their children.
        transforms[i] = parent >= 0 ? transforms[static_cast<std::size_t>(parent)] * local : local;
        opacities[i] = parent >= 0 ? opacities[static_cast<std::size_t>(parent)] * opacity : opacity;
    }
}

// Null means the bone shows nothing: its index is negative, past the list, or its frame was
// missing. A non-null result also proves displayIndex valid, and callers index the bone's displays
// on that basis.
render::SpriteFrame* Armature::displayedFrame(std::size_t boneIndex) const
{
    const int display = animation_->getPoses()[boneIndex].displayIndex;
    const auto& frames = frames_[boneIndex];
    if (display < 0 || static_cast<std::size_t>(display) >= frames.size()) {
        return nullptr;
    }
    return frames[static_cast<std::size_t>(display)].get();
}

// Sizes the node to the box around all shown pictures in the pose at the time of the call. Later
// poses may reach outside it, as update does not refit.
void Armature::fitContentToSetupPose()
{
    std::vector<AffineTransform> transforms;
    std::vector<float> opacities;
    computeBoneTransforms(transforms, opacities);
    // The limits start inverted, so minX stays above maxX if no picture is met.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const render::SpriteFrame* frame = displayedFrame(i);
        if (!frame) {
            continue;
        }
        const int display = animation_->getPoses()[i].displayIndex;
        const AffineTransform toArmature =
            transforms[i] * data_->bones[i].displays[static_cast<std::size_t>(display)].transform.toTransform();
        for (const Vec2& corner : frameCorners(*frame)) {
            const Vec2 p = toArmature.apply(corner);
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    if (minX > maxX) {
        originInNode_ = {};
        setContentSize({});
        setAnchorPoint(Vec2::anchorMiddle());
        return;
    }
    const Size size{maxX - minX, maxY - minY};
    // The anchor falls on the skeleton's origin. A box with x from -30 to 70 and y from 0 to 200
    // gives size 100 x 200, origin (30, 0) and anchor (0.3, 0). A side of zero length takes 0.5
    // instead of dividing by zero.
    originInNode_ = {-minX, -minY};
    setContentSize(size);
    setAnchorPoint({size.width > 0 ? -minX / size.width : 0.5f, size.height > 0 ? -minY / size.height : 0.5f});
}

// Maps the bone's space to the node's, with the same origin shift as draw. An unknown name gives
// plain identity without that shift. Every call recomputes all bones, so keep the result when it
// is needed repeatedly.
AffineTransform Armature::getBoneTransform(const std::string& boneName) const
{
    const int index = data_->boneIndex(boneName);
    if (index < 0) {
        return AffineTransform::identity();
    }
    std::vector<AffineTransform> transforms;
    std::vector<float> opacities;
    computeBoneTransforms(transforms, opacities);
    return AffineTransform::translation(originInNode_.x, originInNode_.y) * transforms[static_cast<std::size_t>(index)];
}

void Armature::update(float dt)
{
    animation_->update(dt);
}

void Armature::draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                    Color3B displayedColor)
{
    if (data_->bones.empty()) {
        return;
    }
    std::vector<AffineTransform> transforms;
    std::vector<float> opacities;
    computeBoneTransforms(transforms, opacities);
    const std::vector<BonePose>& poses = animation_->getPoses();

    std::vector<std::size_t> order(poses.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so bones with equal z keep their order in the data: z values 1, 0, 1 draw as bones
    // 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return poses[a].z < poses[b].z; });

    const AffineTransform toWorld = worldTransform * AffineTransform::translation(originInNode_.x, originInNode_.y);
    for (const std::size_t i : order) {
        render::SpriteFrame* frame = displayedFrame(i);
        if (!frame) {
            continue;
        }
        const float alpha = opacities[i] * static_cast<float>(displayedOpacity) / 255.0f;
        if (alpha <= 0.0f) {
            continue;
        }
        // Adding 0.5 rounds to the nearest step: a bone at 0.5 in a node at 128 gives 64.
        const auto a = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
        // Premultiplied: the colour is scaled by the alpha.
        const Color4B color{static_cast<std::uint8_t>(displayedColor.r * alpha + 0.5f),
                            static_cast<std::uint8_t>(displayedColor.g * alpha + 0.5f),
                            static_cast<std::uint8_t>(displayedColor.b * alpha + 0.5f), a};
        const std::size_t display = static_cast<std::size_t>(poses[i].displayIndex);
        const AffineTransform toScreen =
            toWorld * transforms[i] * data_->bones[i].displays[display].transform.toTransform();
        const std::array<Vec2, 4> corners = frameCorners(*frame);
        const std::array<Vec2, 4> texCoords = frameTexCoords(*frame);
        std::array<render::Vertex, 4> quad;
        for (std::size_t c = 0; c < 4; ++c) {
            // Both arrays list the corners in the same order, which ties each position to its
            // texture point.
            quad[c] = {toScreen.apply(corners[c]), color, texCoords[c]};
        }
        renderer.drawQuad(frame->getTexture(), nullptr, blend_, quad);
    }
}

} // namespace engine::armature
