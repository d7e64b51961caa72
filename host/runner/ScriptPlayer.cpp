#include "host/runner/ScriptPlayer.h"

#include <cmath>

namespace host {

using Kind = ScriptCommand::Kind;

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, ScriptWorld& world, float frameSeconds)
    : commands_(std::move(commands)), world_(world), frameSeconds_(frameSeconds)
{
}

int ScriptPlayer::framesFor(float seconds) const
{
    // Rounds to the nearest frame: at 1/60 s a frame, 0.5 s gives 30 frames and 0.005 s gives
    // none.
    return static_cast<int>(std::lround(seconds / frameSeconds_));
}

void ScriptPlayer::next()
{
    // A finished command has to pass through here. With started_ left true, a following wait would
    // skip its setup and use the old framesLeft_.
    ++index_;
    started_ = false;
}

bool ScriptPlayer::fail(const ScriptCommand& command, int exitCode, const std::string& reason)
{
    // The status ends the loop in step() for good, so later calls return Failed and touch nothing.
    // The result is true so that run() can return it directly and end the frame.
    status_ = Status::Failed;
    exitCode_ = exitCode;
    error_ = "line " + std::to_string(command.line) + ": " + reason;
    return true;
}

ScriptPlayer::Status ScriptPlayer::step()
{
    while (status_ == Status::Running) {
        // Tested before each command, so quit ends the script within the same step and the
        // commands after it do not run.
        if (quit_ || index_ >= commands_.size()) {
            status_ = Status::Done;
            break;
        }
        if (run(commands_[index_])) {
            break;
        }
    }
    return status_;
}

bool ScriptPlayer::run(const ScriptCommand& c)
{
    switch (c.kind) {
    case Kind::Wait:
    case Kind::Frames:
        if (!started_) {
            started_ = true;
            framesLeft_ = c.kind == Kind::Wait ? framesFor(c.seconds) : c.count;
        }
        // A count of 0 takes no frame. With "frames 2" the first step leaves 1, the second reaches
        // 0 and moves on, and the next command runs in the third step.
        if (framesLeft_ == 0) {
            next();
            return false;
        }
        if (--framesLeft_ == 0) {
            next();
        }
        return true;
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
        world_.touch(c.kind == Kind::Down   ? TouchPhase::Down
                     : c.kind == Kind::Move ? TouchPhase::Move
                                            : TouchPhase::Up,
                     c.at, c.finger);
        next();
        return false;
    case Kind::KeyBack:
        world_.backKey();
        next();
        return false;
    case Kind::Tap:
    case Kind::Drag:
    case Kind::TapNode:
    case Kind::DragNode:
        return runGesture(c);
    case Kind::Background:
        world_.background();
        next();
        return false;
    case Kind::Foreground:
        world_.foreground();
        next();
        return false;
    case Kind::Shot:
        if (!world_.screenshot(c.path)) {
            return fail(c, 1, "cannot write the screenshot " + c.path);
        }
        next();
        return false;
    case Kind::GotoScene:
        if (!world_.gotoScene(c.scene)) {
            return fail(c, 1, "this program has no scene sequence");
        }
        next();
        return false;
    case Kind::WaitScene: {
        if (!started_) {
            started_ = true;
            framesLeft_ = framesFor(c.seconds);
        }
        const std::optional<int> scene = world_.currentScene();
        if (!scene) {
            return fail(c, 1, "this program has no scene sequence");
        }
        // The scene is compared before the limit is counted, so a scene that is already current
        // costs no frame.
        if (*scene == c.scene) {
            next();
            return false;
        }
        // The value before the decrement is tested. A limit of 2 frames lets two steps pass and
        // fails in the third, so the scene is looked at three times.
        if (framesLeft_-- <= 0) {
            return fail(c, 3,
                        "scene " + std::to_string(c.scene) + " not reached (still " + std::to_string(*scene) + ")");
        }
        return true;
    }
    case Kind::Quit:
        quit_ = true;
        next();
        return false;
    }
    return false;
}

bool ScriptPlayer::beginGesture(const ScriptCommand& c)
{
    from_ = c.at;
    to_ = c.kind == Kind::Drag ? c.to : c.at;
    if (c.kind == Kind::TapNode || c.kind == Kind::DragNode) {
        const std::optional<engine::Vec2> start = world_.findVisibleNode(c.node);
        if (!start) {
            fail(c, 2, "no visible node " + shortenedForMessage(c.node));
            return false;
        }
        from_ = to_ = *start;
        if (c.kind == Kind::DragNode) {
            to_ = c.to;
            if (!c.targetNode.empty()) {
                const std::optional<engine::Vec2> target = world_.findAnyNode(c.targetNode);
                if (!target) {
                    fail(c, 2, "no node " + shortenedForMessage(c.targetNode));
                    return false;
                }
                to_ = *target;
            }
        }
    }
    const bool isDrag = c.kind == Kind::Drag || c.kind == Kind::DragNode;
    gestureSteps_ = isDrag ? std::max(1, framesFor(c.seconds)) : 0;
    gestureStep_ = 0;
    started_ = true;
    return true;
}

bool ScriptPlayer::runGesture(const ScriptCommand& c)
{
    if (!started_) {
        if (!beginGesture(c)) {
            // True here ends the step: beginGesture has already recorded the failure.
            return true;
        }
        world_.touch(TouchPhase::Down, from_, 0);
        return true;
    }
    if (gestureStep_ < gestureSteps_) {
        // Counting up before dividing skips the start point, which the down touch covered, and
        // makes the last t exactly 1: four steps give 0.25, 0.5, 0.75 and 1.
        ++gestureStep_;
        const float t = static_cast<float>(gestureStep_) / static_cast<float>(gestureSteps_);
        world_.touch(TouchPhase::Move, from_ + (to_ - from_) * t, 0);
        return true;
    }
    world_.touch(TouchPhase::Up, to_, 0);
    next();
    return true;
}

} // namespace host
