// Message boxes over a station, answered as a child answers them: taps on the buttons, taps
// beside them, and the back key.
#include "game/util/DesignMetrics.h"
#include "tests/game/shell/MenuFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace menu_test {
namespace {

using MenuTest = MenuFixture;

enum class Answer { YES, NO, BACK_KEY };

TEST_F(MenuTest, YesNoAndBackKeyEachCloseTheBoxWithTheirOwnEffect)
{
    struct Case {
        Answer answer;
        int yesCalls;
        int noCalls;
    };
    for (const Case& c : {Case{Answer::YES, 1, 0}, Case{Answer::NO, 0, 1}, Case{Answer::BACK_KEY, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        station->backs = 0;
        station->taps = 0;
        MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox("Go back to the start?", EMSG_BOX_YES_NO);
        ASSERT_NE(box, nullptr);
        int yes = 0;
        int no = 0;
        box->setMsgBtnYesCallBack([&yes] { ++yes; });
        box->setMsgBtnNoCallBack([&no] { ++no; });
        EXPECT_TRUE(box->getYesButton()->isVisible());
        EXPECT_TRUE(box->getNoButton()->isVisible());
        EXPECT_FALSE(box->getOkButton()->isVisible());
        EXPECT_EQ(box->getText()->getString(), "Go back to the start?");

        // While it pops in the buttons refuse taps, and the backdrop keeps them from the station.
        frames(5);
        tapNode(box->getYesButton());
        tapNode(box->getNoButton());
        tapNode(station->button);
        frames(POP_IN_FRAMES);
        EXPECT_EQ(yes + no, 0);
        EXPECT_EQ(station->taps, 0);
        EXPECT_FLOAT_EQ(box->getBox()->getScale(), 1.0f);

        switch (c.answer) {
        case Answer::YES:
            tapNode(box->getYesButton());
            // A second tap while it closes does not answer again.
            frames(3);
            tapNode(box->getYesButton());
            break;
        case Answer::NO:
            tapNode(box->getNoButton());
            break;
        case Answer::BACK_KEY:
            backKey();
            break;
        }
        EXPECT_EQ(yes, c.yesCalls);
        EXPECT_EQ(no, c.noCalls);
        EXPECT_FALSE(box->isOpen());
        EXPECT_EQ(station->backs, 0) << "the back key stops at the box";
        frames(POP_IN_FRAMES);
        EXPECT_EQ(yes, c.yesCalls);
        EXPECT_EQ(countBoxes(), 0) << "the answered box removed itself";

        // With the box gone the station hears the back key and takes taps again.
        backKey();
        tapNode(station->button);
        EXPECT_EQ(station->backs, 1);
        EXPECT_EQ(station->taps, 1);
    }
    EXPECT_EQ(env.countHostCalls("hideBannerAD"), 3);
    EXPECT_GE(env.countHostCalls("hideNativeAd"), 3);
}

TEST_F(MenuTest, OkBoxShowsOnlyOkAndCloses)
{
    MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox("Your photo is saved!", EMSG_BOX_OK);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->getOkButton()->isVisible());
    EXPECT_FALSE(box->getYesButton()->isVisible());
    EXPECT_FALSE(box->getNoButton()->isVisible());
    EXPECT_FALSE(box->getAdPanel()->isVisible());
    frames(POP_IN_FRAMES);
    tapNode(box->getOkButton());
    EXPECT_EQ(env.countEffectPlays("effect_button"), 1);
    frames(POP_IN_FRAMES);
    EXPECT_EQ(countBoxes(), 0);
}

TEST_F(MenuTest, NoLayoutMeansNoBoxRatherThanOneNobodyCanAnswer)
{
    WindowsPathTbl::getInstance()->clearTbl();
    EXPECT_EQ(WindowsManager::getInstance()->showMsgBox("Go back to the start?", EMSG_BOX_YES_NO), nullptr);
    EXPECT_EQ(countBoxes(), 0);
    EXPECT_TRUE(env.logged("no layout"));
    tapNode(station->button);
    EXPECT_EQ(station->taps, 1);
}

TEST_F(MenuTest, LongTextsWrapInsideTheCard)
{
    MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox(
        "Would you like to play a little game with the kitten before the candles?", EMSG_BOX_OK);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->getText()->getString().find('\n'), std::string::npos);
    EXPECT_LT(box->getText()->getContentSize().width, box->getBox()->getContentSize().width);
    EXPECT_GE(box->getText()->getFontSize(), 28.0f);
}

// Where the card and its buttons sit, with and without a native ad, on a screen taller than the
// canvas (the vertical screen factor 1.5).
TEST_F(MenuTest, YesNoBoxMakesRoomForANativeAdOrFollowsTheScreen)
{
    struct Case {
        bool adLoaded;
        bool justPopped;
        bool nativeWithPop;
        bool withAd;
    };
    const float savedScaleH = DZ_SCALE_H;
    for (const Case& c : {Case{false, false, false, false}, Case{true, false, false, true},
                          Case{true, true, false, false}, Case{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.adLoaded << c.justPopped << c.nativeWithPop);
        env.hosts().unregisterAll();
        env.offer("isNativeLoaded", "()Z", engine::platform::HostValue(c.adLoaded));
        env.offer("isNativeWithPop", "()Z", engine::platform::HostValue(c.nativeWithPop));
        QorJni* jni = QorJni::getInstance();
        // The launch's one allowed pop-up comes before the cases right after it.
        if (c.justPopped && !jni->getPopAdShowStatus()) {
            ASSERT_TRUE(jni->CheckPopAdShow());
        }
        env.hostCalls.clear();
        DZ_SCALE_H = 1.5f;
        MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox("Play a little game first?", EMSG_BOX_YES_NO);
        DZ_SCALE_H = savedScaleH;
        ASSERT_NE(box, nullptr);
        const float yesHeight = box->getYesButton()->getContentSize().height;
        if (c.withAd) {
            // The card rises: its middle 0.42 of its height above the screen's middle; the ad
            // place overlaps its lower edge by 25, and the buttons sit just under the ad place.
            EXPECT_FLOAT_EQ(box->getBox()->getPositionX(), 320.0f);
            EXPECT_FLOAT_EQ(box->getBox()->getPositionY(), 480.0f + 380.0f * 0.42f);
            const float adY = 480.0f + 380.0f * 0.42f - 190.0f - 300.0f + 25.0f;
            EXPECT_FLOAT_EQ(box->getAdPanel()->getPositionY(), adY);
            EXPECT_FLOAT_EQ(box->getYesButton()->getPositionY(), adY - yesHeight * 0.5f + 5.0f);
            EXPECT_FLOAT_EQ(box->getNoButton()->getPositionY(), adY - yesHeight * 0.5f + 5.0f);
            EXPECT_LT(box->getYesButton()->getPositionY() + yesHeight * 0.5f, adY + 10.0f)
                << "the buttons stay off the ad";
            ASSERT_EQ(env.countHostCalls("showNativeAdWithRect"), 1);
            EXPECT_EQ(env.hostCalls.back().args, test_support::ints({40, static_cast<int>(adY + 10.0f), 560, 255, 0}));
        } else {
            EXPECT_FLOAT_EQ(box->getBox()->getPositionY(), 480.0f * 1.5f);
            EXPECT_FLOAT_EQ(box->getYesButton()->getPositionY(), 300.0f * 1.5f);
            EXPECT_FLOAT_EQ(box->getNoButton()->getPositionY(), 300.0f * 1.5f);
            EXPECT_FLOAT_EQ(box->getNoButton()->getPositionX(), 440.0f);
            EXPECT_EQ(env.countHostCalls("showNativeAdWithRect"), 0);
        }
        EXPECT_FALSE(box->getAdPanel()->isVisible());
        box->removeFromParentAndCleanup(true);
    }
    QorJni::getInstance()->ResetPopAdLimit();
}

TEST_F(MenuTest, ScreenshotOfAnOpenYesNoBox)
{
    // A cream kitchen wall behind the overlay, so the dimming shows.
    station->addChild(engine::LayerColor::create(engine::Color4B{0xFF, 0xF4, 0xE0, 255}), -1);
    SceneManager::getInstance()->setCurScene(SCENE_MANAGER_SHOW_SELECT_MATERIAL);
    WindowsManager::getInstance()->showWindow(EWINDOW_MENU);
    ASSERT_NE(WindowsManager::getInstance()->showMsgBox(MessageTbl::getInstance()->getStringByID(1), EMSG_BOX_YES_NO),
              nullptr);
    frames(POP_IN_FRAMES + 20);
    // The card's cream middle and the dimmed backdrop beside it.
    const engine::Color4B card = gl.pixelAt(320, 400);
    EXPECT_GT(card.r, 230);
    EXPECT_GT(card.g, 220);
    const engine::Color4B dimmed = gl.pixelAt(10, 10);
    EXPECT_LT(dimmed.r, 200);
    EXPECT_GT(dimmed.r, 60) << "dimmed, not blacked out";
    const std::filesystem::path out = std::filesystem::path(CAKESHOP_SOURCE_DIR) / "build" / "screenshots";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(
        gl.frameImage().saveToFile((out / "message_box_yes_no.png").string(), engine::render::Image::Format::PNG));
}

} // namespace
} // namespace menu_test
