#include "engine/core/core.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/support/FrameFixture.h"

#include <cstdint>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

// Writes "<name> enter", "<name> exit" and "<name> cleanup" into a shared log.
class LoggingScene : public Scene {
public:
    // The log is only pointed to, so it has to outlive the scene. The fixture's log does: TearDown
    // ends the scenes, which still write to it, before the fixture's members are destroyed.
    static LoggingScene* create(const std::string& name, Log* log)
    {
        LoggingScene* scene = createAutoreleased<LoggingScene>();
        scene->name_ = name;
        scene->log_ = log;
        return scene;
    }
    void onEnter() override
    {
        Scene::onEnter();
        log_->push_back(name_ + " enter");
    }
    void onExit() override
    {
        Scene::onExit();
        log_->push_back(name_ + " exit");
    }
    void cleanup() override
    {
        Scene::cleanup();
        log_->push_back(name_ + " cleanup");
    }

private:
    std::string name_;
    Log* log_ = nullptr;
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { director().reset(); }
    void TearDown() override
    {
        director().reset();
        director().setOpenGLView(nullptr);
        // The hook captures locals of a finished test by reference, so it has to be gone before
        // another frame runs.
        director().setAfterDrawHook(nullptr);
        // Runs after the reset and frees what a test created without a later frame to release it,
        // so nothing is carried into the next test.
        AutoreleasePool::instance().drain();
    }
    static Director& director() { return Director::getInstance(); }
    static void frame() { Director::getInstance().mainLoop(FRAME); }
    static void frames(int count) { runFrames(count); }
    // Runs the scene and, after the frame that enters it, a node in it walking 60 units in 1 s.
    static Node* runSceneWithWalker(Scene* scene)
    {
        director().runWithScene(scene);
        // The scene only starts running in this frame. Adding the walker afterwards makes its
        // first step fall in the next frame, so n frames after this call it stands at x = n.
        frame();
        Node* walker = Node::create();
        scene->addChild(walker);
        walker->runAction(MoveBy::create(1, {60, 0}));
        return walker;
    }

    Log log_;
};

TEST_F(DirectorTest, SceneChangesTakeEffectInTheNextFrameWithTheirLifeCycle)
{
    LoggingScene* a = LoggingScene::create("A", &log_);
    director().runWithScene(a);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    frame();
    EXPECT_EQ(director().getRunningScene(), a);
    EXPECT_EQ(log_, (Log{"A enter"}));

    LoggingScene* b = LoggingScene::create("B", &log_);
    director().replaceScene(b);
    EXPECT_EQ(director().getRunningScene(), a);
    frame();
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_EQ(director().getSceneCount(), 1u);
    // The old scene is exited and cleaned up before the new one enters, and it leaves the stack,
    // so the count stays 1.
    EXPECT_EQ(log_, (Log{"A enter", "A exit", "A cleanup", "B enter"}));
}

TEST_F(DirectorTest, PushedSceneCoversTheOneBelowAndPopEndsIt)
{
    LoggingScene* a = LoggingScene::create("A", &log_);
    Node* walker = runSceneWithWalker(a);
    frames(30);

    LoggingScene* b = LoggingScene::create("B", &log_);
    director().pushScene(b);
    frame(); // the walker's 31st step happens before the swap
    EXPECT_EQ(director().getRunningScene(), b);
    EXPECT_EQ(director().getSceneCount(), 2u);
    // Covering is not leaving: the lower scene gets no exit and still counts as running, only its
    // actions stand still.
    EXPECT_TRUE(a->isRunning());
    const float frozenAt = walker->getPositionX();
    frames(40);
    EXPECT_EQ(walker->getPositionX(), frozenAt) << "the covered scene kept moving";

    director().popScene();
    frame();
    EXPECT_EQ(director().getRunningScene(), a);
    EXPECT_EQ(log_, (Log{"A enter", "B enter", "B exit", "B cleanup"}));
    // 31 steps before the swap and 29 now make the full 60. One step lost to the push or pop would
    // leave the walker at 59.
    frames(29);
    EXPECT_NEAR(walker->getPositionX(), 60.0f, 1e-3f);
}

TEST_F(DirectorTest, ANodePausedByTheGameStaysPausedAfterPop)
{
    Node* held = runSceneWithWalker(LoggingScene::create("A", &log_));
    // Popping may resume only what the push itself paused. Resuming the whole scene would set this
    // node walking and move x off 0.
    held->pause();
    director().pushScene(LoggingScene::create("B", &log_));
    frame();
    director().popScene();
    frames(10);
    EXPECT_EQ(held->getPositionX(), 0.0f);
}

TEST_F(DirectorTest, PoppingTheLastSceneLeavesNoneRunning)
{
    director().runWithScene(LoggingScene::create("A", &log_));
    frame();
    director().popScene();
    frame();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(log_, (Log{"A enter", "A exit", "A cleanup"}));
    director().popScene(); // nothing left: no effect
    frame();
}

TEST_F(DirectorTest, ResetEndsEveryScene)
{
    director().runWithScene(LoggingScene::create("A", &log_));
    frame();
    director().pushScene(LoggingScene::create("B", &log_));
    frame();
    log_.clear();
    // Takes effect at once, unlike the other scene changes, and ends the stack from the top down.
    director().reset();
    EXPECT_EQ(log_, (Log{"B exit", "B cleanup", "A exit", "A cleanup"}));
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getSceneCount(), 0u);
}

// Actions are driven by a step that has to survive the reset or be set up again. If it were lost,
// the new walker would stay at x = 0.
TEST_F(DirectorTest, ActionsStillRunAfterReset)
{
    director().runWithScene(Scene::create());
    frame();
    director().reset();
    Node* walker = runSceneWithWalker(Scene::create());
    frames(60);
    EXPECT_NEAR(walker->getPositionX(), 60.0f, 1e-4f);
}

TEST_F(DirectorTest, FrameEndDestroysWhatNobodyHoldsAndKeepsWhatIsHeld)
{
    int destroyed = 0;
    DestructionCounter::create(&destroyed);
    // The first object has no owner besides the pool, this one also has the RefPtr. The end of the
    // frame takes away the pool's reference, which destroys the first and leaves the second with a
    // count of 1.
    const RefPtr<Node> held(DestructionCounter::create(&destroyed));
    EXPECT_EQ(destroyed, 0);
    frame();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(held->getReferenceCount(), 1u);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames)
{
    Node* node = runSceneWithWalker(Scene::create());
    const std::uint64_t before = director().getTotalFrames();
    director().stopAnimation();
    frames(10);
    EXPECT_EQ(director().getTotalFrames(), before);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    director().startAnimation();
    frame();
    EXPECT_EQ(director().getTotalFrames(), before + 1);
    // The ten stopped frames are not caught up on: the walker has moved 1 unit, not 11.
    EXPECT_NEAR(node->getPositionX(), 1.0f, 1e-4f);
}

class CountingView : public GLView {
public:
    static CountingView* create() { return createAutoreleased<CountingView>(); }
    bool init() { return true; }
    void swapBuffers() override { ++swaps; }
    int swaps = 0;
};

TEST_F(DirectorTest, ViewGivesTheCanvasAndIsSwappedAfterTheHookEveryFrame)
{
    EXPECT_EQ(director().getVisibleSize(), Size(640, 960));
    CountingView* view = CountingView::create();
    view->setFrameSize({1080, 1920});
    view->setDesignResolutionSize(640, 960, ResolutionPolicy::SHOW_ALL);
    director().setOpenGLView(view);
    // Unchanged because SHOW_ALL fits the whole design area into the frame, here by the smaller
    // factor 1080 / 640 = 1.6875. Only the frame size reports real pixels.
    EXPECT_EQ(director().getVisibleSize(), Size(640, 960));
    EXPECT_EQ(director().getFrameSize(), Size(1080, 1920));

    std::vector<int> swapsSeenByHook;
    director().setAfterDrawHook([&] { swapsSeenByHook.push_back(view->swaps); });
    frames(2);
    // The hook sees 0 swaps in the first frame and 1 in the second, so it runs before the swap of
    // its own frame.
    EXPECT_EQ(swapsSeenByHook, (std::vector<int>{0, 1}));
    EXPECT_EQ(view->swaps, 2);
}

// A frame's CPU is read only while frames are timed (the host's --stats): off, the clock is not
// read and the frame reports 0 however long it ran.
TEST_F(DirectorTest, FramesAreTimedOnlyWhileAsked)
{
    director().runWithScene(Scene::create());
    frame();
    // A callback that keeps the main thread busy for 3 ms of its own CPU time.
    const auto busyFrame = [] {
        director().getScheduler().schedule(
            [](float) {
                const double until = threadCpuMs() + 3.0;
                while (threadCpuMs() < until) {
                }
            },
            &director(), 0, 0, 0, false, "busy");
        frame();
    };
    busyFrame();
    EXPECT_EQ(director().getLastFrameCpuMs(), 0.0);
    director().setTimingFrames(true);
    busyFrame();
    EXPECT_GE(director().getLastFrameCpuMs(), 2.0);
    director().setTimingFrames(false);
    EXPECT_EQ(director().getLastFrameCpuMs(), 0.0);
}

// At a step change the game asks for what the step left behind to go: the textures only the
// cache holds leave it once the next frame is over (the old step's nodes are gone by then);
// those still drawn stay.
TEST_F(DirectorTest, UnusedTexturesLeaveTheCacheAtTheEndOfTheNextFrame)
{
    render::TextureCache& cache = render::TextureCache::getInstance();
    const auto picture = [] {
        render::Image image;
        image.initWithRawData(2, 2, std::vector<std::uint8_t>(16, 255), true);
        return image;
    };
    RefPtr<render::Texture2D> drawn(cache.addImage(picture(), "drawn"));
    cache.addImage(picture(), "left behind");
    director().runWithScene(Scene::create());
    director().releaseUnusedSoon();
    frame();
    EXPECT_NE(cache.getTextureForKey("left behind"), nullptr) << "not in the frame that asked";
    frame();
    EXPECT_EQ(cache.getTextureForKey("left behind"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("drawn"), drawn.get());

    // Asked again at once (steps changed in quick succession), it waits two seconds from the last.
    cache.addImage(picture(), "left behind");
    director().releaseUnusedSoon();
    frames(60);
    EXPECT_NE(cache.getTextureForKey("left behind"), nullptr) << "a second after the last";
    frames(60);
    EXPECT_EQ(cache.getTextureForKey("left behind"), nullptr);
    cache.removeTextureForKey("drawn");
}

} // namespace
} // namespace engine::testing
