#pragma once

#include "host/runner/Script.h"
#include "host/runner/ScriptWorld.h"

#include <string>
#include <vector>

namespace host {

// Plays a script one frame at a time. Call step() once at the start of every frame, before the
// director runs it.
//
// Frame use: wait S takes round(S * 60) frames, frames N takes N; tap takes two (down, then up on
// the next frame); a drag takes its down frame, one frame per step (round(S * 60) steps of equal
// length, the last landing on the end point) and the up frame; wait-scene takes frames until the
// scene is current. down, move, up, key back and the rest take none: they happen at the start of
// the frame the next frame-taking command runs in, so a recording replays frame for frame.
class ScriptPlayer {
public:
    enum class Status { Running, Done, Failed };

    ScriptPlayer(std::vector<ScriptCommand> commands, ScriptWorld& world, float frameSeconds = 1.0f / 60.0f);

    Status step();
    // Exit status for Failed: 2 for a NODE that matches nothing (a script error), 3 for a scene not
    // reached in time, 1 otherwise.
    int getExitCode() const { return exitCode_; }
    // One line, for Failed.
    const std::string& getError() const { return error_; }
    bool isQuitRequested() const { return quit_; }

private:
    // True when the command used up this frame.
    bool run(const ScriptCommand& command);
    bool runGesture(const ScriptCommand& command);
    bool beginGesture(const ScriptCommand& command);
    bool fail(const ScriptCommand& command, int exitCode, const std::string& reason);
    void next();
    int framesFor(float seconds) const;

    std::vector<ScriptCommand> commands_;
    ScriptWorld& world_;
    float frameSeconds_;
    std::size_t index_ = 0;

    // Progress of the current command.
    bool started_ = false;
    int framesLeft_ = 0;
    int gestureStep_ = 0;
    int gestureSteps_ = 0;
    engine::Vec2 from_, to_;

    Status status_ = Status::Running;
    int exitCode_ = 0;
    std::string error_;
    bool quit_ = false;
};

} // namespace host
