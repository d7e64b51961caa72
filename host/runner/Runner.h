#pragma once

#include "host/runner/FrameStatsReport.h"
#include "host/runner/GameHooks.h"
#include "host/runner/Options.h"
#include "host/runner/Recorder.h"
#include "host/runner/ScriptWorld.h"
#include "host/runner/StepChangeReport.h"
#include "host/runner/TraceWriter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GLView;
}
namespace engine::audio {
struct AudioOperation;
}
namespace engine::platform {
struct HostCall;
}

namespace host {

class MonkeyPlayer;
struct ScriptCommand;

// Runs a program on the engine in the headless host (fixed 1/60 s frames, virtual clock, scripted
// input, screenshots) or in a desktop window (a person's touches, with an optional script first).
// It installs the engine's services (files, store folder, log, audio and host-method seams into
// the trace) and owns the frame loop.
class Runner : public ScriptWorld {
public:
    explicit Runner(Options options);
    ~Runner() override;

    // Exit status: 0 done, 1 failure, 2 bad usage or unreadable script, 3 a wait-scene not reached.
    int run(GameHooks hooks);
    // Ends the session after the current frame (the program asked to exit), unless --no-quit
    // says the person stays (the monkey plays on).
    void requestQuit();
    bool isQuitRequested() const { return quitRequested_; }

    // A session whose frames the caller drives (the browser's animation frames): installs the
    // services, draws into the view (retained until the session ends) and launches the program.
    // False, with the reason, when it cannot start.
    bool startDriven(GameHooks hooks, engine::GLView* view, std::string& error);
    // One fixed step of game time (1/60 s); a frame catching up draws only its last step.
    void step(bool draw) { frame(draw); }
    // Ends a driven session: the final state is traced, then the services go.
    void finishDriven();

    // Brackets each of the page's callbacks into a driven session. The browser keeps no CPU clock
    // of a thread, so the stats read its wall clock: the time between two callbacks is the
    // browser's (waiting for the next animation frame, other pages), not the game's.
    class PageCallback {
    public:
        explicit PageCallback(Runner& runner) : runner_(runner) { runner_.endPageIdle(); }
        ~PageCallback() { runner_.startPageIdle(); }
        PageCallback(const PageCallback&) = delete;
        PageCallback& operator=(const PageCallback&) = delete;

    private:
        Runner& runner_;
    };

    const Options& getOptions() const { return options_; }
    TraceWriter& getTrace() { return trace_; }
    std::uint64_t getFrame() const;

    // ScriptWorld
    void touch(TouchPhase phase, engine::Vec2 at, int finger) override;
    void backKey() override;
    void background() override;
    void foreground() override;
    bool screenshot(const std::string& path) override;
    std::optional<engine::Vec2> findVisibleNode(const std::string& node) override;
    std::optional<engine::Vec2> findAnyNode(const std::string& node) override;
    bool gotoScene(int scene) override;
    std::optional<int> currentScene() override;

private:
    bool installServices(std::string& error);
    void traceAudio(const engine::audio::AudioOperation& op);
    void traceHostCall(const engine::platform::HostCall& call);
    bool loadScript(std::vector<ScriptCommand>& commands, std::string& error);
    // One frame of game time; a window catching up draws only the last of a few.
    void frame(bool draw = true);
    bool saveScreenshot(const std::string& path);
    void rasteriseCurrentFrame();
    // With --stats: the frame's main-thread CPU since the last one ended (its input included, the
    // host's screenshots left out) into the reports: without the GL driver's work for the stats,
    // with it too for the step changes.
    void addFrameStats(bool drawn);
    void startPageIdle();
    void endPageIdle();
    void reportStats(bool periodOver);
    // With --stats, once: the "startup" event at the end of the first frame of scene 0.
    void reportStartupOnce();
    int runHeadless(const std::vector<ScriptCommand>& commands);
    int runWindow(const std::vector<ScriptCommand>& commands);
    // A key of the desktop window (an SDL key code); a running script keeps the back key.
    void onWindowKey(int key, bool released, bool repeated, bool scripted);
    std::unique_ptr<MonkeyPlayer> makeMonkey();
    void writeFinalState();
    void shutdown();

    Options options_;
    GameHooks hooks_;
    TraceWriter trace_;
    Recorder recorder_;
    bool quitRequested_ = false;
    bool startupReported_ = false;
    bool touchDown_ = false;
    FrameStatsReport stats_;
    StepChangeReport stepChanges_;
    double frameCpuMark_ = 0;     // the thread's CPU milliseconds when the last frame's work ended
    double hostOnlyCpuMs_ = 0;    // spent since then on the host's own work (screenshots), or idle
    double pageIdleSince_ = 0;    // where a page drives the frames: when the thread went back to it
    double statsPeriodStart_ = 0; // seconds of the wall clock, in a window

    struct Window;
    std::unique_ptr<Window> window_;
};

} // namespace host
