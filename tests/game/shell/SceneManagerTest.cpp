#include "engine/render/render.h"
#include "game/app/MainScene.h"
#include "game/minigames/MiniGTools.h"
#include "game/shell/WindowBase.h"
#include "tests/support/ShellFixture.h"

namespace shell_test {
namespace {

using SceneSequenceTest = ShellFixture;

SceneManager& scenes()
{
    return *SceneManager::getInstance();
}

// Writes the indices without showing anything, so a test can start in the middle of the route. The
// cast is needed because the tables hold integers and the last setter takes the enum.
void placeAt(int current, int previous, int next, int comeFrom = SCENE_MANAGER_SHOW_NONE)
{
    scenes().setCurScene(current);
    scenes().setPreScene(previous);
    scenes().setNextScene(next);
    scenes().setComeFormScene(static_cast<SCENE_MANAGER_SHOW_TYPE>(comeFrom));
}

struct SceneRow {
    int scene;
    int previous;
    int next;
};

TEST_F(SceneSequenceTest, EachSceneRecordsItsNeighbours)
{
    // The neighbours are not simply one below and one above: scene 11 leads on to 0, and scene 12
    // names 13 as its next although no such scene can be shown.
    const SceneRow table[] = {{0, -1, 1}, {1, 0, 2}, {2, 1, 3},  {3, 2, 4},   {4, 3, 5},   {5, 4, 6},   {6, 5, 7},
                              {7, 6, 8},  {8, 7, 9}, {9, 8, 10}, {10, 9, 11}, {11, 10, 0}, {12, 11, 13}};
    for (const SceneRow& row : table) {
        SCOPED_TRACE("scene " + std::to_string(row.scene));
        // Wipes the values of the row before, so each expected number has to come from this
        // showScene call.
        placeAt(-1, -1, -1);
        scenes().showScene(row.scene);
        EXPECT_EQ(scenes().getCurScene(), row.scene);
        EXPECT_EQ(scenes().getPreScene(), row.previous);
        EXPECT_EQ(scenes().getNextScene(), row.next);
        frames(1);
    }
}

// Going to the title swaps the whole scene, while the step from 0 to 1 keeps it and adds the
// loading window as a child.
TEST_F(SceneSequenceTest, TheTitleReplacesTheRunningSceneAndOtherStepsShowWindowsInIt)
{
    engine::Scene* before = runningScene();
    scenes().showScene(0);
    // The new scene is read only after a frame has been rendered, which gives the director the
    // chance to switch.
    frames(1);
    engine::Scene* title = runningScene();
    ASSERT_NE(title, before);
    // Fatal, because front() on an empty list of children is undefined.
    ASSERT_EQ(title->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<MainScene*>(title->getChildren().front()), nullptr);

    scenes().showNextScene();
    frames(1);
    EXPECT_EQ(runningScene(), title);
    WindowBase* loading = WindowsManager::getInstance()->findWindow(EWINDOW_SECOND_LOADING);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getParent(), title);
}

TEST_F(SceneSequenceTest, TheNextStepsSheetIsDecodedAheadAndDroppedWhenTheChildGoesElsewhere)
{
    const auto sheetOf = [](EWINDOW_INDEX window) {
        return WindowsPathTbl::getInstance()->getWindowInfo(window)->getImgPath();
    };
    engine::render::TextureCache& textures = engine::render::TextureCache::getInstance();
    scenes().showScene(SCENE_MANAGER_SHOW_SECOND_LOADING);
    EXPECT_FALSE(textures.isPrefetched(sheetOf(EWINDOW_GATE))) << "not while the step's own windows build";
    frames(31);
    EXPECT_TRUE(textures.isPrefetched(sheetOf(EWINDOW_GATE)));

    // A jump past the gate: its sheet is not wanted any more, the next step's is.
    scenes().showScene(SCENE_MANAGER_SHOW_SELECT_MATERIAL);
    EXPECT_FALSE(textures.isPrefetched(sheetOf(EWINDOW_GATE)));
    frames(31);
    EXPECT_TRUE(textures.isPrefetched(sheetOf(EWINDOW_CUT_FRUIT)));

    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_CUT_FRUIT);
    EXPECT_FALSE(textures.isPrefetched(sheetOf(EWINDOW_CUT_FRUIT))) << "taken by the window that asked";
    EXPECT_NE(textures.getTextureForKey(sheetOf(EWINDOW_CUT_FRUIT)), nullptr);
}

// A jump and a jump back in one frame build the step's window again before the first one goes (at
// the next frame): the step shown keeps its sheet, and lets it go when it is left in turn.
TEST_F(SceneSequenceTest, SeveralStepChangesInOneFrameLeaveTheStepShownWithItsSheet)
{
    const struct {
        std::vector<int> steps;
        EWINDOW_INDEX shown;
    } cases[] = {
        {{SCENE_MANAGER_SHOW_GATE, SCENE_MANAGER_SHOW_SELECT_MATERIAL, SCENE_MANAGER_SHOW_GATE}, EWINDOW_GATE},
        {{SCENE_MANAGER_SHOW_SELECT_MATERIAL, SCENE_MANAGER_SHOW_SELECT_MATERIAL, SCENE_MANAGER_SHOW_SELECT_MATERIAL},
         EWINDOW_SELECT_MATERIAL},
        {{SCENE_MANAGER_SHOW_CUT_FRUIT, SCENE_MANAGER_SHOW_GATE, SCENE_MANAGER_SHOW_CUT_FRUIT}, EWINDOW_CUT_FRUIT},
    };
    const auto& frameCache = engine::render::SpriteFrameCache::getInstance();
    for (const auto& c : cases) {
        const WindowInfo* sheet = WindowsPathTbl::getInstance()->getWindowInfo(c.shown);
        ASSERT_NE(sheet, nullptr);
        SCOPED_TRACE(sheet->getPlistPath());
        for (const int step : c.steps) {
            scenes().showScene(step);
        }
        frames(10);
        ASSERT_NE(WindowsManager::getInstance()->findWindow(c.shown), nullptr);
        EXPECT_TRUE(frameCache.isSpriteFramesWithFileLoaded(sheet->getPlistPath()));
        EXPECT_NE(engine::render::TextureCache::getInstance().getTextureForKey(sheet->getImgPath()), nullptr);

        scenes().showScene(SCENE_MANAGER_SHOW_SECOND_LOADING);
        frames(10);
        EXPECT_FALSE(frameCache.isSpriteFramesWithFileLoaded(sheet->getPlistPath())) << "left, it lets the sheet go";
    }
}

TEST_F(SceneSequenceTest, IndicesOutsideTheRouteChangeNothing)
{
    scenes().showScene(1);
    WindowBase* loading = WindowsManager::getInstance()->findWindow(EWINDOW_SECOND_LOADING);
    ASSERT_NE(loading, nullptr);
    // Covers the first index past the end, the one before the start and one far outside. The same
    // window pointer must still be found, so a refused step does not rebuild the window either.
    for (int index : {13, -1, 1000}) {
        SCOPED_TRACE(index);
        scenes().showScene(index);
        EXPECT_EQ(scenes().getCurScene(), 1);
        EXPECT_EQ(scenes().getPreScene(), 0);
        EXPECT_EQ(scenes().getNextScene(), 2);
        EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_SECOND_LOADING), loading);
        frames(1);
        EXPECT_EQ(loading->getParent(), runningScene());
    }
}

struct StepCase {
    const char* name;
    int current, previous, next;
    bool forward;
    int expectedCurrent;
    int expectedComeFrom;
};

// The expected value is a neighbour of the scene the step ends on: its previous one after a
// forward step, its next one after a backward step. Going back from 12 ends on 11, whose next is
// 0, so 0 is expected. Where the step is refused, the neighbours are those set by placeAt: 12
// stays with 11, and the title going back stays with 1.
TEST_F(SceneSequenceTest, ComeFromIsTheSceneJustLeft)
{
    const StepCase table[] = {
        {"title to second loading", 0, -1, 1, true, 1, 0},
        {"photo forward to the title", 11, 10, 0, true, 0, -1},
        {"eating forward goes nowhere", 12, 11, 13, true, 12, 11},
        {"stirring back to fruit cutting", 5, 4, 6, false, 4, 5},
        {"eating back to the photo", 12, 11, 13, false, 11, 0},
        {"the title has nothing before it", 0, -1, 1, false, 0, 1},
    };
    for (const StepCase& step : table) {
        SCOPED_TRACE(step.name);
        placeAt(step.current, step.previous, step.next);
        step.forward ? scenes().showNextScene() : scenes().showPreScene();
        EXPECT_EQ(scenes().getCurScene(), step.expectedCurrent);
        EXPECT_EQ(scenes().getComeFormScene(), step.expectedComeFrom);
        frames(1);
    }
}

// With the wait on, as in the game: the step before shows once its sheet is a texture, so the
// frame that builds its windows does not decode it; a jump meanwhile goes where it was asked.
TEST_F(SceneSequenceTest, TheWayBackShowsTheStepBeforeOnceItsPicturesAreDecoded)
{
    const std::string sheet = WindowsPathTbl::getInstance()->getWindowInfo(EWINDOW_CUT_FRUIT)->getImgPath();
    engine::render::TextureCache& textures = engine::render::TextureCache::getInstance();
    scenes().setBackWaitsForPictures(true);
    for (const bool jumpMeanwhile : {false, true}) {
        SCOPED_TRACE(jumpMeanwhile ? "a jump while it waits" : "the way back");
        scenes().showScene(SCENE_MANAGER_SHOW_STIR);
        frames(31);
        ASSERT_EQ(textures.getTextureForKey(sheet), nullptr);
        WindowBase* stirring = WindowsManager::getInstance()->findWindow(EWINDOW_STIR);

        scenes().showPreScene();
        EXPECT_EQ(scenes().getCurScene(), SCENE_MANAGER_SHOW_STIR);
        EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_STIR), stirring) << "the step stays meanwhile";
        if (jumpMeanwhile) {
            scenes().showScene(SCENE_MANAGER_SHOW_MAKE);
        }
        for (int frame = 0; frame < 3; ++frame) {
            textures.waitForPrefetches();
            if (scenes().getCurScene() == SCENE_MANAGER_SHOW_STIR) {
                EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_CUT_FRUIT), nullptr);
            }
            frames(1);
        }
        if (jumpMeanwhile) {
            EXPECT_EQ(scenes().getCurScene(), SCENE_MANAGER_SHOW_MAKE);
            continue;
        }
        EXPECT_EQ(scenes().getCurScene(), SCENE_MANAGER_SHOW_CUT_FRUIT);
        EXPECT_EQ(scenes().getComeFormScene(), SCENE_MANAGER_SHOW_STIR);
        EXPECT_NE(WindowsManager::getInstance()->findWindow(EWINDOW_CUT_FRUIT), nullptr);
        scenes().showScene(SCENE_MANAGER_SHOW_SECOND_LOADING);
        frames(10);
    }
}

struct LeaveCase {
    int from;
    int to;
    bool clearsIngredients;
};

// Scenes 2 and 3 empty the ingredients when left in either direction, and scenes 1 and 4 do not.
// The row from 3 to 13 shows that a refused step does not count as leaving.
TEST_F(SceneSequenceTest, LeavingTheGateOrIngredientSelectionEmptiesTheIngredients)
{
    int cleared = 0;
    // The hook holds a reference to a local variable, so it has to be replaced before the test
    // returns. The checks in between are non-fatal and cannot skip that.
    SceneManager::setClearMaterialHook([&cleared] { ++cleared; });
    const LeaveCase table[] = {{2, 3, true},  {3, 4, true},  {3, 2, true},  {4, 5, false},
                               {4, 3, false}, {1, 2, false}, {3, 13, false}};
    for (const LeaveCase& leave : table) {
        SCOPED_TRACE(std::to_string(leave.from) + " -> " + std::to_string(leave.to));
        cleared = 0;
        placeAt(leave.from, leave.from - 1, leave.from + 1);
        scenes().showScene(leave.to);
        EXPECT_EQ(cleared, leave.clearsIngredients ? 1 : 0);
        frames(1);
    }
    placeAt(3, 2, 4);
    cleared = 0;
    // Called without a scene to go to, it still clears once, because only the scene being left
    // matters.
    scenes().beforeChangeScene();
    EXPECT_EQ(cleared, 1);
    SceneManager::setClearMaterialHook({});
}

TEST_F(SceneSequenceTest, MiniGameToolkitReachesTheHostThroughTheSequence)
{
    MiniGTools* tools = MiniGTools::getInstance();
    // With no method registered, the host gives no answer: the ad counts as not loaded and the
    // pair as rejected.
    EXPECT_FALSE(tools->isNativeAdLoaded());
    EXPECT_TRUE(tools->isRejectPopAndNative());

    env.offer("isNativeLoaded", "()Z", true);
    env.offer("isNativeWithPop", "()Z", true);
    EXPECT_TRUE(tools->isNativeAdLoaded());
    EXPECT_FALSE(tools->isRejectPopAndNative());

    // The questions asked above may have been recorded too, so the list is emptied before the
    // calls are counted.
    env.hostCalls.clear();
    tools->hidePopAd();
    tools->hideNativeAd();
    tools->showLoadingNativeAd();
    tools->showPop1();
    tools->showNormalPopAd();
    // Five toolkit calls leave exactly three host calls, so not each of them reaches the host. The
    // check is fatal because the entries are indexed next.
    ASSERT_EQ(env.hostCalls.size(), 3u);
    EXPECT_EQ(env.hostCalls[0].methodName, "ExitAD");
    EXPECT_EQ(env.hostCalls[1].methodName, "hideNativeAd");
    EXPECT_EQ(env.hostCalls[2].methodName, "showNativeAdForLoading");

    engine::Node* node = engine::Node::create();
    node->setContentSize({100, 50});
    node->setPosition(30, 40);
    // As a direct child of the scene, the node has the same position in world space, so the host
    // receives 30, 40 and then the size 100 by 50.
    runningScene()->addChild(node);
    env.hostCalls.clear();
    tools->showNativeAd(node);
    ASSERT_EQ(env.hostCalls.size(), 1u);
    EXPECT_EQ(env.hostCalls[0].methodName, "showNativeAdWithRect");
    const std::vector<engine::platform::HostValue> expected{30, 40, 100, 50, 0};
    EXPECT_EQ(env.hostCalls[0].args, expected);
}

} // namespace
} // namespace shell_test
