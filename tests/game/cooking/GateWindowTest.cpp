#include "game/cooking/GateWindow.h"

#include "game/cooking/MoveLoadingBar.h"
#include "game/cooking/SkMaterialBase.h"
#include "game/cooking/SkMaterialManager.h"
#include "game/decoration/SkHand.h"
#include "game/shell/WindowsManager.h"
#include "tests/game/cooking/CookingFixture.h"
#include "tests/support/DeviceMetrics.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using cooking_test::CookingFixture;
using engine::TouchPhase;
using engine::Vec2;

// The cold ingredients and their places, in the layout's order.
struct Placement {
    int kind;
    const char* place;
};
// Tests walk this table from top to bottom and also pick entries by index, so the order matters:
// PLACEMENTS[1] must stay the jam.
const Placement PLACEMENTS[] = {{ESKMATERIAL_EGG, "Shadow_Egg"},
                                {ESKMATERIAL_JAM, "Shadow_Jam"},
                                {ESKMATERIAL_YOGHOURT, "Shadow_Yoghourt"},
                                {ESKMATERIAL_ICECREAM, "Shadow_Icecream"},
                                {ESKMATERIAL_MILK, "Shadow_Milk"}};

// The station shown by the scene sequence (scene 2), played with one finger.
class GateWindowTest : public CookingFixture {
protected:
    void SetUp() override { start({}); }

    // Takes the folders as a parameter so that a derived fixture can put its own layout in front
    // and share everything else.
    void start(std::vector<std::string> frontFolders)
    {
        setUpWith(std::move(frontFolders));
        if (IsSkipped()) {
            return;
        }
        SceneManager::getInstance()->showScene(SCENE_MANAGER_SHOW_GATE);
        window = dynamic_cast<GateWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_GATE));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getMLayout(), nullptr);
        frames(1);
    }

    // Gives null for a kind that has no ingredient in the current layout, which the stray-tag test
    // relies on.
    static SkMaterialBase* actor(int kind) { return SkMaterialManager::getInstance()->findMaterial(kind); }
    engine::ui::Widget* widget(const char* name) const
    {
        return engine::ui::Helper::seekWidgetByName(window->getMLayout(), name);
    }
    Vec2 worldOf(const char* name) const { return widget(name)->convertToWorldSpaceAR(Vec2{}); }
    // A point 40 units above the ingredient's position, where the finger takes hold. Targets get
    // the same 40, so the finger travels exactly as far as the ingredient has to.
    static Vec2 grip(SkMaterialBase* material) { return material->getPosition() + Vec2{0, 40}; }

    void openDoor()
    {
        tap(worldOf("Image_Gate_Close"));
        ASSERT_TRUE(window->isDoorOpen());
    }
    // Presses on the ingredient and moves the finger to `to` in 30 frames, stopping as soon as the
    // ingredient is no longer held.
    void dragTo(SkMaterialBase* material, Vec2 to)
    {
        // Taken before the press, so the path does not change as the ingredient follows the
        // finger.
        const Vec2 from = grip(material);
        touch(TouchPhase::Began, from);
        // The window can take the ingredient over its place while the finger is still down, and
        // the loop ends then. It also makes no move at all if the press did not pick the
        // ingredient up.
        for (int step = 1; step <= 30 && material->getSkMaterialState() == ESKMATERIAL_STATE_HELD; ++step) {
            touch(TouchPhase::Moved, from + (to - from) * (step / 30.0f));
            frames(1);
        }
    }
    // Drags the ingredient onto its place, lifts the finger and waits until it has landed.
    void place(const Placement& placement)
    {
        SkMaterialBase* material = actor(placement.kind);
        ASSERT_NE(material, nullptr) << placement.kind;
        dragTo(material, worldOf(placement.place) + Vec2{0, 40});
        // The finger must be lifted even though the ingredient has already left it, or the touch
        // would stay open into the next drag.
        touch(TouchPhase::Ended, material->getPosition());
        // Reaching the place only starts the landing; the ingredient counts as placed once it has
        // travelled the rest by itself.
        ASSERT_EQ(material->getSkMaterialState(), ESKMATERIAL_STATE_MOVING) << placement.kind;
        ASSERT_TRUE(waitFor([material] { return material->getSkMaterialState() == ESKMATERIAL_STATE_PLACED; }, 2.0f));
    }
    // Asks before each frame and once more at the end, so a condition met by the very last frame
    // still counts.
    bool waitFor(const std::function<bool()>& done, float limit)
    {
        for (int frame = 0; frame < static_cast<int>(limit / FRAME) && !done(); ++frame) {
            frames(1);
        }
        return done();
    }
    bool wellDoneShown() const { return window->getWellDoneAni()->isVisible(); }
    // The bar's sparkles are found among the children of the layout, recognised by their tag.
    int sparkles() const
    {
        int count = 0;
        for (engine::Node* child : window->getMLayout()->getChildren()) {
            count += child->getTag() == MoveLoadingBar::PARTICLE_TAG ? 1 : 0;
        }
        return count;
    }

    GateWindow* window = nullptr;
};

TEST_F(GateWindowTest, TheMiniGameButtonLeavesTheFrostyBarClearOnEveryScreenHeight)
{
    auto expectClear = [this](const char* screen) {
        ASSERT_NE(window->getLoadingBar(), nullptr) << screen;
        ASSERT_GT(miniGameButtonRect().size.width, 0.0f) << screen;
        EXPECT_FALSE(miniGameButtonRect().intersectsRect(worldBounds(*window->getLoadingBar()))) << screen;
    };
    expectClear("640x960");
    const game_test::PhoneMetrics phone;
    SceneManager::getInstance()->showScene(SCENE_MANAGER_SHOW_GATE);
    window = dynamic_cast<GateWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_GATE));
    ASSERT_NE(window, nullptr);
    frames(1);
    expectClear("1080x1920");
}

// Before the door opens the ingredients already exist, but the open door and the bar are hidden.
// After a short wait the hand points at the door.
TEST_F(GateWindowTest, TheClosedStoreKeepsItsIngredientsAndTheHandTapsTheDoor)
{
    for (const char* name :
         {"bg", "Image_Gate_Open", "Image_Gate_Close", "Button_Return", "Button_Next", "Panel_bg", "Button_OK",
          "Panel_Material", "Panel_Material_Shadow", "Image_Hand_Material", "Image_Hand_Shadow", "ProgressBar_Back"}) {
        EXPECT_NE(widget(name), nullptr) << name;
    }
    EXPECT_TRUE(env.logged("GateWindow::init 9"));
    EXPECT_EQ(window->getTargets().size(), 5u);
    for (const Placement& placement : PLACEMENTS) {
        ASSERT_NE(actor(placement.kind), nullptr) << placement.kind;
        EXPECT_FLOAT_EQ(actor(placement.kind)->getScaleX(), 0.8f);
    }
    EXPECT_FALSE(widget("Image_Gate_Open")->isVisible());
    EXPECT_FALSE(window->getLoadingBar()->isVisible());

    seconds(2.2f);
    EXPECT_TRUE(window->getHand()->isVisible());
    // The hand stands at a shifted spot from its marker in the layout, since it shows a tap on the
    // door here and not a drag.
    EXPECT_EQ(window->getHand()->getPosition(), widget("Image_Hand_Material")->getPosition() + Vec2(140, -50));
}

// While the door is closed it covers the ingredients, so the tap opens it and must not pick up the
// egg beneath.
TEST_F(GateWindowTest, ATapOnAnIngredientBehindTheDoorOpensItAndTheSnowFalls)
{
    tap(grip(actor(ESKMATERIAL_EGG)));
    EXPECT_TRUE(window->isDoorOpen());
    EXPECT_EQ(window->getHeldMaterial(), nullptr);
    EXPECT_TRUE(widget("Image_Gate_Open")->isVisible());
    EXPECT_FALSE(widget("Image_Gate_Close")->isVisible());
    EXPECT_NE(window->getMLayout()->getChildByTag(GateWindow::SNOW_TAG), nullptr);
    EXPECT_TRUE(window->getLoadingBar()->isVisible());
    EXPECT_EQ(env.countEffectPlays("effect_openfridge"), 1);
}

TEST_F(GateWindowTest, FivePlacementsFillTheBarByFifthsThenWellDoneAndOKLeadToTheIngredients)
{
    openDoor();
    float expected = 0.0f;
    for (const Placement& placement : PLACEMENTS) {
        // Checked before each placement, so praise that comes after fewer than five would fail
        // here.
        EXPECT_FALSE(wellDoneShown()) << placement.kind;
        place(placement);
        expected += 20.0f;
        // The ingredient lands before the bar has finished growing, so the percent is read only
        // when the bar stands still.
        ASSERT_TRUE(waitFor([this] { return !window->getLoadingBar()->isMoving(); }, 1.0f));
        EXPECT_FLOAT_EQ(window->getLoadingBar()->getLoadingBarMove()->getPercent(), expected) << placement.kind;
        EXPECT_FALSE(widget(placement.place)->isVisible());
        // One sparkle each time, not a growing number: the one from the placement before must be
        // gone by now.
        EXPECT_EQ(sparkles(), 1);
    }
    EXPECT_EQ(env.countEffectPlays("effect_progressbargrow"), 5);
    EXPECT_TRUE(wellDoneShown());
    // The button comes some time after the praise, so the test waits for it before tapping.
    ASSERT_TRUE(waitFor([this] { return widget("Button_OK")->isVisible(); }, 6.0f));
    tap(worldOf("Button_OK"));
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_MATERIAL);
}

TEST_F(GateWindowTest, AnIngredientOverAnotherPlaceIsNotTakenAndGoesHomeWhenReleased)
{
    openDoor();
    SkMaterialBase* egg = actor(ESKMATERIAL_EGG);
    const Vec2 home = egg->getPosition();
    dragTo(egg, worldOf("Shadow_Milk") + Vec2{0, 40});
    // All 30 moves were made and the egg is still held, which shows that a wrong place does not
    // take it.
    EXPECT_EQ(egg->getSkMaterialState(), ESKMATERIAL_STATE_HELD);
    EXPECT_FALSE(widget("Button_Return")->isVisible());
    touch(TouchPhase::Ended, egg->getPosition());
    // The way home is also busy time, and Return comes back only when it is over.
    EXPECT_TRUE(window->isBusy());
    ASSERT_TRUE(waitFor([this] { return !window->isBusy(); }, 2.0f));
    EXPECT_EQ(egg->getPosition(), home);
    EXPECT_EQ(egg->getSkMaterialState(), ESKMATERIAL_STATE_IDLE);
    EXPECT_EQ(window->getPlacedCount(), 0);
    EXPECT_TRUE(widget("Button_Return")->isVisible());
}

// The system can cancel a touch without a lift. If the window ignored that, the jam would stay
// held and block further touches.
TEST_F(GateWindowTest, ACancelledDragEndsAsAReleaseAndTheNextTouchIsTaken)
{
    openDoor();
    SkMaterialBase* jam = actor(ESKMATERIAL_JAM);
    touch(TouchPhase::Began, grip(jam));
    touch(TouchPhase::Moved, grip(jam) + Vec2{30, -30});
    touch(TouchPhase::Cancelled, grip(jam));
    ASSERT_TRUE(waitFor([this] { return window->getHeldMaterial() == nullptr && !window->isBusy(); }, 2.0f));
    EXPECT_EQ(jam->getSkMaterialState(), ESKMATERIAL_STATE_IDLE);
    // The same jam is dragged again, this time to the end, to prove that the cancelled touch left
    // nothing behind.
    place(PLACEMENTS[1]);
    EXPECT_EQ(window->getPlacedCount(), 1);
}

TEST_F(GateWindowTest, ReturnAndTheBackKeyLeaveForTheTitle)
{
    tap(worldOf("Button_Return"));
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_MAIN);
    EXPECT_EQ(env.countEffectPlays("effect_button"), 1);
}

// The key follows the visibility of the Return button. It is tried once with the egg in hand and
// once after the egg is home, and only the second may leave.
TEST_F(GateWindowTest, TheBackKeyLeavesForTheTitleUnlessReturnIsHidden)
{
    openDoor();
    touch(TouchPhase::Began, grip(actor(ESKMATERIAL_EGG)));
    events().dispatchKey(engine::KeyCode::BACK, true);
    events().dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_GATE) << "Return is hidden while held";
    touch(TouchPhase::Ended, grip(actor(ESKMATERIAL_EGG)));
    ASSERT_TRUE(waitFor([this] { return !window->isBusy(); }, 2.0f));
    events().dispatchKey(engine::KeyCode::BACK, true);
    events().dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_MAIN);
}

// Puts a folder with a different layout in front of the game's content, with six places in the
// store.
class GateWindowSixPlacesTest : public GateWindowTest {
protected:
    void SetUp() override { start({env.fixtureFolder() + "/gate_six_places"}); }
};

// The bar is full after five placements, so a sixth would bring it to 120 if nothing held it back.
TEST_F(GateWindowSixPlacesTest, StrayTagsAreSkippedAndASixthPlacementNeitherOverfillsNorCelebratesTwice)
{
    EXPECT_EQ(window->getTargets().size(), 6u);
    // Tags of the layout that name no ingredient must be skipped without creating one.
    EXPECT_EQ(actor(0), nullptr);
    EXPECT_EQ(actor(11), nullptr);
    openDoor();
    for (const Placement& placement : PLACEMENTS) {
        place(placement);
    }
    ASSERT_TRUE(waitFor([this] { return wellDoneShown(); }, 2.0f));
    // Counted after the fifth placement has brought the praise, so a second cheer for the sixth
    // would raise the number.
    const int cheers = env.countEffectPlays("item_welldone");
    place({ESKMATERIAL_FLOUR, "Shadow_Flour"});
    seconds(1.0f);
    EXPECT_FLOAT_EQ(window->getLoadingBar()->getLoadingBarMove()->getPercent(), 100.0f);
    EXPECT_LE(window->getLoadingBar()->getTargetPercent(), 100.0f);
    EXPECT_EQ(env.countEffectPlays("item_welldone"), cheers);
}

// The bar alone, on the cold store's sheet.
class MoveLoadingBarTest : public CookingFixture {
protected:
    void SetUp() override
    {
        CookingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_GATE);
        bar = MoveLoadingBar::create("ui_gate_jindutiao_3.png", "ui_gate_jindutiao_1.png", "ui_gate_jindutiao_4.png",
                                     "ui_gate_jindutiao_2.png");
        ASSERT_NE(bar, nullptr);
        bar->setEndListener([this] { ++ends; });
        scene->addChild(bar);
    }
    void TearDown() override
    {
        WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_GATE);
        CookingFixture::TearDown();
    }
    float shown() const { return bar->getLoadingBarMove()->getPercent(); }

    MoveLoadingBar* bar = nullptr;
    int ends = 0;
};

// The bar moves one percent a frame: 99 after 99 frames, with the end listener still silent, then
// 100 and a single call.
TEST_F(MoveLoadingBarTest, AMoveToOneHundredEndsOnItsHundredthFrameWithOneSparkle)
{
    bar->moveLoadingToPercent(100.0f);
    frames(99);
    EXPECT_FLOAT_EQ(shown(), 99.0f);
    EXPECT_EQ(ends, 0);
    frames(1);
    EXPECT_FLOAT_EQ(shown(), 100.0f);
    EXPECT_EQ(ends, 1);
    int sparkles = 0;
    for (engine::Node* child : scene->getChildren()) {
        sparkles += child->getTag() == MoveLoadingBar::PARTICLE_TAG ? 1 : 0;
    }
    EXPECT_EQ(sparkles, 1);
    // Further frames on a finished bar must not call the listener again.
    frames(5);
    EXPECT_EQ(ends, 1);
}

// The cases share one bar, so their order matters. It climbs from 0 to the clamped 100 in 100
// frames, then drops to 40 and to the clamped 0 in one frame each. Each move calls the end
// listener once.
TEST_F(MoveLoadingBarTest, TargetsOutsideTheBarAreClampedAndALowerTargetEndsOnTheNextFrame)
{
    struct Case {
        float target;
        float shown;
        int frames;
    };
    for (const Case& c : {Case{120.0f, 100.0f, 100}, Case{40.0f, 40.0f, 1}, Case{-5.0f, 0.0f, 1}}) {
        const int before = ends;
        bar->moveLoadingToPercent(c.target);
        frames(c.frames);
        EXPECT_FLOAT_EQ(shown(), c.shown) << c.target;
        EXPECT_EQ(ends, before + 1) << c.target;
    }
}

// Creation reports a missing frame by returning null and not a half-built bar, so callers have to
// check the result.
TEST(MoveLoadingBarCreate, ABarFrameThatIsMissingGivesNoBar)
{
    EXPECT_EQ(MoveLoadingBar::create("no_such_frame.png", "", "", ""), nullptr);
}

} // namespace
