// The game's frames at 1080 x 1920 headless, one benchmark per station built so far: the title
// and every scene of the route whose station window exists. Each starts at its station, lets its
// entry play for a while (the hand demonstrating, the skeletons moving) and then times frames
// there, its busiest stretch. Real time is the whole frame with the GL work finished; the
// counters are the game's own main-thread CPU per frame (cpuMs, as `--stats` reports it) and the
// draw calls and triangles of a frame.
#include "engine/audio/audio.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/platform/platform.h"
#include "engine/render/Renderer.h"
#include "game/app/GameApp.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "host/gl/HeadlessGLView.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int FRAME_WIDTH = 1080;
constexpr int FRAME_HEIGHT = 1920;
constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr int ENTRY_FRAMES = 90; // the station's entry before the timed frames
// A station's window is numbered one past its scene (the gate, scene 2, is window 3).
constexpr int WINDOW_PAST_SCENE = 1;

// The game launched headless on the repository's content, with a throw-away data folder.
class Game {
public:
    static Game& get()
    {
        static Game game;
        return game;
    }
    bool isReady() const { return view_ != nullptr; }

    void frame()
    {
        engine::platform::Clock::advance(FRAME_SECONDS);
        engine::Director::getInstance().mainLoop(FRAME_SECONDS);
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    // The station of the scene, entered and played for a while; false when it is not built.
    bool enter(int scene)
    {
        SceneManager::getInstance()->showScene(scene);
        frames(ENTRY_FRAMES);
        const int window = scene == SCENE_MANAGER_SHOW_MAIN ? EWINDOW_MAIN : scene + WINDOW_PAST_SCENE;
        return WindowsManager::getInstance()->getWindow(window) != nullptr;
    }

private:
    Game()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        namespace platform = engine::platform;
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "cakeshop-bench-stations";
        std::filesystem::create_directories(data);
        platform::FileUtils& files = platform::FileUtils::getInstance();
        files.setResourceRoot(CAKESHOP_SOURCE_DIR "/Resources");
        files.setSearchPaths({});
        files.setWritablePath(data.string() + "/");
        platform::Log::setSink([](std::string_view, std::string_view) {});
        platform::Clock::setBackend(std::make_shared<platform::VirtualClock>());
        view_ = host::HeadlessGLView::create(FRAME_WIDTH, FRAME_HEIGHT);
        if (!view_) {
            return;
        }
        engine::Director& director = engine::Director::getInstance();
        director.setOpenGLView(view_.get());
        director.setRenderer(std::make_unique<engine::render::Renderer>());
        director.setTimingFrames(true);
        GameApp::nativeAppInit()->applicationDidFinishLaunching();
        for (int i = 0; i < 600 && SceneManager::getInstance()->getCurScene() != SCENE_MANAGER_SHOW_MAIN; ++i) {
            frame();
        }
    }

    engine::RefPtr<host::HeadlessGLView> view_;
};

void station(benchmark::State& state, int scene)
{
    Game& game = Game::get();
    if (!game.isReady()) {
        state.SkipWithError("no headless GL context");
        return;
    }
    if (!game.enter(scene)) {
        state.SkipWithError("no station window in this scene yet");
        return;
    }
    engine::Director& director = engine::Director::getInstance();
    double cpuMs = 0, cpuMsMax = 0;
    for (auto _ : state) {
        game.frame();
        glFinish();
        cpuMs += director.getLastFrameCpuMs();
        cpuMsMax = std::max(cpuMsMax, director.getLastFrameCpuMs());
    }
    const engine::render::FrameStats& stats = director.getRenderer()->getFrameStats();
    state.counters["cpuMs"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["cpuMsMax"] = cpuMsMax;
    state.counters["drawCalls"] = double(stats.drawCalls);
    state.counters["triangles"] = double(stats.triangles);
}

// Every scene of the route: one that has no station yet reports so and is skipped.
const int registered = [] {
    for (int scene = SCENE_MANAGER_SHOW_MAIN; scene <= SceneManager::LAST_SCENE; ++scene) {
        if (scene == SCENE_MANAGER_SHOW_SECOND_LOADING) {
            continue; // a loading window, not a station
        }
        benchmark::RegisterBenchmark(("Station/scene" + std::to_string(scene)).c_str(),
                                     [scene](benchmark::State& state) { station(state, scene); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(120);
    }
    return 0;
}();

} // namespace
