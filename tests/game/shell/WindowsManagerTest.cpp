#include "engine/render/render.h"
#include "game/app/GameAssembly.h"
#include "game/shell/WindowBase.h"
#include "tests/support/ShellFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace shell_test {
namespace {

using WindowRegistryTest = ShellFixture;

WindowsManager& windows()
{
    return *WindowsManager::getInstance();
}

WindowsPathTbl& paths()
{
    return *WindowsPathTbl::getInstance();
}

// A window that holds the sprite sheet of its row for its life, as station windows do.
class SheetWindow : public WindowBase {
public:
    using WindowBase::init;
    // The index is stored before anything else, so the destructor gives the sheet back even when
    // the base init fails.
    bool init(EWINDOW_INDEX index)
    {
        index_ = index;
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(index);
        return WindowBase::init();
    }
    // Pairs the one load in init(index) with one clear. A window that never got an index has
    // loaded nothing and releases nothing.
    ~SheetWindow() override
    {
        if (index_ != EWINDOW_NONE) {
            WindowsPathTbl::getInstance()->clearImgByWindowIndex(index_);
        }
    }
    engine::RenderTexture* getPictureRender() override { return nullptr; }

private:
    EWINDOW_INDEX index_ = EWINDOW_NONE;
};

// Tells whether the texture is still in the cache; a released one gives null.
bool hasTexture(const std::string& key)
{
    return engine::render::TextureCache::getInstance().getTextureForKey(key) != nullptr;
}

TEST_F(WindowRegistryTest, AWindowIsMadeOnceAndTaggedWithItsIndex)
{
    WindowBase* first = windows().getWindow(EWINDOW_SECOND_LOADING);
    ASSERT_NE(first, nullptr);
    // getWindow() makes and registers the window; here the test attaches it to the scene, which
    // showWindow() does by itself in the tests below.
    runningScene()->addChild(first);
    EXPECT_EQ(windows().getWindow(EWINDOW_SECOND_LOADING), first);
    EXPECT_EQ(windows().findWindow(EWINDOW_SECOND_LOADING), first);
    EXPECT_EQ(first->getTag(), EWINDOW_SECOND_LOADING);
    EXPECT_EQ(first->getWindowType(), EWINDOW_SECOND_LOADING);
    EXPECT_EQ(first->getLocalZOrder(), 0);
    EXPECT_EQ(windows().getWindowIndices(), std::vector<int>{EWINDOW_SECOND_LOADING});
}

TEST_F(WindowRegistryTest, IndicesWithoutAWindowClassGiveNothing)
{
    // Showing and hiding accept these indices quietly: nothing is registered and the scene stays
    // empty.
    for (int index : {-1, 16, 17, 18, 19, 99}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(windows().getWindow(index), nullptr);
        windows().showWindow(index);
        windows().hideWindow(index);
    }
    EXPECT_TRUE(windows().getWindowIndices().empty());
    EXPECT_EQ(runningScene()->getChildrenCount(), 0u);
    // The message box can give null as well, so its result needs a check before use.
    EXPECT_EQ(windows().showMsgBox("Go back to the start?", 1), nullptr);
}

TEST_F(WindowRegistryTest, ClearedWindowsStayOnScreenForOneMoreFrame)
{
    windows().showWindow(EWINDOW_SECOND_LOADING);
    WindowBase* window = windows().findWindow(EWINDOW_SECOND_LOADING);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getParent(), runningScene());

    // The registry forgets the window immediately, but its node stays a visible child until the
    // next frame. Code that runs in between finds nothing by index although the scene still has
    // one child.
    windows().clearAllWindow();
    EXPECT_EQ(windows().findWindow(EWINDOW_SECOND_LOADING), nullptr);
    EXPECT_TRUE(windows().getWindowIndices().empty());
    EXPECT_EQ(runningScene()->getChildrenCount(), 1u);
    EXPECT_TRUE(runningScene()->getChildren().front()->isVisible());

    frames(1);
    EXPECT_EQ(runningScene()->getChildrenCount(), 0u);
}

TEST_F(WindowRegistryTest, ShowHideAndTouchActOnRegisteredWindows)
{
    windows().showWindow(EWINDOW_SECOND_LOADING);
    WindowBase* window = windows().findWindow(EWINDOW_SECOND_LOADING);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getMLayout(), nullptr);

    windows().hideAllWindow();
    EXPECT_FALSE(window->isVisible());
    // Hiding keeps the window registered and attached, so showing it again reuses it and the child
    // count stays at 1.
    windows().showWindow(EWINDOW_SECOND_LOADING);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(runningScene()->getChildrenCount(), 1u);

    // The switch acts on each window's layout, not on the window node.
    windows().setWindowsTouchEnabled(true);
    EXPECT_TRUE(window->getMLayout()->isTouchEnabled());
    windows().setWindowsTouchEnabled(false);
    EXPECT_FALSE(window->getMLayout()->isTouchEnabled());

    EXPECT_TRUE(windows().getRenderTextures().empty());

    // Unlike clearAllWindow(), this takes the window out of the scene at once, with no frame in
    // between.
    windows().clearWindow(EWINDOW_SECOND_LOADING);
    EXPECT_EQ(windows().findWindow(EWINDOW_SECOND_LOADING), nullptr);
    EXPECT_EQ(runningScene()->getChildrenCount(), 0u);
}

// A window that counts the registry's ad checks.
class AdCheckingWindow : public WindowBase {
public:
    engine::RenderTexture* getPictureRender() override { return nullptr; }
    void checkPlayAd() override { ++adChecks; }
    int adChecks = 0;
};

TEST_F(WindowRegistryTest, AWindowChecksItsAdOnlyWhenTheChildCameFromAStep)
{
    WindowsManager::setWindowFactory([](int index) -> WindowBase* {
        return index == EWINDOW_SHARE ? engine::createAutoreleased<AdCheckingWindow>() : nullptr;
    });
    struct Case {
        SCENE_MANAGER_SHOW_TYPE comeFrom;
        int adChecks;
    };
    int expected = 0;
    for (const Case& c : {Case{SCENE_MANAGER_SHOW_NONE, 0}, Case{SCENE_MANAGER_SHOW_MAIN, 1},
                          Case{SCENE_MANAGER_SHOW_GATE, 1}, Case{SCENE_MANAGER_SHOW_NONE, 0}}) {
        SceneManager::getInstance()->setComeFormScene(c.comeFrom);
        windows().showWindow(EWINDOW_SHARE);
        auto* window = dynamic_cast<AdCheckingWindow*>(windows().findWindow(EWINDOW_SHARE));
        ASSERT_NE(window, nullptr);
        expected += c.adChecks;
        EXPECT_EQ(window->adChecks, expected) << c.comeFrom;
    }
    GameAssembly::install();
}

TEST_F(WindowRegistryTest, AWindowThatDiesWhileRegisteredLeavesNoEntryAndWritesNoReport)
{
    windows().showWindow(EWINDOW_SECOND_LOADING);
    WindowBase* window = windows().findWindow(EWINDOW_SECOND_LOADING);
    ASSERT_NE(window, nullptr);
    frames(1);
    env.clearRecords();

    // Its scene ends without the registry hearing of it.
    runningScene()->removeChild(window);
    EXPECT_EQ(windows().findWindow(EWINDOW_SECOND_LOADING), nullptr);
    EXPECT_TRUE(windows().getWindowIndices().empty());
    EXPECT_FALSE(env.logged("save file path"));
    EXPECT_FALSE(std::filesystem::exists(env.folder / "log.txt"));
}

TEST_F(WindowRegistryTest, AWindowShownWithoutARunningSceneIsNotKept)
{
    // Leaves the director without a scene, so there is no parent for the window. The registry must
    // not keep it, or a later show would find an entry that was never attached.
    engine::Director::getInstance().reset();
    windows().showWindow(EWINDOW_SECOND_LOADING);
    EXPECT_EQ(windows().findWindow(EWINDOW_SECOND_LOADING), nullptr);
    EXPECT_TRUE(env.logged("no running scene"));
    // No further frame is run in this test, so the pool is emptied by hand.
    engine::AutoreleasePool::instance().drain();
}

TEST_F(WindowRegistryTest, ThePathTableReadsRowsByID)
{
    EXPECT_EQ(paths().getWindowPath(EWINDOW_LOADING), "UI/Loading.json");
    EXPECT_EQ(paths().getWindowPath(EWINDOW_SELECT_CAKE_MOLD), "UI/Station.json"); // the later row wins
    // An index without a row gives an empty path, not an error; after clearTbl() every lookup made
    // here does the same.
    EXPECT_EQ(paths().getWindowPath(EWINDOW_MAIN), "");
    const WindowInfo* gate = paths().getWindowInfo(EWINDOW_GATE);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getID(), 3);
    EXPECT_EQ(gate->getWindowIndex(), 3);
    EXPECT_EQ(gate->getImgPath(), "sheets/a.png");
    EXPECT_EQ(gate->getPlistPath(), "sheets/a.plist");

    paths().clearTbl();
    EXPECT_EQ(paths().getWindowPath(EWINDOW_LOADING), "");
}

TEST_F(WindowRegistryTest, ARowWithoutASheetLoadsAndReleasesNothing)
{
    const auto& frameCache = engine::render::SpriteFrameCache::getInstance();
    // Compared with the counts at the start, not with zero, as other sheets may already be cached.
    const std::size_t framesBefore = frameCache.getSpriteFrameCount();
    const std::size_t texturesBefore = engine::render::TextureCache::getInstance().getTextureCount();
    for (EWINDOW_INDEX index : {EWINDOW_STIR, EWINDOW_MENU}) { // "null" sheet, no row at all
        paths().loadImgByWindowIndex(index);
        paths().clearImgByWindowIndex(index);
    }
    EXPECT_EQ(frameCache.getSpriteFrameCount(), framesBefore);
    EXPECT_EQ(engine::render::TextureCache::getInstance().getTextureCount(), texturesBefore);
    // Clearing a row that has no sheet must not put an entry in the release queue either.
    EXPECT_TRUE(paths().getPendingReleases().empty());
}

TEST_F(WindowRegistryTest, TexturesOfWindowsGoneInOneFrameAreReleasedOnePerTickNewestFirst)
{
    const std::vector<EWINDOW_INDEX> indices{EWINDOW_GATE, EWINDOW_SELECT_MATERIAL, EWINDOW_CUT_FRUIT};
    const std::vector<std::string> textures{"sheets/a.png", "sheets/b.png", "sheets/c.png"};
    std::vector<SheetWindow*> sheetWindows;
    for (EWINDOW_INDEX index : indices) {
        // The index is passed on to init(index), which loads the sheet.
        SheetWindow* window = engine::createAutoreleased<SheetWindow>(index);
        ASSERT_NE(window, nullptr);
        runningScene()->addChild(window);
        sheetWindows.push_back(window);
    }
    // Besides loading, this frame lets the autorelease pool drop its hold. The scene is then the
    // last owner, and removeChild() below runs the destructors on the spot.
    frames(1);
    for (const std::string& texture : textures) {
        EXPECT_TRUE(hasTexture(texture)) << texture;
    }
    EXPECT_NE(engine::render::SpriteFrameCache::getInstance().getSpriteFrameByName("a_tile.png"), nullptr);

    for (SheetWindow* window : sheetWindows) {
        runningScene()->removeChild(window);
    }
    // Frames go at once; textures wait for the ticks.
    EXPECT_EQ(engine::render::SpriteFrameCache::getInstance().getSpriteFrameByName("a_tile.png"), nullptr);
    // Queued in the order the windows died: a, b, c. Taking from the back makes c the first to go.
    EXPECT_EQ(paths().getPendingReleases(), textures);

    std::vector<std::pair<std::string, int>> released;
    // Notes the first frame in which each texture is missing. Two released in one tick would get
    // the same number, so the distinct frames below prove one per tick. The limit of 12 ends the
    // loop if a release never comes.
    for (int frame = 1; frame <= 12 && released.size() < textures.size(); ++frame) {
        frames(1);
        for (const std::string& texture : textures) {
            const bool alreadyReleased = std::any_of(released.begin(), released.end(),
                                                     [&](const auto& entry) { return entry.first == texture; });
            if (!alreadyReleased && !hasTexture(texture)) {
                released.emplace_back(texture, frame);
            }
        }
    }
    ASSERT_EQ(released.size(), 3u);
    EXPECT_EQ(released[0].first, "sheets/c.png");
    EXPECT_EQ(released[1].first, "sheets/b.png");
    EXPECT_EQ(released[2].first, "sheets/a.png");
    // 0.02 s ticks on 1/60 s frames: every second frame.
    EXPECT_EQ(released[0].second, 2);
    // One frame is 0.0167 s, too short for a tick, and two are 0.0333 s. The 0.0133 s left over is
    // not carried on; if it were, the second release would come at frame 3.
    EXPECT_EQ(released[1].second, 4);
    EXPECT_EQ(released[2].second, 6);
    EXPECT_TRUE(paths().getPendingReleases().empty());
}

// Returns the whole file, or an empty string when it cannot be opened.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(WindowRegistryTest, TheTextureReportGoesToLogTxtInTheWritableFolderAtEachStepChange)
{
    const std::filesystem::path report = env.folder / "log.txt";
    windows().showWindow(EWINDOW_SECOND_LOADING);
    windows().clearAllWindow();
    EXPECT_TRUE(std::filesystem::exists(report));
    std::filesystem::remove(report);

    windows().saveLog();
    ASSERT_TRUE(std::filesystem::exists(report));
    EXPECT_EQ(readFile(report), engine::render::TextureCache::getInstance().getCachedTextureInfo());
    EXPECT_TRUE(env.logged("save file path = " + report.string()));
    EXPECT_FALSE(env.logged("save file error."));

    // A file where the folder should be: nothing can be written there.
    const std::filesystem::path blocker = env.folder / "blocker";
    std::ofstream(blocker) << "x";
    engine::platform::FileUtils::getInstance().setWritablePath(blocker.string() + "/");
    windows().saveLog();
    EXPECT_TRUE(env.logged("save file error."));
    engine::platform::FileUtils::getInstance().setWritablePath(env.folder.path() + "/");
}

} // namespace
} // namespace shell_test
