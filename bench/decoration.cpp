// The decoration station's costs at 1080 x 1920 headless, over the game's own content:
// - a 1,000-stamp stroke into a paint board the size of the screen, as one stroke and as 1,000
//   strokes of one stamp (one per touch move);
// - a frame of the decoration window with 40 pieces on the cake while a stroke is under way on a
//   paint board (one stroke of a few stamps a frame). "Frame" is the whole director frame with the
//   GL work finished; "Visit" is the scene walk with vertex building and batching plus the stroke,
//   the part the program itself spends on the main thread.
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"
#include "game/component/GraphicsBoard.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/Player.h"
#include "game/data/WindowsPathTbl.h"
#include "game/decoration/DecorativeManager.h"
#include "game/decoration/DecorativeWindow.h"
#include "host/gl/HeadlessGLView.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace engine;

constexpr int FRAME_WIDTH = 1080;
constexpr int FRAME_HEIGHT = 1920;
constexpr int STAMPS = 1000;
constexpr int PIECES = 40;
constexpr const char* BRUSH = "clean_brush.png";

// A headless view with the director and renderer, the game's resources and a running scene.
class Stage {
public:
    Stage()
    {
        view_ = host::HeadlessGLView::create(FRAME_WIDTH, FRAME_HEIGHT);
        if (!view_) {
            return;
        }
        view_->setDesignResolutionSize(640, 1138, ResolutionPolicy::SHOW_ALL);
        auto& director = Director::getInstance();
        director.setOpenGLView(view_.get());
        director.setRenderer(std::make_unique<render::Renderer>());
        auto& files = platform::FileUtils::getInstance();
        files.setResourceRoot(CAKESHOP_SOURCE_DIR);
        files.setSearchPaths({"Resources"});
        // The window writes its texture report where the app may write: a folder of the run's own.
        char folder[] = "/tmp/cakeshop-bench-XXXXXX";
        if (mkdtemp(folder) != nullptr) {
            folder_ = folder;
            files.setWritablePath(folder_ + "/");
        }
        render::SpriteFrameCache::getInstance().addSpriteFramesWithFile("UI/Component/GraphicsBoard.plist");
        scene_ = Scene::create();
        director.runWithScene(scene_.get());
        director.mainLoop(1.0f / 60.0f);
    }

    ~Stage()
    {
        auto& director = Director::getInstance();
        director.reset();
        scene_ = RefPtr<Scene>();
        AutoreleasePool::instance().drain();
        render::SpriteFrameCache::getInstance().removeSpriteFrames();
        render::TextureCache::getInstance().removeAllTextures();
        render::ProgramCache::getInstance().removeAllPrograms();
        director.setRenderer(std::unique_ptr<render::Renderer>());
        director.setOpenGLView(nullptr);
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }

    bool isReady() const { return view_ && view_->isOpenGLReady(); }
    Scene& scene() const { return *scene_; }
    GLView& view() const { return *view_; }

    GraphicsBoard* addBoard(int zOrder)
    {
        GraphicsBoard* board =
            GraphicsBoard::Create(Rect{0, 0, float(FRAME_WIDTH), float(FRAME_HEIGHT)}, BRUSH, Color4B{255, 0, 0, 180});
        if (board) {
            scene_->addChild(board, zOrder);
        }
        return board;
    }

private:
    RefPtr<host::HeadlessGLView> view_;
    RefPtr<Scene> scene_;
    std::string folder_;
};

// The n-th point of a spiral over the board, `step` units along it from the previous one.
Vec2 spiralPoint(int n, float step)
{
    const float turn = 0.02f * float(n);
    const float radius = 60.0f + step * float(n) * 0.05f;
    return Vec2{540.0f + radius * std::cos(turn), 960.0f + radius * std::sin(turn)};
}

void BM_StrokeOneThousandStamps(benchmark::State& state)
{
    Stage stage;
    GraphicsBoard* board = stage.isReady() ? stage.addBoard(0) : nullptr;
    if (!board) {
        state.SkipWithError("no headless GL or no brush");
        return;
    }
    // A small brush, so that the 1,000 stamps of one stroke cross the board corner to corner.
    board->graphics_sprite()->setScale(0.15f);
    const float spacing = board->graphics_sprite()->getContentSize().height * 0.15f * 0.3f;
    const Vec2 from{20, 20};
    const Vec2 direction = (Vec2{1060, 1900} - from).normalized();
    for (auto _ : state) {
        board->BrushMove(from, from + direction * (spacing * (STAMPS + 0.5f)));
        glFinish();
    }
}

void BM_StrokeOneThousandPoints(benchmark::State& state)
{
    Stage stage;
    GraphicsBoard* board = stage.isReady() ? stage.addBoard(0) : nullptr;
    if (!board) {
        state.SkipWithError("no headless GL or no brush");
        return;
    }
    const float step = board->graphics_sprite()->getContentSize().height * 0.3f + 0.5f;
    for (auto _ : state) {
        Vec2 from = spiralPoint(0, step);
        for (int n = 1; n <= STAMPS; ++n) {
            const Vec2 to = from + (spiralPoint(n, step) - from).normalized() * step;
            board->BrushMove(from, to);
            from = to;
        }
        glFinish();
    }
}

// The decoration window on the default mould with PIECES pieces on its cake, over a paint board.
class DecoratedStage : public Stage {
public:
    DecoratedStage()
    {
        if (!isReady()) {
            return;
        }
        WindowsPathTbl::getInstance()->loadTbl();
        CreamShellTbl::getInstance()->loadTbl();
        board_ = addBoard(-1);
        window_ = createAutoreleased<DecorativeWindow>();
        if (!window_ || !window_->getCakeImage()) {
            return;
        }
        scene().addChild(window_);
        const char* lists[] = {"cream", "fruit", "chocolate", "card"};
        std::mt19937 random(11);
        std::uniform_real_distribution<float> x(30, 190), y(70, 150), angle(-40, 40), scale(0.7f, 1.4f);
        for (int i = 0; i < PIECES; ++i) {
            const std::string file =
                std::string("UI/Decorative/dec_") + lists[i % 4] + "_" + std::to_string(i % 9 + 1) + ".png";
            Decorative* piece = Decorative::create(file, static_cast<EDECORATIVE_TYPE>(5 + i % 4));
            window_->getCakeImage()->addChild(piece, 100);
            piece->setPosition(x(random), y(random));
            piece->setRotation(angle(random));
            piece->setScale(scale(random));
        }
        Director::getInstance().mainLoop(1.0f / 60.0f);
    }
    ~DecoratedStage() { DecorativeManager::getInstance()->clearAllDec(); }

    bool isDecorated() const
    {
        return board_ && window_ && DecorativeManager::getInstance()->getVecDec().size() == PIECES;
    }
    // One stroke of a touch move: about 60 units, four stamps of the brush.
    void strokeStep()
    {
        const Vec2 from = spiralPoint(frame_, 60.0f);
        const Vec2 to = spiralPoint(frame_ + 1, 60.0f);
        board_->BrushMove(from, from + (to - from).normalized() * 60.0f);
        frame_ = (frame_ + 1) % 600;
    }

private:
    GraphicsBoard* board_ = nullptr;
    DecorativeWindow* window_ = nullptr;
    int frame_ = 0;
};

void BM_FrameFortyPiecesAndAStroke(benchmark::State& state)
{
    DecoratedStage stage;
    if (!stage.isDecorated()) {
        state.SkipWithError("no headless GL or no decoration window");
        return;
    }
    for (auto _ : state) {
        stage.strokeStep();
        Director::getInstance().mainLoop(1.0f / 60.0f);
        glFinish();
    }
    const render::FrameStats& stats = Director::getInstance().getRenderer()->getFrameStats();
    state.counters["drawCalls"] = double(stats.drawCalls);
    state.counters["quads"] = double(stats.quads);
}

void BM_VisitFortyPiecesAndAStroke(benchmark::State& state)
{
    DecoratedStage stage;
    if (!stage.isDecorated()) {
        state.SkipWithError("no headless GL or no decoration window");
        return;
    }
    render::Renderer& renderer = *Director::getInstance().getRenderer();
    for (auto _ : state) {
        state.PauseTiming();
        stage.view().makeCurrent();
        glFinish();
        state.ResumeTiming();
        stage.strokeStep();
        renderer.beginFrame(stage.view().getViewportRect(), stage.view().getDesignResolutionSize());
        stage.scene().visit(renderer, AffineTransform::identity(), 255, Color3B::white());
        state.PauseTiming();
        renderer.endFrame();
        glFinish();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_StrokeOneThousandStamps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrokeOneThousandPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFortyPiecesAndAStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisitFortyPiecesAndAStroke)->Unit(benchmark::kMillisecond)->Iterations(120);

} // namespace
