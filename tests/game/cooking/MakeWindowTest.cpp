#include "game/cooking/MakeWindow.h"

#include "game/cooking/FaceLoadingBar.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/Player.h"
#include "game/decoration/RefusedTouch.h"
#include "game/decoration/SkHand.h"
#include "tests/game/cooking/CookingFixture.h"
#include "tests/support/DeviceMetrics.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using cooking_test::CookingFixture;
using engine::TouchPhase;
using engine::Vec2;

// The oven station shown by the scene sequence (scene 7) with the heart mould, played with one
// finger. Frames are counted from the press that starts a run: the bar moves once a frame.
class MakeWindowTest : public CookingFixture {
protected:
    void SetUp() override
    {
        CookingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        CreamShellTbl::getInstance()->loadTbl();
        Player::getInstance()->setSelectCakeMoldTag(302);
        Player::getInstance()->setSelectCakePourName("UI/CakeMold/ani_item_muju_2_dao.png");
        SceneManager::getInstance()->showScene(SCENE_MANAGER_SHOW_MAKE);
        window = dynamic_cast<MakeWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_MAKE));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getMLayout(), nullptr);
        bar = window->getFaceLoadingBar();
        ASSERT_NE(bar, nullptr);
    }

    State<MakeWindow>* state() { return window->getStateMachine().getCurrentState(); }
    // The step the oven is at, as the trace names it.
    std::string step() { return state()->getName(); }
    engine::ui::Widget* widget(const char* name) const
    {
        return engine::ui::Helper::seekWidgetByName(window->getMLayout(), name);
    }
    static Vec2 centre(engine::ui::Widget* widget) { return widget->convertToWorldSpaceAR(Vec2{}); }
    void press(engine::ui::Widget* widget) { touch(TouchPhase::Began, centre(widget)); }
    void release(engine::ui::Widget* widget) { touch(TouchPhase::Ended, centre(widget)); }
    void tapOn(engine::ui::Widget* widget)
    {
        press(widget);
        release(widget);
    }
    bool waitFor(const std::function<bool()>& done, float limit)
    {
        for (int frame = 0; frame < static_cast<int>(limit / FRAME) && !done(); ++frame) {
            frames(1);
        }
        return done();
    }

    void pourAndWarmUp()
    {
        ASSERT_TRUE(waitFor([this] { return step() == "FromPourBatterToWaitClickBtnOn"; }, 6.0f));
        tapOn(window->getBtnOn());
        ASSERT_TRUE(waitFor([this] { return step() == "FromWarmUpToOpenGlass"; }, 5.0f));
    }
    // The tray dragged from its place to `to` in ten moves, a frame after each; the finger stays
    // down.
    void dragTray(Vec2 to)
    {
        const Vec2 from = centre(window->getImgOvenWare());
        touch(TouchPhase::Began, from);
        for (int step = 1; step <= 10; ++step) {
            touch(TouchPhase::Moved, from + (to - from) * (step / 10.0f));
            frames(1);
        }
    }
    void putTrayIn()
    {
        tapOn(window->getImgGlassClose());
        ASSERT_EQ(step(), "FromOpenGlassToPutBatter");
        dragTray(centre(window->getImgGlassClose()));
        touch(TouchPhase::Ended, centre(window->getImgGlassClose()));
        ASSERT_TRUE(waitFor([this] { return step() == "FromPutBatterToBakeCake"; }, 2.0f));
    }
    void readyToBake()
    {
        pourAndWarmUp();
        putTrayIn();
    }

    MakeWindow* window = nullptr;
    FaceLoadingBar* bar = nullptr;
};

TEST_F(MakeWindowTest, TheBatterIsPouredThenTheOvenWaitsForOn)
{
    EXPECT_EQ(window->getMLayout()->getChildByName("Image_Bowl")->getPosition(),
              CreamShellTbl::getInstance()->getBowlPosBySelectCakeTag(302));
    EXPECT_FALSE(window->getBtnOn()->isTouchEnabled());
    seconds(5.4f);
    EXPECT_NE(step(), "FromPourBatterToWaitClickBtnOn");
    EXPECT_EQ(env.countEffects(engine::audio::AudioOperation::Op::PLAY, "effect_pourbatter", true), 1);
    EXPECT_EQ(widget("Image_Cake")->getOpacity(), 255);
    seconds(0.2f);
    EXPECT_EQ(step(), "FromPourBatterToWaitClickBtnOn");
    EXPECT_EQ(widget("Image_Bowl"), nullptr);
    EXPECT_TRUE(window->getBtnOn()->isVisible());
    EXPECT_TRUE(window->getBtnOn()->isTouchEnabled());
    EXPECT_FALSE(window->getBtnOff()->isVisible());
    ASSERT_NE(window->getSkHand(), nullptr);
    seconds(0.3f);
    EXPECT_TRUE(window->getSkHand()->isVisible());
}

TEST_F(MakeWindowTest, TheMiniGameButtonLeavesTheOvensFaceAndBarClearOnEveryScreenHeight)
{
    auto expectClear = [this](const char* screen) {
        const engine::Rect button = miniGameButtonRect();
        ASSERT_GT(button.size.width, 0.0f) << screen;
        EXPECT_FALSE(button.intersectsRect(worldBounds(*bar->getImgFace()))) << screen << ": the face";
        EXPECT_FALSE(button.intersectsRect(worldBounds(*bar->getLoadingBarFace()))) << screen << ": the bar";
    };
    expectClear("640x960");
    const game_test::PhoneMetrics phone;
    SceneManager::getInstance()->showScene(SCENE_MANAGER_SHOW_MAKE);
    window = dynamic_cast<MakeWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_MAKE));
    ASSERT_NE(window, nullptr);
    bar = window->getFaceLoadingBar();
    frames(1);
    expectClear("1080x1920");
}

TEST_F(MakeWindowTest, TheWarmUpTakesTwoHundredFiftyFramesAndAHeldOnDoesNothingMore)
{
    ASSERT_TRUE(waitFor([this] { return step() == "FromPourBatterToWaitClickBtnOn"; }, 6.0f));
    // The finger stays on On through the whole warm-up and beyond.
    press(window->getBtnOn());
    EXPECT_FALSE(window->getBtnOn()->isTouchEnabled());
    frames(249);
    EXPECT_EQ(step(), "FromPourBatterToWaitClickBtnOn");
    EXPECT_EQ(bar->getFaceStat(), EFACE_STAT_END);
    EXPECT_FLOAT_EQ(widget("Image_Face")->getPositionX(), 36.0f + 228.0f * 0.996f);
    frames(1);
    EXPECT_EQ(step(), "FromWarmUpToOpenGlass");
    EXPECT_EQ(bar->getPercent(), 0.0f);
    EXPECT_EQ(widget("Image_Heater_Red")->getOpacity(), 255);
    frames(30);
    release(window->getBtnOn());
    EXPECT_EQ(step(), "FromWarmUpToOpenGlass");
    EXPECT_FALSE(window->getImgGlassOpen()->isVisible());
    EXPECT_FALSE(window->getImgOvenWare()->isTouchEnabled());
}

TEST_F(MakeWindowTest, EachStateActsOnlyOnItsOwnWidget)
{
    ASSERT_TRUE(waitFor([this] { return step() == "FromPourBatterToWaitClickBtnOn"; }, 6.0f));
    // The door and the tray take no touches while the oven waits for On.
    tapOn(window->getImgGlassClose());
    tapOn(window->getImgOvenWare());
    EXPECT_EQ(step(), "FromPourBatterToWaitClickBtnOn");
    EXPECT_FALSE(bar->isRunning());
    // A forwarded touch of another widget is ignored by the state.
    state()->onTouchBegan(Vec2{}, window, window->getImgGlassClose());
    EXPECT_FALSE(bar->isRunning());
    tapOn(window->getBtnOn());
    frames(250);
    ASSERT_EQ(step(), "FromWarmUpToOpenGlass");
    state()->onTouchBegan(Vec2{}, window, window->getBtnOn());
    EXPECT_EQ(step(), "FromWarmUpToOpenGlass");
    EXPECT_FALSE(bar->isRunning());
}

// Before the door is open the mould stays put: it wobbles back with the soft sound, and the hand
// taps what comes first, On and then the door. Once the door is open it is dragged as before.
TEST_F(MakeWindowTest, TheMouldDraggedBeforeTheDoorIsOpenWobblesAndTheHandTapsWhatComesFirst)
{
    engine::ui::Widget* mould = window->getImgOvenWare();
    const Vec2 home = mould->getPosition();
    auto dragMould = [this, mould] {
        const Vec2 from = centre(mould);
        touch(TouchPhase::Began, from);
        touch(TouchPhase::Moved, from + Vec2{0, 150});
        frames(1);
        touch(TouchPhase::Ended, from + Vec2{0, 150});
        frames(1);
    };
    ASSERT_TRUE(waitFor([this] { return step() == "FromPourBatterToWaitClickBtnOn"; }, 6.0f));
    frames(30);
    window->getSkHand()->stopReminderAniAndHide();
    dragMould();
    EXPECT_EQ(env.countEffectPlays("effect_notnow"), 1);
    EXPECT_EQ(mould->getPosition(), home);
    EXPECT_NE(mould->getRotation(), 0.0f);
    EXPECT_TRUE(window->getSkHand()->isVisible());
    EXPECT_EQ(window->getSkHand()->getPosition(), centre(window->getBtnOn()));
    EXPECT_EQ(window->getSkHand()->getSkHandAni()->getCurrentAnimationName(), "dianji");
    seconds(RefusedTouch::WOBBLE_SECONDS);
    EXPECT_EQ(mould->getRotation(), 0.0f);

    tapOn(window->getBtnOn());
    ASSERT_TRUE(waitFor([this] { return step() == "FromWarmUpToOpenGlass"; }, 5.0f));
    window->getSkHand()->stopReminderAniAndHide();
    dragMould();
    EXPECT_EQ(env.countEffectPlays("effect_notnow"), 2);
    EXPECT_EQ(step(), "FromWarmUpToOpenGlass");
    EXPECT_TRUE(window->getSkHand()->isVisible());
    const Vec2 door = window->getSkHand()->getPosition();
    EXPECT_TRUE(window->getImgGlassClose()->hitTest(door)) << door.x << "," << door.y;

    seconds(RefusedTouch::WOBBLE_SECONDS);
    tapOn(window->getImgGlassClose());
    ASSERT_EQ(step(), "FromOpenGlassToPutBatter");
    dragTray(centre(window->getImgGlassClose()));
    touch(TouchPhase::Ended, centre(window->getImgGlassClose()));
    EXPECT_EQ(env.countEffectPlays("effect_notnow"), 2);
    EXPECT_TRUE(waitFor([this] { return step() == "FromPutBatterToBakeCake"; }, 2.0f));
}

TEST_F(MakeWindowTest, ATrayReleasedShortOfTheDoorGoesBackAndOneTouchingItsEdgeGoesIn)
{
    pourAndWarmUp();
    tapOn(window->getImgGlassClose());
    engine::ui::Widget* tray = window->getImgOvenWare();
    const Vec2 home = tray->getPosition();
    const float doorBottom = window->getImgGlassClose()->getPositionY();
    const float trayHeight = tray->getContentSize().height;
    // One unit short of the door's rectangle.
    dragTray(centre(tray) + Vec2{0, doorBottom - trayHeight - home.y - 1});
    touch(TouchPhase::Ended, centre(tray));
    EXPECT_FALSE(window->getOvenWareCollision());
    seconds(0.5f);
    EXPECT_EQ(tray->getPosition(), home);
    EXPECT_EQ(step(), "FromOpenGlassToPutBatter");
    // Exactly on its edge.
    dragTray(centre(tray) + Vec2{0, doorBottom - trayHeight - home.y});
    EXPECT_TRUE(window->getOvenWareCollision());
    EXPECT_FALSE(tray->isTouchEnabled());
    touch(TouchPhase::Ended, centre(tray));
    seconds(0.5f);
    EXPECT_EQ(step(), "FromPutBatterToBakeCake");
    EXPECT_EQ(tray->getPosition(), (window->getImgGlassClose()->getPosition() + Vec2{0, -20}));
    EXPECT_FLOAT_EQ(tray->getScaleX(), MakeWindow::IN_OVEN_SCALE);
    EXPECT_TRUE(window->getImgGlassClose()->isVisible());
    EXPECT_FALSE(window->getImgGlassOpen()->isVisible());
}

// Off pressed after this many frames of baking, and how the bake ends.
struct BakeCase {
    int frames;
    EFACE_STAT face;
};

class MakeWindowBakeTest : public MakeWindowTest, public ::testing::WithParamInterface<BakeCase> {};

TEST_P(MakeWindowBakeTest, OffEndsTheBakeByTheFaceItShows)
{
    readyToBake();
    press(window->getBtnOn());
    // Baking starts on the press.
    EXPECT_EQ(step(), "FromBakeCakeToStopFaceloadingBar");
    EXPECT_TRUE(window->getBtnOff()->isVisible());
    frames(GetParam().frames);
    release(window->getBtnOn());
    ASSERT_EQ(step(), "FromBakeCakeToStopFaceloadingBar");
    tapOn(window->getBtnOff());
    EXPECT_EQ(bar->getFaceStat(), GetParam().face);
    if (GetParam().face == EFACE_STAT_MID) {
        EXPECT_TRUE(window->isAutoNext());
        EXPECT_EQ(step(), "FromBakeCakeToStopFaceloadingBar");
        EXPECT_EQ(window->getWellDoneAni()->getCurrentAnimationName(), "animation");
        return;
    }
    EXPECT_FALSE(window->isAutoNext());
    EXPECT_EQ(step(), "FromPutBatterToBakeCake");
    EXPECT_EQ(bar->getPercent(), 0.0f);
    EXPECT_TRUE(window->getBtnOn()->isVisible());
    EXPECT_TRUE(window->getBtnOn()->isTouchEnabled());
    EXPECT_FALSE(window->getBtnOff()->isVisible());
    // The tap hint is back on the switch.
    EXPECT_TRUE(window->getSkHand()->isVisible());
    EXPECT_EQ(window->getWellDoneAni()->getCurrentAnimationName(),
              GetParam().face == EFACE_STAT_NOR ? "animation4" : "animation2");
}

INSTANTIATE_TEST_SUITE_P(AroundEachBoundary, MakeWindowBakeTest,
                         ::testing::Values(BakeCase{1, EFACE_STAT_NOR}, BakeCase{165, EFACE_STAT_NOR},
                                           BakeCase{166, EFACE_STAT_MID}, BakeCase{330, EFACE_STAT_MID},
                                           BakeCase{331, EFACE_STAT_END}, BakeCase{499, EFACE_STAT_END}),
                         [](const ::testing::TestParamInfo<BakeCase>& info) {
                             return "OffAtFrame" + std::to_string(info.param.frames);
                         });

TEST_F(MakeWindowTest, AfterABakeThatFailsOnlyReturnComesBack)
{
    readyToBake();
    tapOn(window->getBtnOn());
    frames(1);
    tapOn(window->getBtnOff());
    ASSERT_FALSE(window->isAutoNext());
    // The animation takes the buttons away while it plays and gives them back at its end.
    ASSERT_TRUE(waitFor([this] { return !window->isShowBtn(); }, 1.0f));
    ASSERT_TRUE(waitFor([this] { return window->isShowBtn(); }, 5.0f));
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    EXPECT_FALSE(widget("Button_Next")->isVisible());
}

TEST_F(MakeWindowTest, ABakeLeftToRunBurnsOnItsFiveHundredthFrameAndTheNextStartsFromNothing)
{
    readyToBake();
    // The finger is held on On for the whole bake.
    press(window->getBtnOn());
    frames(499);
    EXPECT_EQ(step(), "FromBakeCakeToStopFaceloadingBar");
    frames(1);
    EXPECT_EQ(step(), "FromPutBatterToBakeCake");
    EXPECT_EQ(window->getWellDoneAni()->getCurrentAnimationName(), "animation2");
    auto* lamp = dynamic_cast<engine::ui::ImageView*>(widget("Image_Heater_Left"));
    EXPECT_EQ(lamp->getTextureName(), FaceLoadingBar::LAMP_COLD);
    // Releasing the held On afterwards starts nothing.
    release(window->getBtnOn());
    EXPECT_EQ(step(), "FromPutBatterToBakeCake");
    EXPECT_FALSE(bar->isRunning());

    tapOn(window->getBtnOn());
    EXPECT_EQ(widget("Image_Heater_Red")->getOpacity(), 255);
    frames(200);
    tapOn(window->getBtnOff());
    EXPECT_EQ(bar->getFaceStat(), EFACE_STAT_MID);
}

// The hand is up after 166 frames and gone after 331 (166 + 165), the same counts at which the
// face turns to MID and to END. The hint therefore matches the time in which pressing Off gives a
// good cake.
TEST_F(MakeWindowTest, EachSmileNotificationMovesTheHandOnce)
{
    readyToBake();
    tapOn(window->getBtnOn());
    SkHand* hand = window->getSkHand();
    EXPECT_FALSE(hand->isVisible());
    frames(166);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), centre(window->getBtnOn()));
    frames(165);
    EXPECT_FALSE(hand->isVisible());
}

} // namespace
