#pragma once

#include "engine/armature/detail/ArmatureData.h"
#include "engine/armature/detail/BonePose.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::armature {

class Armature;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

using MovementEventCallback =
    std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;
// frame: the movement's frame the event is keyed on.
using FrameEventCallback = std::function<void(Armature* armature, const std::string& eventName, int frame)>;

// Plays the movements of one armature and poses its bones.
//
// The playhead advances frameRate x speedScale frames a second. A movement without loop stops on
// its last frame and reports COMPLETE once; a looping one reports LOOP_COMPLETE at the end of every
// pass. START is reported on the first update after play. Events reach the callbacks after the
// bones are posed; a callback may clear or replace the callbacks, play another movement (the rest
// of the old movement's events are then dropped) or remove the armature from its parent.
class ArmatureAnimation {
public:
    ArmatureAnimation(Armature& owner, const ArmatureData& data);
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    // durationTo: frames to blend from the current pose (-1: the movement's own setting);
    // loop: -1 the movement's own setting, 0 play once, above 0 loop. An unknown name or index
    // is logged and changes nothing.
    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Stops where it is; the bones keep their pose.
    void stop();
    void pause();
    void resume();
    // Moves the playhead of the current movement to `frame` and plays / holds from there.
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);

    // Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // The last movement played to its end without looping.
    bool isComplete() const { return complete_; }
    int getMovementCount() const { return static_cast<int>(data_.movements.size()); }
    // The name of the movement last played; empty before the first play.
    const std::string& getCurrentMovementID() const;
    // -1 before the first play.
    int getCurrentMovementIndex() const { return movementIndex_; }
    // Frames since the start of the current pass (fractional).
    float getCurrentFrame() const { return static_cast<float>(frame_); }
    // 1 = the file's frame rate; 0 freezes.
    void setSpeedScale(float scale);
    float getSpeedScale() const { return speedScale_; }

    // nullptr clears; safe to call from inside a callback.
    void setMovementEventCallFunc(MovementEventCallback callback) { movementCallback_ = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { frameCallback_ = std::move(callback); }

    // Advances by dt seconds (the armature calls it every frame), then reports the events.
    void update(float dt);
    // The local pose of every bone, in the order of the armature's bones.
    const std::vector<BonePose>& getPoses() const { return poses_; }

private:
    struct PendingEvent {
        bool isMovementEvent = true;
        MovementEventType type = MovementEventType::START;
        std::string name;
        int frame = 0;
    };

    const MovementData* currentMovement() const;
    void advance(double frames, std::vector<PendingEvent>& events);
    void collectFrameEvents(double from, double to, bool includeFrom, std::vector<PendingEvent>& events) const;
    void refreshPoses();
    void dispatch(const std::vector<PendingEvent>& events);

    Armature& owner_;
    const ArmatureData& data_;
    std::vector<BonePose> poses_;

    int movementIndex_ = -1;
    double frame_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    bool loop_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    // The next update starts a pass: events on its first frame are due too.
    bool atPassStart_ = false;
    float speedScale_ = 1.0f;
    // Bumped by every play: events of an earlier movement are not delivered after it.
    unsigned generation_ = 0;

    int blendFrames_ = 0;
    double blendElapsed_ = 0.0;
    std::vector<BonePose> blendFrom_;

    MovementEventCallback movementCallback_;
    FrameEventCallback frameCallback_;
};

} // namespace engine::armature
