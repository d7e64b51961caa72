// Frames of 2,000 sprites at 1080 x 1920 headless: from one sheet (one draw call) and from 20
// sheets in mixed order (a draw call per change of sheet). "Frame" is the whole director frame
// with the GL work finished; "Visit" is the scene walk with vertex building and batching, the part
// this engine spends on the main thread.
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/gl/HeadlessGLView.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace engine;

constexpr int SPRITES = 2000;
constexpr int FRAME_WIDTH = 1080;
constexpr int FRAME_HEIGHT = 1920;
constexpr int CELLS_PER_ROW = 8;
constexpr int CELL = 64;

// Paints a 512 x 512 RGBA sheet of 8 x 8 cells and registers it under a name of its own per index.
// In a cell, columns and rows 5 to 59 are opaque and the border is transparent, so neighbouring
// cells never touch. The red value may run past 255 and wraps in the cast: index 7 in the first
// column gives 280, stored as 24.
render::Texture2D* makeSheet(int index)
{
    const int size = CELLS_PER_ROW * CELL;
    std::vector<std::uint8_t> rgba(std::size_t(size) * std::size_t(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t i = (std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4;
            const bool inside = (x % CELL) > 4 && (x % CELL) < CELL - 4 && (y % CELL) > 4 && (y % CELL) < CELL - 4;
            rgba[i] = std::uint8_t(40 * index + x / CELL * 20);
            rgba[i + 1] = std::uint8_t(y / CELL * 30);
            rgba[i + 2] = std::uint8_t(200 - 9 * index);
            rgba[i + 3] = inside ? 255 : 0;
        }
    }
    render::Image image;
    image.initWithRawData(size, size, std::move(rgba), false);
    return render::TextureCache::getInstance().addImage(image, "bench-sheet-" + std::to_string(index));
}

// A headless view with the director, renderer and a scene of SPRITES sprites over `sheetCount`
// sheets, each sprite taking a random sheet.
class SpriteScene {
public:
    // Sets up view, renderer, sheets, sprites and a first frame, in that order. Without a view it
    // stops at once and scene_ stays null, so callers must check isReady() before they use scene()
    // or view(). sheetCount must be at least 1, since the sheet is picked modulo the number of
    // sheets.
    explicit SpriteScene(int sheetCount)
    {
        view_ = host::HeadlessGLView::create(FRAME_WIDTH, FRAME_HEIGHT);
        if (!view_) {
            return;
        }
        view_->setDesignResolutionSize(640, 1138, ResolutionPolicy::SHOW_ALL);
        auto& director = Director::getInstance();
        director.setOpenGLView(view_.get());
        director.setRenderer(std::make_unique<render::Renderer>());

        std::vector<render::Texture2D*> sheets;
        for (int i = 0; i < sheetCount; ++i) {
            sheets.push_back(makeSheet(i));
        }
        // The fixed seed gives the same scene on every run of a build. A sheet is drawn from the
        // generator even when there is only one, so both sheet counts get the same cells,
        // positions, angles and scales and differ only in the texture.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, 640), y(0, 1138), angle(0, 360), scale(0.5f, 1.5f);
        scene_ = Scene::create();
        for (int i = 0; i < SPRITES; ++i) {
            render::Texture2D* sheet = sheets[std::size_t(random()) % sheets.size()];
            const int cell = int(random() % (CELLS_PER_ROW * CELLS_PER_ROW));
            // Cells are counted row by row: cell 19 is column 3, row 2, so its rectangle starts at
            // (192, 128).
            const Rect rect{float(cell % CELLS_PER_ROW * CELL), float(cell / CELLS_PER_ROW * CELL), CELL, CELL};
            Sprite* sprite = Sprite::createWithSpriteFrame(render::SpriteFrame::create(sheet, rect));
            sprite->setPosition(x(random), y(random));
            sprite->setRotation(angle(random));
            sprite->setScale(scale(random));
            scene_->addChild(sprite);
        }
        director.runWithScene(scene_.get());
        // The first frame runs here, which keeps its one-off work out of the timed loops.
        director.mainLoop(1.0f / 60.0f);
    }

    // Takes things down in the reverse order of use: the scene and the pooled objects go first,
    // then the textures and the renderer, while the view still exists. This also runs after a
    // constructor that returned early.
    ~SpriteScene()
    {
        auto& director = Director::getInstance();
        director.reset();
        scene_ = RefPtr<Scene>();
        AutoreleasePool::instance().drain();
        render::TextureCache::getInstance().removeAllTextures();
        director.setRenderer(std::unique_ptr<render::Renderer>());
        // The director gives up its pointer before the member view_ releases the view.
        director.setOpenGLView(nullptr);
    }

    bool isReady() const { return view_ && view_->isOpenGLReady(); }
    Scene& scene() const { return *scene_; }
    GLView& view() const { return *view_; }

private:
    RefPtr<host::HeadlessGLView> view_;
    RefPtr<Scene> scene_;
};

// Reads the figures of the renderer's latest frame, not an average over the run. It must be called
// while the SpriteScene is alive, because its destructor takes the renderer away.
void reportStats(benchmark::State& state)
{
    const render::FrameStats& stats = Director::getInstance().getRenderer()->getFrameStats();
    state.counters["drawCalls"] = double(stats.drawCalls);
    state.counters["quads"] = double(stats.quads);
}

void frame(benchmark::State& state, int sheetCount)
{
    SpriteScene sprites(sheetCount);
    if (!sprites.isReady()) {
        state.SkipWithError("no headless GL");
        return;
    }
    for (auto _ : state) {
        Director::getInstance().mainLoop(1.0f / 60.0f);
        // GL may queue commands, so without this wait the time would cover little more than
        // issuing them.
        glFinish();
    }
    reportStats(state);
}

void visit(benchmark::State& state, int sheetCount)
{
    SpriteScene sprites(sheetCount);
    if (!sprites.isReady()) {
        state.SkipWithError("no headless GL");
        return;
    }
    render::Renderer& renderer = *Director::getInstance().getRenderer();
    for (auto _ : state) {
        state.PauseTiming();
        sprites.view().makeCurrent();
        renderer.beginFrame(sprites.view().getViewportRect(), sprites.view().getDesignResolutionSize());
        // Earlier GL work is waited for outside the timing, so that it can't slow the visit being
        // measured.
        glFinish();
        state.ResumeTiming();
        sprites.scene().visit(renderer, AffineTransform::identity(), 255, Color3B::white());
        state.PauseTiming();
        // Each beginFrame is paired with an endFrame, kept untimed here so that the visit alone is
        // measured.
        renderer.endFrame();
        glFinish();
        state.ResumeTiming();
    }
    reportStats(state);
}

void BM_FrameOneSheet(benchmark::State& state)
{
    frame(state, 1);
}
void BM_FrameTwentySheets(benchmark::State& state)
{
    frame(state, 20);
}
void BM_VisitOneSheet(benchmark::State& state)
{
    visit(state, 1);
}
void BM_VisitTwentySheets(benchmark::State& state)
{
    visit(state, 20);
}

BENCHMARK(BM_FrameOneSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTwentySheets)->Unit(benchmark::kMillisecond);
// The library otherwise picks the iteration count from the measured time, which leaves out the
// paused work; a fixed 60 bounds the real length of the run.
BENCHMARK(BM_VisitOneSheet)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_VisitTwentySheets)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace
