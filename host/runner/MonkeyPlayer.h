#pragma once

#include "host/runner/MonkeyEvents.h"
#include "host/runner/ScriptPlayer.h"
#include "host/runner/ScriptWorld.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace host {

// Plays the monkey mode: a number of seeded random events (MonkeyEvents), each written to a
// script file before it is played, so that the file replays the run frame for frame with
// `--headless --size WxH --seed S --script FILE`. Call step() at the start of every frame, as a
// ScriptPlayer's, and afterFrame() after it.
//
// The run fails (with the seed and the script in the message) when a scene reached by playing
// shows no window for two seconds; a watchdog ends the process when no frame starts for ten
// seconds of wall time. A crash or a sanitizer report leaves the script behind as it is.
class MonkeyPlayer : private ScriptWorld {
public:
    struct Setup {
        unsigned seed = 1;
        long events = 0;
        std::string scriptPath;
        std::string replayCommand; // the command line that replays the script, for the messages
        engine::Size canvas;
        int lastScene = 0;
        std::function<int()> windowCount;
    };

    MonkeyPlayer(Setup setup, ScriptWorld& world);
    ~MonkeyPlayer() override;

    // False (with getError()) when the script file cannot be written.
    bool open();
    ScriptPlayer::Status step();
    void afterFrame();
    const std::string& getError() const { return error_; }
    int getExitCode() const { return exitCode_; }
    // One line: events and frames played, scenes reached, scenes that had no window to show.
    std::string summary() const;

private:
    // ScriptWorld: everything goes to the real world; jumps are noted.
    void touch(TouchPhase phase, engine::Vec2 at, int finger) override { world_.touch(phase, at, finger); }
    void backKey() override { world_.backKey(); }
    void background() override { world_.background(); }
    void foreground() override { world_.foreground(); }
    bool screenshot(const std::string& path) override { return world_.screenshot(path); }
    std::optional<engine::Vec2> findVisibleNode(const std::string& node) override
    {
        return world_.findVisibleNode(node);
    }
    std::optional<engine::Vec2> findAnyNode(const std::string& node) override { return world_.findAnyNode(node); }
    bool gotoScene(int scene) override;
    std::optional<int> currentScene() override { return world_.currentScene(); }

    bool startNextEvent();
    ScriptPlayer::Status fail(const std::string& reason);
    void watch();

    Setup setup_;
    ScriptWorld& world_;
    MonkeyEvents events_;
    std::ofstream script_;
    std::unique_ptr<ScriptPlayer> player_;
    std::atomic<long> played_{0}; // read by the watchdog too
    std::uint64_t frames_ = 0;
    std::string error_;
    int exitCode_ = 0;

    // The scene health check.
    bool jumped_ = false; // a goto-scene was played since the last frame
    int lastScene_ = -1;
    bool reachedByJump_ = true;
    int framesWithoutWindow_ = 0;
    std::set<int> scenesReached_;
    std::set<int> scenesWithoutWindow_;

    // The hang watchdog.
    std::atomic<std::uint64_t> heartbeat_{0};
    std::mutex watchMutex_;
    std::condition_variable watchWake_;
    bool watchStop_ = false;
    std::thread watchdog_;
};

} // namespace host
