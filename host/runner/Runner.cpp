#include "host/runner/Runner.h"

#include "engine/audio/audio.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/particles/particles.h"
#include "engine/platform/detail/CpuTime.h"
#include "engine/platform/platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "host/gl/HeadlessGLView.h"
#include "host/gl/SdlGLView.h"
#include "host/runner/FramePacer.h"
#include "host/runner/MonkeyPlayer.h"
#include "host/runner/NodeFinder.h"
#include "host/runner/PortraitFrame.h"
#include "host/runner/Script.h"
#include "host/runner/ScriptPlayer.h"
#include "host/runner/StopSignals.h"
#include "host/runner/WindowKeys.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace host {

namespace {

constexpr float HEADLESS_FRAME_SECONDS = 1.0f / 60.0f;
// Of a drawn frame, the time effects preloaded without worker threads may begin decoding in.
constexpr double EFFECT_DECODE_BUDGET_MS = 2.0;
// Steps of game time a window may run per drawn frame: game time keeps up down to 15 frames a second.
constexpr int MAX_STEPS_PER_DRAWN_FRAME = 4;
// Counted in frames and not in seconds, so that headless reports fall on the same frames however
// fast the machine is.
constexpr int HEADLESS_FRAMES_PER_STATS = 60;
constexpr double WINDOW_SECONDS_PER_STATS = 1.0;
constexpr const char* WINDOW_TITLE = "Cake Shop";

std::string defaultResourcesDir()
{
    // Beside the program (an installed copy), else the source tree it was built from.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The climb from /opt/a/bin/cakeshop tries /opt/a/bin, /opt/a and /opt, and stops before the
    // root. If the link cannot be read, the loop is skipped and the path relative to the working
    // directory is used.
    for (std::filesystem::path dir = exe.parent_path(); !ec && !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "Resources")) {
            return (dir / "Resources").string();
        }
    }
    return "Resources";
}

// Counts from the steady clock's own starting point, so just the difference of two readings has a
// meaning; setting the system time does not disturb it.
double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Set while the program starts (its libraries loaded, main not yet entered).
const double PROGRAM_START_SECONDS = wallSeconds();

std::string defaultDataDir()
{
    // An empty variable counts as unset; otherwise the folder would land at the root of the file
    // system. Without either variable the data goes below the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/cakeshop";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/cakeshop";
    }
    return ".cakeshop";
}

engine::TouchPhase toEnginePhase(TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::Down:
        return engine::TouchPhase::Began;
    case TouchPhase::Move:
        return engine::TouchPhase::Moved;
    case TouchPhase::Up:
        return engine::TouchPhase::Ended;
    }
    return engine::TouchPhase::Cancelled;
}

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Without a display SDL would fall back to an off-screen driver and run a window nobody sees.
bool hasDisplay()
{
    // A named SDL video driver counts as a display, since whoever set it has chosen where the
    // window goes.
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
}

constexpr const char* NO_DISPLAY_HINT = "use --headless, or run it where DISPLAY or WAYLAND_DISPLAY is set";

const char* phaseName(TouchPhase phase)
{
    return phase == TouchPhase::Down ? "began" : phase == TouchPhase::Move ? "moved" : "ended";
}

} // namespace

// The desktop window and the state of the mouse in it.
struct Runner::Window {
    engine::RefPtr<HeadlessGLView> headless;
    engine::RefPtr<SdlGLView> sdl;
    engine::RefPtr<engine::GLView> driven; // a view the caller drives (the browser's canvas)
};

Runner::Runner(Options options) : options_(std::move(options)), window_(std::make_unique<Window>())
{
}

Runner::~Runner()
{
    // run() shuts down at its normal end; this call also covers a Runner that was not run or whose
    // run() returned early, with observers perhaps already installed.
    shutdown();
}

void Runner::requestQuit()
{
    if (options_.noQuit) {
        engine::platform::log("host", "the game asked to quit; --no-quit plays on");
        return;
    }
    // The game can ask for this in the middle of a frame, so it just sets a flag; the loops test
    // it before they start another step.
    quitRequested_ = true;
}

std::uint64_t Runner::getFrame() const
{
    return engine::Director::getInstance().getTotalFrames();
}

bool Runner::installServices(std::string& error)
{
    namespace platform = engine::platform;
    if (options_.resourcesDir.empty()) {
        options_.resourcesDir = defaultResourcesDir();
    }
    if (!std::filesystem::is_directory(options_.resourcesDir)) {
        error = "no resources folder at " + options_.resourcesDir;
        return false;
    }
    if (options_.dataDir.empty()) {
        options_.dataDir = defaultDataDir();
    }
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setResourceRoot(std::filesystem::absolute(options_.resourcesDir).string());
    files.setSearchPaths({});
    if (!files.createDirectory(options_.dataDir)) {
        error = "cannot create the data folder " + options_.dataDir;
        return false;
    }
    files.setWritablePath(std::filesystem::absolute(options_.dataDir).string());

    if (!options_.tracePath.empty() && !trace_.open(options_.tracePath)) {
        error = "cannot write the trace " + options_.tracePath;
        return false;
    }
    // The monkey writes its own script where a recording would go.
    if (!options_.recordPath.empty() && options_.monkeyEvents == 0 && !recorder_.open(options_.recordPath)) {
        error = "cannot write the recording " + options_.recordPath;
        return false;
    }
    trace_.setFrameSource([this] { return getFrame(); });

    // The trace keeps every line; stderr only what a person must see, unless asked for all.
    platform::Log::setLevelSink([this](platform::LogLevel level, std::string_view tag, std::string_view text) {
        if (level == platform::LogLevel::WARNING || options_.verbose) {
            std::cerr << '[' << tag << "] " << text << '\n';
        }
        trace_.write(TraceEvent("log").set("tag", std::string(tag)).set("text", std::string(text)));
    });
    engine::audio::AudioEngine::getInstance().setObserver(
        [this](const engine::audio::AudioOperation& op) { traceAudio(op); });
    platform::HostMethodRegistry::getInstance().setCallObserver(
        [this](const platform::HostCall& call) { traceHostCall(call); });

    if (options_.headless) {
        platform::Clock::setBackend(std::make_shared<platform::VirtualClock>());
    } else {
        platform::Clock::setBackend(nullptr);
    }
    engine::Director::getInstance().setTimingFrames(options_.stats);
    std::srand(options_.seed);
    engine::particles::ParticleRandom::setGlobalSeed(options_.seed);
    return true;
}

// Writes a field just where the operation gives it a meaning, which keeps music events free of
// handles. Starting an effect gives op, file, loop, handle and volume; starting music gives op,
// file and loop.
void Runner::traceAudio(const engine::audio::AudioOperation& op)
{
    using Op = engine::audio::AudioOperation::Op;
    const bool music = op.kind == engine::audio::AudioOperation::Kind::MUSIC;
    TraceEvent event(music ? "music" : "sound");
    event.set("op", engine::audio::toString(op.op));
    if (!op.file.empty()) {
        event.set("file", op.file);
    }
    if (op.op == Op::PLAY) {
        event.set("loop", op.loop);
    }
    // A play shows its handle even when that is 0. Other effect operations show it if they concern
    // one sound, and those that cover all of them carry "all" instead.
    if (!music && (op.op == Op::PLAY || (op.handle != 0 && !op.allEffects))) {
        event.set("handle", op.handle);
    }
    if (op.op == Op::VOLUME || (op.op == Op::PLAY && !music)) {
        event.set("volume", op.volume);
    }
    if (op.allEffects) {
        event.set("all", true);
    }
    trace_.write(event);
}

// Builds the argument list as JSON text: a call with the string cake, 3, true and an empty value
// becomes ["cake",3,true,null].
void Runner::traceHostCall(const engine::platform::HostCall& call)
{
    std::string args = "[";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        args += i ? "," : "";
        std::visit(
            [&args](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The bool branch must come before the last one, because std::to_string(true)
                // would give 1. Strings go through jsonQuote so that quotes inside them do not end
                // the JSON string early.
                if constexpr (std::is_same_v<T, std::monostate>) {
                    args += "null";
                } else if constexpr (std::is_same_v<T, std::string>) {
                    args += jsonQuote(value);
                } else if constexpr (std::is_same_v<T, bool>) {
                    args += value ? "true" : "false";
                } else {
                    args += std::to_string(value);
                }
            },
            call.args[i]);
    }
    trace_.write(
        TraceEvent("host").set("method", call.methodName).set("args", RawJson{args + "]"}).set("found", call.found));
}

bool Runner::loadScript(std::vector<ScriptCommand>& commands, std::string& error)
{
    if (options_.scriptPath.empty()) {
        return true;
    }
    ScriptResult parsed;
    if (options_.scriptPath == "-") {
        parsed = readScript(std::cin);
    } else {
        std::error_code ignored;
        if (std::filesystem::is_directory(options_.scriptPath, ignored)) {
            error = "the script " + options_.scriptPath + " is a folder";
            return false;
        }
        std::ifstream in(options_.scriptPath);
        if (!in) {
            error = "cannot read the script " + options_.scriptPath;
            return false;
        }
        parsed = readScript(in);
    }
    if (!parsed.commands) {
        error = options_.scriptPath + ": " + parsed.error;
        return false;
    }
    commands = std::move(*parsed.commands);
    return true;
}

// Checks come in order of cost: a script that does not parse ends the run before any folder,
// window or trace file is touched. Once the services are up, the final state is written and
// shutdown happens whatever status the loop returned.
int Runner::run(GameHooks hooks)
{
    hooks_ = std::move(hooks);
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!loadScript(commands, error)) {
        std::cerr << "cakeshop: " << error << '\n';
        return 2;
    }
    if (!options_.headless && !hasDisplay()) {
        std::cerr << "cakeshop: no display to open a window on: " << NO_DISPLAY_HINT << '\n';
        return 1;
    }
    if (options_.headless) {
        // Nobody listens to a headless run: the silent driver keeps the mixer real without a device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // With the signals caught, an interrupted run leaves its loop between two frames and still
        // gets its final state and trace written. This comes before the services so that a signal
        // during the setup is caught too.
        StopSignals::install();
    }
    if (!installServices(error)) {
        std::cerr << "cakeshop: " << error << '\n';
        return 1;
    }
    int status = options_.headless ? runHeadless(commands) : runWindow(commands);
    writeFinalState();
    shutdown();
    // A stop signal replaces the loop's status with the shell's convention for it: SIGTERM, number
    // 15, gives 143.
    if (const int signal = StopSignals::pending(); signal != 0) {
        status = 128 + signal;
    }
    return status;
}

bool Runner::startDriven(GameHooks hooks, engine::GLView* view, std::string& error)
{
    hooks_ = std::move(hooks);
    if (!installServices(error)) {
        return false;
    }
    window_->driven = view;
    engine::Director& director = engine::Director::getInstance();
    director.setOpenGLView(view);
    director.setRenderer(std::make_unique<engine::render::Renderer>());
    if (hooks_.launch) {
        hooks_.launch();
    }
    return true;
}

void Runner::finishDriven()
{
    writeFinalState();
    shutdown();
}

void Runner::frame(bool draw)
{
    engine::Director& director = engine::Director::getInstance();
    const float dt = options_.headless ? HEADLESS_FRAME_SECONDS : director.getAnimationInterval();
    const bool animating = director.isAnimating();
    if (animating) {
        engine::platform::Clock::advance(dt);
    }
    if (options_.headless) {
        // Virtual frames would outrun a picture's encoding by a number of frames that depends on
        // the machine's load: its answer comes in the frame after the save, every run.
        engine::RenderTexture::waitForSaves();
    }
    if (draw) {
        director.mainLoop(dt);
    } else {
        director.mainLoopWithoutDrawing(dt);
    }
    if (draw) {
        // Where there are no worker threads the preloaded effects decode between frames.
        engine::audio::AudioEngine::getInstance().decodeEffectsWithin(EFFECT_DECODE_BUDGET_MS);
    }
    if (hooks_.afterFrame) {
        hooks_.afterFrame(trace_);
    }
    if (options_.stats && animating) {
        addFrameStats(draw);
        const bool periodOver = options_.headless ? director.getTotalFrames() % HEADLESS_FRAMES_PER_STATS == 0
                                                  : wallSeconds() - statsPeriodStart_ >= WINDOW_SECONDS_PER_STATS;
        if (periodOver) {
            reportStats(true);
        }
        reportStartupOnce();
    }
    // The stats' own work is not the next frame's.
    frameCpuMark_ = engine::platform::threadCpuMilliseconds();
}

void Runner::addFrameStats(bool drawn)
{
    const engine::Director& director = engine::Director::getInstance();
    const double mainThreadMs =
        std::max(0.0, engine::platform::threadCpuMilliseconds() - frameCpuMark_ - hostOnlyCpuMs_);
    const double cpuMs = std::max(0.0, mainThreadMs - director.getLastFrameDriverCpuMs());
    hostOnlyCpuMs_ = 0;
    const engine::render::Renderer* renderer = director.getRenderer();
    stats_.add(cpuMs, drawn && renderer ? renderer->getFrameStats() : engine::render::FrameStats{}, drawn);
    if (hooks_.currentScene) {
        if (std::optional<TraceEvent> change =
                stepChanges_.add(cpuMs, mainThreadMs, hooks_.currentScene(), getFrame(),
                                 engine::render::TextureCache::getInstance().getMainThreadDecodes())) {
            trace_.write(*change);
        }
    }
}

void Runner::reportStartupOnce()
{
    // Without a currentScene hook the event is not written at all, since there is no telling when
    // the first scene has come.
    if (startupReported_ || !hooks_.currentScene || hooks_.currentScene() != 0) {
        return;
    }
    startupReported_ = true;
    const double ms = (wallSeconds() - PROGRAM_START_SECONDS) * 1000.0;
    // Rounded to a tenth of a millisecond: 812.3456 becomes 8123.456, then 8123, then 812.3.
    trace_.write(TraceEvent("startup").set("firstSceneMs", std::round(ms * 10.0) / 10.0));
}

// periodOver is true when a full period ended, and false for the rest that writeFinalState()
// reports. With a window period begun at 10.0 and noticed over at 11.02, the next one starts at
// 11.0, so the small delays do not add up.
void Runner::reportStats(bool periodOver)
{
    if (stats_.isEmpty()) {
        return;
    }
    trace_.write(stats_.takeEvent());
    engine::Director::getInstance().setStatsText(stats_.getText());
    // The next second starts where this one ended, so the events keep in step with the clock.
    statsPeriodStart_ = periodOver ? statsPeriodStart_ + WINDOW_SECONDS_PER_STATS : wallSeconds();
}

int Runner::runHeadless(const std::vector<ScriptCommand>& commands)
{
    engine::Director& director = engine::Director::getInstance();
    const PortraitFrame game = PortraitFrame::inside(options_.frameWidth, options_.frameHeight);
    window_->headless = HeadlessGLView::create(game.width, game.height);
    if (!window_->headless) {
        std::cerr << "cakeshop: no headless GL context (EGL)\n";
        return 1;
    }
    director.setOpenGLView(window_->headless.get());
    director.setRenderer(std::make_unique<engine::render::Renderer>());
    // Nobody looks at a headless frame: it is rasterised only when a shot asks for its pixels.
    director.getRenderer()->setRasterising(false);
    // The pictures decoding ahead go on beside the frames, and are ready whenever asked for, as
    // they are on a device after the real time of the frames between.
    engine::render::TextureCache::getInstance().setPrefetchesReadyWhenAsked(true);
    if (hooks_.launch) {
        hooks_.launch();
    }
    frameCpuMark_ = engine::platform::threadCpuMilliseconds(); // start-up is the startup event's
    std::unique_ptr<MonkeyPlayer> monkey;
    if (options_.monkeyEvents > 0) {
        monkey = makeMonkey();
        if (!monkey->open()) {
            std::cerr << "cakeshop: " << monkey->getError() << '\n';
            return 1;
        }
    }
    ScriptPlayer player(commands, *this, HEADLESS_FRAME_SECONDS);
    while (!quitRequested_ && StopSignals::pending() == 0) {
        const ScriptPlayer::Status status = monkey ? monkey->step() : player.step();
        if (status == ScriptPlayer::Status::Failed) {
            std::cerr << "cakeshop: " << (monkey ? monkey->getError() : player.getError()) << '\n';
            return monkey ? monkey->getExitCode() : player.getExitCode();
        }
        if (status == ScriptPlayer::Status::Done) {
            break;
        }
        frame();
        if (monkey) {
            monkey->afterFrame();
        }
    }
    if (monkey) {
        std::cerr << monkey->summary() << '\n';
    }
    return 0;
}

std::unique_ptr<MonkeyPlayer> Runner::makeMonkey()
{
    MonkeyPlayer::Setup setup;
    setup.seed = options_.seed;
    setup.events = options_.monkeyEvents;
    setup.scriptPath =
        !options_.recordPath.empty()
            ? options_.recordPath
            : (std::filesystem::path(options_.dataDir) / ("monkey-" + std::to_string(options_.seed) + ".script"))
                  .string();
    // The size given is the whole device frame, from which a replay derives the same portrait
    // frame. --no-quit is needed because the monkey run also played on after the game's requests
    // to quit.
    setup.replayCommand = "cakeshop --headless --size " + std::to_string(options_.frameWidth) + "x" +
                          std::to_string(options_.frameHeight) + " --seed " + std::to_string(options_.seed) +
                          " --no-quit --script " + setup.scriptPath + " (on a data folder like this run's)";
    setup.canvas = engine::Director::getInstance().getWinSize();
    setup.lastScene = hooks_.lastScene;
    setup.windowCount = hooks_.windowCount;
    return std::make_unique<MonkeyPlayer>(std::move(setup), *this);
}

int Runner::runWindow(const std::vector<ScriptCommand>& commands)
{
    engine::Director& director = engine::Director::getInstance();
    const PortraitFrame game = PortraitFrame::inside(options_.frameWidth, options_.frameHeight);
    window_->sdl = SdlGLView::create(WINDOW_TITLE, game.width, game.height, options_.fullscreen);
    if (!window_->sdl) {
        std::cerr << "cakeshop: cannot open a window (" << SDL_GetError() << "): " << NO_DISPLAY_HINT << '\n';
        return 1;
    }
    if (game.width != options_.frameWidth) {
        window_->sdl->setWindowShape(options_.frameWidth, options_.frameHeight);
    }
    director.setOpenGLView(window_->sdl.get());
    director.setRenderer(std::make_unique<engine::render::Renderer>());
    if (hooks_.launch) {
        hooks_.launch();
    }
    frameCpuMark_ = engine::platform::threadCpuMilliseconds(); // start-up is the startup event's
    director.setDisplayStats(options_.stats);
    ScriptPlayer player(commands, *this, director.getAnimationInterval());
    bool scripted = !commands.empty();
    FramePacer pacer(director.getAnimationInterval(), MAX_STEPS_PER_DRAWN_FRAME);
    statsPeriodStart_ = wallSeconds();
    while (!quitRequested_) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                quitRequested_ = true;
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                background();
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED) {
                foreground();
            } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                window_->sdl->repaint();
            } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
                onWindowKey(event.key.keysym.sym, event.type == SDL_KEYUP, event.key.repeat != 0, scripted);
            } else if (!scripted && (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                                     event.type == SDL_MOUSEMOTION)) {
                const bool left = event.type == SDL_MOUSEMOTION ? (event.motion.state & SDL_BUTTON_LMASK) != 0
                                                                : event.button.button == SDL_BUTTON_LEFT;
                const int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
                const int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
                const engine::Vec2 at = window_->sdl->windowToDesign({float(x), float(y)});
                if (event.type == SDL_MOUSEBUTTONDOWN && left && !touchDown_) {
                    touch(TouchPhase::Down, at, 0);
                } else if (event.type == SDL_MOUSEMOTION && left && touchDown_) {
                    touch(TouchPhase::Move, at, 0);
                } else if (event.type == SDL_MOUSEBUTTONUP && left && touchDown_) {
                    touch(TouchPhase::Up, at, 0);
                }
            }
        }
        // In the background the script still runs, a command a 50 ms (its foreground brings the game back).
        const int steps = director.isAnimating() ? pacer.waitForSteps() : 1;
        for (int step = 1; step <= steps && !quitRequested_; ++step) {
            if (scripted) {
                const ScriptPlayer::Status status = player.step();
                if (status == ScriptPlayer::Status::Failed) {
                    std::cerr << "cakeshop: " << player.getError() << '\n';
                    return player.getExitCode();
                }
                // After the script the person takes over.
                scripted = status == ScriptPlayer::Status::Running;
                quitRequested_ = quitRequested_ || player.isQuitRequested();
            }
            if (!director.isAnimating()) {
                SDL_Delay(50);
                pacer.restart();
                break;
            }
            frame(step == steps);
        }
    }
    recorder_.finish(getFrame());
    return 0;
}

void Runner::onWindowKey(int key, bool released, bool repeated, bool scripted)
{
    SdlGLView& view = *window_->sdl;
    switch (windowKeyAction(key, released, repeated, view.isFullscreen())) {
    case WindowKeyAction::TOGGLE_FULLSCREEN:
        view.setFullscreen(!view.isFullscreen());
        break;
    case WindowKeyAction::LEAVE_FULLSCREEN:
        view.setFullscreen(false);
        break;
    case WindowKeyAction::BACK:
        // The full-screen keys work during a script since they change just the window; a back key
        // would disturb the script's own input.
        if (!scripted) {
            backKey();
        }
        break;
    case WindowKeyAction::NONE:
        break;
    }
}

// Serves the mouse and the scripts alike, so scripted touches are recorded too. Recording and
// tracing come before the dispatch: what the game logs in response then follows its cause in the
// trace.
void Runner::touch(TouchPhase phase, engine::Vec2 at, int finger)
{
    if (finger == 0) {
        // Just finger 0 counts, as that is the one the mouse uses; a scripted second finger must
        // not make the window believe a button is held.
        touchDown_ = phase != TouchPhase::Up;
    }
    recorder_.touch(getFrame(), phase, at, finger);
    TraceEvent event("touch");
    event.set("phase", phaseName(phase)).set("x", at.x).set("y", at.y);
    if (finger != 0) {
        event.set("finger", finger);
    }
    trace_.write(event);
    engine::Director::getInstance().getEventDispatcher().dispatchTouch(toEnginePhase(phase), finger, at);
}

void Runner::backKey()
{
    recorder_.command(getFrame(), "key back");
    trace_.write(TraceEvent("key").set("key", "back"));
    engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
    // Press and release go out within one frame, which is why a single script line is enough to
    // replay them.
    events.dispatchKey(engine::KeyCode::BACK, true);
    events.dispatchKey(engine::KeyCode::BACK, false);
}

void Runner::background()
{
    engine::Director& director = engine::Director::getInstance();
    // A second request while already in the background does nothing and leaves no line in the
    // recording, so a minimise after a scripted background is harmless.
    if (!director.isAnimating()) {
        return;
    }
    recorder_.command(getFrame(), "background");
    trace_.write(TraceEvent("app").set("op", "background"));
    // Touches are cancelled while the game still runs, so its handlers can let go of what they
    // hold before the animation stops and the hook is told.
    director.getEventDispatcher().cancelAllTouches();
    touchDown_ = false;
    director.stopAnimation();
    if (hooks_.enterBackground) {
        hooks_.enterBackground();
    }
}

void Runner::foreground()
{
    engine::Director& director = engine::Director::getInstance();
    // Windows also report "restored" when they come back from being maximised; the game was not in
    // the background then, and the event is ignored.
    if (director.isAnimating()) {
        return;
    }
    recorder_.command(getFrame(), "foreground");
    trace_.write(TraceEvent("app").set("op", "foreground"));
    director.startAnimation();
    if (hooks_.enterForeground) {
        hooks_.enterForeground();
    }
}

void Runner::startPageIdle()
{
    pageIdleSince_ = engine::platform::threadCpuMilliseconds();
}

void Runner::endPageIdle()
{
    if (pageIdleSince_ > 0) {
        hostOnlyCpuMs_ += std::max(0.0, engine::platform::threadCpuMilliseconds() - pageIdleSince_);
        pageIdleSince_ = 0;
    }
}

bool Runner::screenshot(const std::string& path)
{
    const double started = engine::platform::threadCpuMilliseconds();
    const bool saved = saveScreenshot(path);
    hostOnlyCpuMs_ += engine::platform::threadCpuMilliseconds() - started;
    return saved;
}

bool Runner::saveScreenshot(const std::string& path)
{
    if (window_->headless) {
        rasteriseCurrentFrame();
        if (window_->headless->getFrameSize().width == float(options_.frameWidth)) {
            return window_->headless->saveScreenshot(path);
        }
        const engine::render::Image framed =
            PortraitFrame::letterbox(window_->headless->readPixels(), options_.frameWidth, options_.frameHeight);
        return framed.saveToFile(path, engine::render::Image::formatForPath(path));
    }
    return window_->sdl && window_->sdl->saveScreenshot(path);
}

void Runner::rasteriseCurrentFrame()
{
    engine::Director& director = engine::Director::getInstance();
    engine::render::Renderer* renderer = director.getRenderer();
    // If rasterising is already on, the frame's pixels are there and a second drawing would be
    // wasted.
    if (!renderer || renderer->isRasterising()) {
        return;
    }
    // Nothing has run since the frame ended, so drawing the scene again gives that frame's pixels.
    renderer->setRasterising(true);
    director.drawScene();
    renderer->setRasterising(false);
}

std::optional<engine::Vec2> Runner::findVisibleNode(const std::string& node)
{
    return NodeFinder::findVisible(node);
}

std::optional<engine::Vec2> Runner::findAnyNode(const std::string& node)
{
    return NodeFinder::findAny(node);
}

bool Runner::gotoScene(int scene)
{
    // False tells the script player that this program has no way to change scenes.
    if (!hooks_.gotoScene) {
        return false;
    }
    hooks_.gotoScene(scene);
    return true;
}

std::optional<int> Runner::currentScene()
{
    if (!hooks_.currentScene) {
        return std::nullopt;
    }
    return hooks_.currentScene();
}

void Runner::writeFinalState()
{
    if (options_.stats) {
        if (std::optional<TraceEvent> change = stepChanges_.finish()) {
            trace_.write(*change);
        }
        reportStats(false);
    }
    if (hooks_.finalState) {
        trace_.write(hooks_.finalState());
    }
    trace_.flush();
}

void Runner::shutdown()
{
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    director.setRenderer(nullptr);
    director.setOpenGLView(nullptr);
    window_->headless = nullptr;
    window_->sdl = nullptr;
    window_->driven = nullptr;
    engine::audio::AudioEngine::getInstance().setObserver(nullptr);
    engine::platform::HostMethodRegistry::getInstance().setCallObserver(nullptr);
    engine::platform::Log::setSink(nullptr);
}

} // namespace host
