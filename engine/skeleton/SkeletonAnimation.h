#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/detail/AtlasTextures.h"

#include <memory>
#include <string>

namespace engine::skeleton {

// A node that plays a skeleton: it poses the skeleton from its animation tracks every frame
// (scheduled while it runs in a scene; update(dt) may also be called directly) and draws the
// attachments with the node's transform, displayed opacity and colour.
//
// Coordinates: the skeleton's origin is the node's origin; bone positions and bounds are in the
// node's space (design units at node scale 1). Skeleton angles are counter-clockwise degrees.
class SkeletonAnimation : public Node {
public:
    using Listener = AnimationState::Listener;
    using EventListener = AnimationState::EventListener;

    // Never null: a missing or malformed skeleton or atlas file is logged and gives a node that
    // draws nothing, plays nothing and has no bones to find (isLoaded() is false).
    static SkeletonAnimation* createWithFile(const std::string& jsonPath, const std::string& atlasPath,
                                             float scale = 1.0f);
    // From data already read; a null atlas draws nothing.
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data,
                                             std::shared_ptr<const Atlas> atlas);

    SkeletonAnimation();
    ~SkeletonAnimation() override;
    using Node::init;
    bool init(const std::string& jsonPath, const std::string& atlasPath, float scale);
    bool init(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas);

    bool isLoaded() const { return loaded_; }
    const std::string& getSourceName() const { return sourceName_; }

    // ----- tracks -----
    // Null (logged) for an unknown animation name; the track then keeps what it played.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // delay: seconds after the previous entry starts; <= 0 at its end (plus delay). See AnimationState.
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    // Null when the track plays nothing.
    TrackEntry* getCurrent(int trackIndex = 0) const;
    // "" when the track plays nothing.
    std::string getCurrentAnimationName(int trackIndex = 0) const;
    bool hasAnimation(const std::string& name) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    // Multiplies the time of every track; 1 by default.
    void setTimeScale(float scale);
    float getTimeScale() const;

    // Advances the tracks by dt seconds, poses the skeleton and delivers the due listeners.
    // While paused, the pose is applied but time does not advance and nothing is delivered.
    void update(float dt) override;
    // Also stop / restart the skeleton's own time.
    void pause() override;
    void resume() override;
    bool isAnimationPaused() const { return paused_; }

    // ----- listeners (delivered from update, on the main thread) -----
    void setStartListener(Listener listener);
    void setEndListener(Listener listener);
    // Each time a track's animation reaches its end: every loop of a looping one.
    void setCompleteListener(Listener listener);
    void setEventListener(EventListener listener);

    // ----- pose -----
    // Bones and slots back to the setup pose at once (world positions recomputed); tracks keep playing.
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Null when there is no such bone or slot. Owned by the node.
    Bone* findBone(const std::string& boneName);
    Slot* findSlot(const std::string& slotName);
    // An empty attachment name clears the slot; false when the slot or attachment does not exist.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    // Null when there is none. Owned by the skeleton's data.
    const Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    bool setSkin(const std::string& skinName);
    Skeleton& getSkeleton() { return *skeleton_; }
    const Skeleton& getSkeleton() const { return *skeleton_; }
    AnimationState& getState() { return *state_; }

    // Bounds of the drawn attachments in the node's space; empty when nothing is drawn.
    Rect getSkeletonBoundingBox() const;

    void onEnter() override;
    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

private:
    void setup(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const Atlas> atlas);
    void logUnknownAnimation(const std::string& name) const;

    std::string sourceName_;
    bool loaded_ = false;
    bool paused_ = false;
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    AtlasTextures textures_;
};

// Blend function for a slot's blend mode with premultiplied-alpha textures.
BlendFunc blendFuncFor(BlendMode mode);

} // namespace engine::skeleton
