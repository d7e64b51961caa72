#include "game/decoration/EatWindow.h"

#include "game/decoration/SkGirl.h"
#include "game/decoration/SkHand.h"
#include "tests/game/decoration/ServingFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using decoration_test::ServingFixture;
using engine::Vec2;

// The eating table shown by the scene sequence (scene 12) with the plain test cake, played with
// taps on the cake.
class EatWindowTest : public ServingFixture {
protected:
    void SetUp() override
    {
        ServingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        window = show<EatWindow>(SCENE_MANAGER_SHOW_EAT, EWINDOW_EAT);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getBoard(), nullptr);
    }
    engine::ui::Widget* widget(const char* name) const { return widgetOf(window, name); }
    Vec2 cakeCentre() const { return widget("Image_Cake")->getPosition(); }
    SkGirl* girl() const { return window->getGirl(); }
    bool waitFor(const std::function<bool()>& done, float limit)
    {
        for (int frame = 0; frame < static_cast<int>(limit / FRAME) && !done(); ++frame) {
            frames(1);
        }
        return done();
    }
    // Taps the cake to make the girl blow, and waits until the countdown runs.
    void startChallenge()
    {
        tap(cakeCentre());
        ASSERT_EQ(girl()->getCurAniType(), ESKGIRL_ANI_YAWN);
        ASSERT_TRUE(waitFor([this] { return window->isScheduled(EatWindow::COUNTDOWN_KEY); }, 5.0f));
    }
    // Bites over the whole cake, a grid of taps 24 units apart, a row a frame.
    void eatEverything()
    {
        const engine::Rect cake = widget("Image_Cake")->getBoundingBox();
        for (float y = cake.getMinY(); y <= cake.getMaxY(); y += 24.0f) {
            for (float x = cake.getMinX(); x <= cake.getMaxX(); x += 24.0f) {
                tap(Vec2{x, y});
            }
            frames(1);
        }
    }
    std::string numberShown() const
    {
        auto* number = dynamic_cast<engine::ui::ImageView*>(widget("Image_Number"));
        return number != nullptr ? number->getTextureName() : "";
    }

    EatWindow* window = nullptr;
};

TEST_F(EatWindowTest, ATapMakesTheGirlBlowTheCandleOutThenReadyAndGoStartTheClock)
{
    for (const char* name :
         {"bg", "Button_Return", "Button_Refresh", "Image_Tips", "Image_Number", "Image_Rotate", "Image_Number_Back",
          "LoadingBar", "Panel_draw_sth", "Image_Candle", "Image_Saucer", "Image_Cake"}) {
        EXPECT_NE(widget(name), nullptr) << name;
    }
    EXPECT_FALSE(widget("Image_Cake")->isVisible()) << "the cake is in the board";
    EXPECT_EQ(girl()->getCurAniType(), ESKGIRL_ANI_DROOL_ONCE);
    EXPECT_EQ(widget("Image_Candle")->getChildren().size(), 1u) << "the flame";

    tap(cakeCentre());
    EXPECT_EQ(girl()->getCurAniType(), ESKGIRL_ANI_YAWN);
    ASSERT_TRUE(waitFor([this] { return widget("Image_Candle")->getChildren().empty(); }, 3.0f)) << "blown out";
    ASSERT_TRUE(waitFor([this] { return window->isPlaying(); }, 3.0f));
    EXPECT_TRUE(widget("Image_Tips")->isVisible());
    EXPECT_FALSE(widget("Button_Return")->isVisible());
    EXPECT_EQ(env.countEffectPlays("effect_ready"), 1);
    // The two waits split the introduction: "go" has sounded after 0.65 s, and the tips are gone
    // and the clock runs after 1.25 s in total.
    seconds(0.65f);
    EXPECT_EQ(env.countEffectPlays("effect_go"), 1);
    // A win needs the remaining points to be at or below the goal, so a positive goal lets a few
    // crumbs of cake stay uneaten.
    EXPECT_GT(window->getGoal(), 0);
    seconds(0.6f);
    EXPECT_FALSE(widget("Image_Tips")->isVisible());
    EXPECT_TRUE(widget("Image_Number_Back")->isVisible());
    EXPECT_TRUE(window->isScheduled(EatWindow::COUNTDOWN_KEY));
    EXPECT_EQ(numberShown(), "shijianbiao9.png");
}

// Untapped, the hand taps on the cake: after five seconds while the girl waits, and after two
// once the clock runs without a bite. A tap on the cake sends it away.
TEST_F(EatWindowTest, LeftUntappedTheHandTapsOnTheCake)
{
    SkHand* hand = window->getHand();
    ASSERT_NE(hand, nullptr);
    const Vec2 cake = hand->getParent()->convertToNodeSpace(widget("Image_Cake")->convertToWorldSpaceAR(Vec2{}));
    auto tapsOnTheCakeAfter = [this, hand, &cake](float delay) {
        seconds(delay - 0.1f);
        EXPECT_FALSE(hand->isVisible()) << delay;
        seconds(0.2f);
        EXPECT_TRUE(hand->isVisible()) << delay;
        EXPECT_EQ(hand->getPosition(), cake) << delay;
        EXPECT_EQ(hand->getSkHandAni()->getCurrentAnimationName(), "dianji") << delay;
    };
    tapsOnTheCakeAfter(EatWindow::FIRST_TAP_HINT_DELAY);
    startChallenge();
    EXPECT_FALSE(hand->isVisible());
    tapsOnTheCakeAfter(EatWindow::FIRST_BITE_HINT_DELAY);
    tap(cakeCentre());
    EXPECT_FALSE(hand->isVisible());
    seconds(EatWindow::FIRST_BITE_HINT_DELAY + 0.5f);
    EXPECT_FALSE(hand->isVisible());
}

TEST_F(EatWindowTest, WithoutABiteTheClockCountsDownTenSecondsAndTheChallengeIsLost)
{
    startChallenge();
    // Starts with the picture already on show; the loop adds a picture only when it changes, so
    // one that stays for many frames is recorded once.
    std::vector<std::string> shown{numberShown()};
    // At 60 frames a second this allows eleven seconds, one more than the clock needs.
    for (int frame = 0; frame < 11 * 60 && window->isPlaying(); ++frame) {
        frames(1);
        if (numberShown() != shown.back()) {
            shown.push_back(numberShown());
        }
    }
    std::vector<std::string> expected;
    for (int digit = 9; digit >= 0; --digit) {
        expected.push_back("shijianbiao" + std::to_string(digit) + ".png");
    }
    EXPECT_EQ(shown, expected);
    // Ten pictures, 9 down to 0, have nine changes between them, which agrees with the nine
    // sounds.
    EXPECT_EQ(env.countEffectPlays("effect_countdown"), 9);
    EXPECT_FALSE(window->isPlaying());
    EXPECT_EQ(env.countEffectPlays("effect_lose"), 1);
    EXPECT_EQ(girl()->getCurAniType(), ESKGIRL_ANI_PITIFUL);
    EXPECT_TRUE(widget("Button_Refresh")->isVisible());
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    EXPECT_FALSE(window->getWellDoneAni()->isVisible());
}

TEST_F(EatWindowTest, EatingTheCakeUpIsWonAtTheNextTickWithCrumbsForEveryBite)
{
    startChallenge();
    tap(cakeCentre());
    EXPECT_EQ(girl()->getCurAniType(), ESKGIRL_ANI_EAT);
    EXPECT_NE(window->getMLayout()->getChildByTag(EatWindow::CRUMBS_TAG), nullptr);
    eatEverything();
    int crumbs = 0;
    for (engine::Node* child : window->getMLayout()->getChildren()) {
        // Counting by tag shows leftovers that getChildByTag would hide, since that call answers a
        // single child.
        crumbs += child->getTag() == EatWindow::CRUMBS_TAG ? 1 : 0;
    }
    EXPECT_EQ(crumbs, 1) << "each bite replaces the crumbs before";
    // The end is decided by the clock's tick and not by the bite, so the wait is a little longer
    // than one second.
    ASSERT_TRUE(waitFor([this] { return !window->isPlaying(); }, 1.2f)) << "ends at the next tick";
    EXPECT_LE(window->getRemaining(), window->getGoal());
    EXPECT_TRUE(window->getWellDoneAni()->isVisible());
    EXPECT_EQ(girl()->getCurAniType(), ESKGIRL_ANI_HAPPY);
    EXPECT_EQ(env.countEffectPlays("effect_lose"), 0);
    // After the cheer the child may eat a new cake or go back.
    ASSERT_TRUE(waitFor([this] { return widget("Button_Return")->isVisible(); }, 6.0f));
    EXPECT_TRUE(widget("Button_Refresh")->isVisible());
    tapWidget(window, "Button_Return");
    EXPECT_EQ(currentScene(), SCENE_MANAGER_SHOW_PHOTO);
}

TEST_F(EatWindowTest, BitesInTheLastSecondCount)
{
    startChallenge();
    // With less than 0.9 s left only the final tick is still to come, so a win here shows that
    // this tick looks at the cake before it calls the challenge lost.
    ASSERT_TRUE(waitFor([this] { return window->getTimeLeft() < 0.9f; }, 10.5f));
    eatEverything();
    ASSERT_TRUE(waitFor([this] { return !window->isPlaying(); }, 1.0f));
    EXPECT_TRUE(window->getWellDoneAni()->isVisible());
    EXPECT_EQ(girl()->getCurAniType(), ESKGIRL_ANI_HAPPY);
}

TEST_F(EatWindowTest, RefreshMakesTheCakeWholeAndLightsTheCandleForANewChallenge)
{
    const Vec2 candleHome = widget("Image_Candle")->getPosition();
    startChallenge();
    EXPECT_NE(widget("Image_Candle")->getPosition(), candleHome) << "put aside when blown out";
    eatEverything();
    ASSERT_TRUE(waitFor([this] { return !window->isPlaying(); }, 1.2f));
    // The points left over are the yardstick for the whole cake: with 40 left, more than 400 must
    // be back after the refresh.
    const int eaten = window->gettOpacityIsNotEqualZeroPointCount();
    tapWidget(window, "Button_Refresh");
    EXPECT_GT(window->gettOpacityIsNotEqualZeroPointCount(), eaten * 10);
    EXPECT_FALSE(window->getWellDoneAni()->isVisible());
    // Refresh starts the blowing by itself, so no tap on the cake is needed before the wait for
    // the countdown.
    EXPECT_EQ(girl()->getCurAniType(), ESKGIRL_ANI_YAWN);
    EXPECT_EQ(widget("Image_Candle")->getPosition(), candleHome);
    EXPECT_EQ(widget("Image_Candle")->getChildren().size(), 1u) << "lit again";
    ASSERT_TRUE(waitFor([this] { return window->isScheduled(EatWindow::COUNTDOWN_KEY); }, 5.0f));
}

TEST_F(EatWindowTest, ReturnAndTheBackKeyLeadBackToThePhotoOnlyWhileReturnIsShown)
{
    startChallenge();
    pressBack();
    EXPECT_EQ(currentScene(), SCENE_MANAGER_SHOW_EAT) << "Return is hidden during the challenge";
    // Nobody bites, so the clock runs out and the lost challenge brings Return back for the second
    // press.
    ASSERT_TRUE(waitFor([this] { return !window->isPlaying(); }, 11.0f));
    pressBack();
    EXPECT_EQ(currentScene(), SCENE_MANAGER_SHOW_PHOTO);
}

TEST_F(EatWindowTest, ReturnLeadsBackToThePhoto)
{
    tapWidget(window, "Button_Return");
    EXPECT_EQ(currentScene(), SCENE_MANAGER_SHOW_PHOTO);
}

// A cake whose picture is missing leaves nothing to eat.
class EatWithoutCakeTest : public EatWindowTest {
protected:
    void SetUp() override
    {
        ServingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        Player::getInstance()->setSelectCakeName("UI/NoSuchCake.png");
        window = show<EatWindow>(SCENE_MANAGER_SHOW_EAT, EWINDOW_EAT);
        ASSERT_NE(window, nullptr);
    }
};

TEST_F(EatWithoutCakeTest, ACakeWithNothingToEatIsNotAnInstantWin)
{
    startChallenge();
    // A cake eaten up ends the challenge within 1.2 s, so two seconds are enough to show that an
    // empty one does not.
    seconds(2.0f);
    EXPECT_TRUE(window->isPlaying()) << "a tick with nothing left does not end it";
    ASSERT_TRUE(waitFor([this] { return !window->isPlaying(); }, 9.0f));
    EXPECT_FALSE(window->getWellDoneAni()->isVisible());
    EXPECT_EQ(girl()->getCurAniType(), ESKGIRL_ANI_PITIFUL);
}

TEST_F(EatWindowTest, APlateWithOnlyAFaintRimLeftLooksEatenAndIsWon)
{
    // A cake whose outer part is only a faint rim, as the soft edges of a picture or of bites leave.
    Player::getInstance()->setSelectCakeName("UI/TestCakeFaintRim.png");
    window = show<EatWindow>(SCENE_MANAGER_SHOW_EAT, EWINDOW_EAT);
    ASSERT_NE(window, nullptr);
    startChallenge();
    // Bites over the opaque middle (120 x 90 around the cake's centre) only.
    const Vec2 centre = cakeCentre();
    for (float y = centre.y - 45.0f; y <= centre.y + 45.0f; y += 15.0f) {
        for (float x = centre.x - 60.0f; x <= centre.x + 60.0f; x += 15.0f) {
            tap(Vec2{x, y});
        }
        frames(1);
    }
    ASSERT_TRUE(waitFor([this] { return !window->isPlaying(); }, 1.2f)) << "ends at the next tick";
    EXPECT_LE(window->getRemaining(), window->getGoal());
    EXPECT_TRUE(window->getWellDoneAni()->isVisible());
    EXPECT_EQ(girl()->getCurAniType(), ESKGIRL_ANI_HAPPY);
}

} // namespace
