#include "game/cooking/StirWindow.h"

#include "game/cooking/Blender.h"
#include "game/cooking/Stirrer.h"
#include "game/data/Player.h"
#include "game/decoration/SkHand.h"
#include "game/shell/WindowsManager.h"
#include "tests/game/cooking/CookingFixture.h"
#include "tests/support/DeviceMetrics.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using cooking_test::CookingFixture;
using engine::TouchPhase;
using engine::Vec2;
using Op = engine::audio::AudioOperation::Op;

const Vec2 WHISK_HOME{215, 160};
const Vec2 MIXER_START{560, 150};
// The drop zone over the bowl: (140, 330), 360 x 160.
constexpr float STIR_LEFT = 160.0f;
// The zone's right edge is 140 + 360 = 500. A stirring tool's x stops 20 units inside it, at 480,
// and likewise at 160 on the left.
constexpr float STIR_RIGHT = 480.0f;
// The lowest y a tool reaches while it stirs; the mixer is held 35 units higher than the whisk.
constexpr float WHISK_LOWEST = 420.0f;
constexpr float MIXER_LOWEST = 455.0f;

// The station shown by the scene sequence (scene 5) after a strawberry was cut, played with one
// finger.
class StirWindowTest : public CookingFixture {
protected:
    void SetUp() override
    {
        CookingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        showStation();
    }

    void showStation()
    {
        // The fruit is recorded before the scene is shown, since the station's falling pieces and
        // batter are expected to be those of the strawberry.
        Player::getInstance()->refreshFruitInfoByIndex(EFRUIT_TYPE_STRAWBERRY);
        SceneManager::getInstance()->showScene(SCENE_MANAGER_SHOW_STIR);
        window = dynamic_cast<StirWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_STIR));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getMLayout(), nullptr);
        frames(1);
    }
    void waitForTools()
    {
        // With five pieces the last one lands at 3.9 s and the fruit then takes about 0.5 s to
        // appear, so 6 s leaves room to spare.
        ASSERT_TRUE(waitFor([this] { return window->isTouchListening(); }, 6.0f));
    }

    engine::ui::Widget* widget(const std::string& name) const
    {
        return engine::ui::Helper::seekWidgetByName(window->getMLayout(), name);
    }
    // Moves the finger through the points, a frame each.
    void moveThrough(std::initializer_list<Vec2> points)
    {
        for (Vec2 point : points) {
            // The last point is kept, so that stroke and lift go on from where the finger really
            // is.
            finger = point;
            touch(TouchPhase::Moved, point);
            frames(1);
        }
    }
    // Picks the whisk up at home and lowers it into the batter from above.
    void whiskIntoBowl()
    {
        finger = WHISK_HOME;
        touch(TouchPhase::Began, finger);
        ASSERT_EQ(window->getCurrentTool(), window->getStirrer());
        // The finger rises beside the bowl, crosses over at y 650 and comes down to 460, which is
        // inside the zone's height of 330 to 490.
        moveThrough({{215, 650}, {320, 650}, {320, 540}, {320, 500}, {320, 460}});
        ASSERT_TRUE(window->isStirring());
    }
    // Picks the resting whisk up where it lies in the bowl.
    void takeWhiskInBowl()
    {
        // A resting whisk lies where it was let go and not at its home, so the touch point is read
        // from the tool.
        finger = window->getStirrer()->getPosition();
        touch(TouchPhase::Began, finger);
        ASSERT_EQ(window->getCurrentTool(), window->getStirrer());
    }
    // Moves the held tool to and fro a little every frame for `duration` seconds.
    void stroke(float duration)
    {
        for (int frame = 0; frame < static_cast<int>(duration / FRAME + 0.5f); ++frame) {
            // Ten steps of 4 units to the right and ten back bring the finger to its start after
            // 20 frames and never more than 40 units away. From x 320 that stays between the
            // sides, while a move in every frame keeps the whisk from counting as still.
            finger = finger + Vec2{frame % 20 < 10 ? 4.0f : -4.0f, 0.0f};
            touch(TouchPhase::Moved, finger);
            frames(1);
        }
    }
    void lift() { touch(TouchPhase::Ended, finger); }
    void mixerIntoBowl()
    {
        finger = MIXER_START;
        touch(TouchPhase::Began, finger);
        ASSERT_EQ(window->getCurrentTool(), window->getBlender());
        moveThrough({{520, 250}, {450, 350}, {380, 430}, {330, 480}});
        ASSERT_TRUE(window->isStirring());
    }
    int stirSounds(const char* stem) const { return env.countEffects(Op::PLAY, stem, true); }

    StirWindow* window = nullptr;
    Vec2 finger;
};

TEST_F(StirWindowTest, ThePiecesFallInThenTheFruitShowsOnTheBatterAndTheToolsWake)
{
    ASSERT_NE(window->getStirrer(), nullptr);
    ASSERT_NE(window->getBlender(), nullptr);
    EXPECT_EQ(window->getStirrer()->getPosition(), WHISK_HOME);
    EXPECT_EQ(window->getBlender()->getPosition(), MIXER_START);
    // The mixer's home is 20 units above the place it starts from, so after its first use it
    // stands at y 170 and not at 150.
    EXPECT_EQ(window->getBlender()->getInitPos(), (MIXER_START + Vec2{0, 20}));
    ASSERT_EQ(window->getFallingPieces().size(), 5u);
    for (engine::ui::ImageView* piece : window->getFallingPieces()) {
        EXPECT_EQ(piece->getTextureName(), "UI/Fruit/ani_caomei.png");
    }
    // Touches during the show reach nobody.
    touch(TouchPhase::Began, WHISK_HOME);
    touch(TouchPhase::Ended, WHISK_HOME);
    EXPECT_EQ(window->getCurrentTool(), nullptr);

    // The first piece waits 1 s, shows in 0.2 s and falls for 0.7 s; each next one 0.5 s later.
    seconds(1.85f);
    EXPECT_EQ(env.countEffectPlays("effect_fruitfallin"), 0);
    seconds(0.1f);
    EXPECT_EQ(env.countEffectPlays("effect_fruitfallin"), 1);
    // This reaches about 3.45 s. The pieces that land at 1.9, 2.4, 2.9 and 3.4 s have sounded, and
    // the fifth is due at 3.9 s.
    seconds(1.5f);
    EXPECT_EQ(env.countEffectPlays("effect_fruitfallin"), 4);
    EXPECT_FALSE(window->isTouchListening());
    auto* fruit = dynamic_cast<engine::ui::ImageView*>(widget("Image_Friut"));
    EXPECT_EQ(fruit->getTextureName(), "UI/Fruit/ani_caomei_1.png");
    waitForTools();
    EXPECT_EQ(fruit->getOpacity(), 255);
    EXPECT_EQ(env.countEffectPlays("effect_fruitfallin"), 5);
    seconds(0.5f);
    EXPECT_TRUE(window->getHand()->isVisible());
}

TEST_F(StirWindowTest, TheMixerHeldStillInTheBowlStirsSixSecondsThenWellDoneAndOKLeadOn)
{
    waitForTools();
    mixerIntoBowl();
    Blender* mixer = window->getBlender();
    // While one tool is in use the other takes no touch.
    EXPECT_FALSE(window->getStirrer()->getTouchEnable());
    EXPECT_EQ(stirSounds("effect_automaticmixerworking"), 1);
    EXPECT_NE(mixer->getChildByTag(StirWindow::MIXER_SPRAY_TAG), nullptr);
    EXPECT_EQ(window->getBatter()->getCurrentAnimationName(), "caomei");
    EXPECT_FALSE(widget("Image_StirSomething")->isVisible());

    // The finger does not move at all here, yet the time runs down: 5.8 s is just short of the six
    // seconds and 0.2 s more uses them up.
    seconds(5.8f);
    EXPECT_TRUE(window->isStirring());
    EXPECT_FALSE(window->isReturning());
    seconds(0.2f);
    EXPECT_TRUE(window->isReturning());
    EXPECT_FLOAT_EQ(window->getStirTimeLeft(), 0.0f);
    EXPECT_EQ(mixer->getChildByTag(StirWindow::MIXER_SPRAY_TAG), nullptr);
    EXPECT_GE(env.countEffectStops(), 1);
    lift();
    ASSERT_TRUE(waitFor([this] { return window->isFinished(); }, 1.0f));
    EXPECT_EQ(mixer->getPosition(), mixer->getInitPos());
    // Finishing and the praise are separate steps: the sound follows about half a second after the
    // tool has come home, and the button only later.
    EXPECT_EQ(env.countEffectPlays("item_welldone"), 0);
    seconds(0.55f);
    EXPECT_EQ(env.countEffectPlays("item_welldone"), 1);
    ASSERT_TRUE(waitFor([this] { return widget("Button_OK")->isVisible(); }, 4.0f));
    tap(widget("Button_OK")->convertToWorldSpaceAR(Vec2{}));
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_CAKE_MOLD);
}

TEST_F(StirWindowTest, TheWhiskHeldStillStopsTheSoundAndTheCountMovingOnResumesTheBatterOnly)
{
    waitForTools();
    whiskIntoBowl();
    EXPECT_EQ(stirSounds("effect_handbeatermix"), 1);
    stroke(1.0f);
    const float left = window->getStirTimeLeft();
    EXPECT_NEAR(left, 5.0f, 0.1f);
    const int stops = env.countEffectStops();
    seconds(1.0f);
    // The count runs on for the few steps a late frame could hold, then waits.
    EXPECT_NEAR(window->getStirTimeLeft(), left - StirWindow::STILL_STEPS * FRAME, FRAME);
    const float still = window->getStirTimeLeft();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(window->getStirTimeLeft(), still);
    EXPECT_TRUE(window->getBatter()->isAnimationPaused());
    EXPECT_EQ(env.countEffectStops(), stops + 1);
    stroke(1.0f);
    EXPECT_FALSE(window->getBatter()->isAnimationPaused());
    EXPECT_NEAR(window->getStirTimeLeft(), left - 1.0f, 0.1f);
    EXPECT_EQ(stirSounds("effect_handbeatermix"), 1);
}

TEST_F(StirWindowTest, AWhiskMovedOnlyEveryOtherStepStirsAtFullSpeed)
{
    waitForTools();
    whiskIntoBowl();
    const float left = window->getStirTimeLeft();
    // Frames drawn late: two game steps for each move of the finger.
    for (int move = 0; move < 30; ++move) {
        finger = finger + Vec2{move % 10 < 5 ? 4.0f : -4.0f, 0.0f};
        touch(TouchPhase::Moved, finger);
        frames(2);
    }
    EXPECT_NEAR(window->getStirTimeLeft(), left - 1.0f, 2 * FRAME);
    EXPECT_FALSE(window->getBatter()->isAnimationPaused());
}

TEST_F(StirWindowTest, SixSecondsOfStirringInAllWithRestsInTheBowlFinishTheStation)
{
    waitForTools();
    whiskIntoBowl();
    stroke(2.0f);
    lift();
    // Resting in the bowl: the hand circles, the count waits.
    const float left = window->getStirTimeLeft();
    // Two seconds of rest stay below the five after which a whisk left in the bowl goes home.
    seconds(2.0f);
    EXPECT_FLOAT_EQ(window->getStirTimeLeft(), left);
    EXPECT_TRUE(window->getHand()->isVisible());
    EXPECT_EQ(window->getHand()->getSkHandAni()->getCurrentAnimationName(), "huaquan");
    EXPECT_FALSE(window->isReturning());
    for (int round = 0; round < 2; ++round) {
        takeWhiskInBowl();
        stroke(0.2f);
        EXPECT_TRUE(window->isStirring());
        // The strokes add up to 2.0 + 2.0 + 1.8 = 5.8 s, so the station is not done after the
        // loop. The 0.3 s that follow take the total past six.
        stroke(round == 0 ? 1.8f : 1.6f);
        EXPECT_FALSE(window->isFinished());
        // The whisk is let go only after the first round; after the second it stays in hand for
        // the final stroke.
        if (round == 0) {
            lift();
        }
    }
    EXPECT_FALSE(window->isReturning());
    stroke(0.3f);
    EXPECT_TRUE(window->isReturning());
    lift();
    // One start for entering the bowl and one for each of the two times the resting whisk is taken
    // up again.
    EXPECT_EQ(stirSounds("effect_handbeatermix"), 3);
    ASSERT_TRUE(waitFor([this] { return window->isFinished(); }, 1.5f));
    EXPECT_EQ(window->getStirrer()->getPosition(), WHISK_HOME);
    EXPECT_FALSE(window->getStirrer()->getTouchEnable());
    EXPECT_FALSE(window->getBlender()->getTouchEnable());
}

TEST_F(StirWindowTest, TheWhiskLeftInTheBowlGoesHomeAfterFiveSecondsAndTheHandShowsTheWayAgain)
{
    waitForTools();
    whiskIntoBowl();
    stroke(0.5f);
    lift();
    const float left = window->getStirTimeLeft();
    // 4.9 s is just within the five seconds of rest allowed, and the next 0.2 s passes them.
    seconds(4.9f);
    EXPECT_FALSE(window->isReturning());
    seconds(0.2f);
    EXPECT_TRUE(window->isReturning());
    ASSERT_TRUE(waitFor([this] { return !window->isReturning(); }, 1.0f));
    EXPECT_EQ(window->getStirrer()->getPosition(), WHISK_HOME);
    // Going home without finishing keeps the time already stirred, so the player carries on from
    // there.
    EXPECT_FLOAT_EQ(window->getStirTimeLeft(), left);
    EXPECT_TRUE(window->getStirrer()->getTouchEnable());
    EXPECT_TRUE(window->getBlender()->getTouchEnable());
    seconds(0.5f);
    EXPECT_TRUE(window->getHand()->isVisible());
    EXPECT_FALSE(window->isFinished());
}

TEST_F(StirWindowTest, WhileStirringTheToolsStayInsideTheBowlAndTheWhiskSplashesAtTheSides)
{
    waitForTools();
    whiskIntoBowl();
    engine::Node* bowl = widget("Image_bowl_back");
    Stirrer* whisk = window->getStirrer();
    // The finger goes to x 600, beyond the bowl, while the whisk stops at 480 and splashes on that
    // side only. The move to x 100 does the same on the left, at 160.
    moveThrough({{600, 460}});
    EXPECT_EQ(whisk->getPositionX(), STIR_RIGHT);
    EXPECT_NE(bowl->getChildByTag(StirWindow::RIGHT_SPLASH_TAG), nullptr);
    EXPECT_EQ(bowl->getChildByTag(StirWindow::LEFT_SPLASH_TAG), nullptr);
    moveThrough({{100, 460}});
    EXPECT_EQ(whisk->getPositionX(), STIR_LEFT);
    EXPECT_NE(bowl->getChildByTag(StirWindow::LEFT_SPLASH_TAG), nullptr);
    moveThrough({{100, 300}});
    EXPECT_EQ(whisk->getPositionY(), WHISK_LOWEST);
    EXPECT_TRUE(window->isStirring());
}

TEST_F(StirWindowTest, TheWhiskDraggedStraightUpFollowsTheFingerIntoTheBowlAndItsStrokesCount)
{
    waitForTools();
    finger = WHISK_HOME;
    touch(TouchPhase::Began, finger);
    Stirrer* whisk = window->getStirrer();
    const Vec2 grip = whisk->getPosition() - finger;
    // Up through the bowl's side into the batter, where it stirs from its lowest height up.
    for (float y = WHISK_HOME.y + 10.0f; y <= WHISK_LOWEST + 40.0f; y += 10.0f) {
        moveThrough({{WHISK_HOME.x, y}});
        ASSERT_EQ(whisk->getPosition(), finger + grip) << "the finger at height " << y;
        ASSERT_EQ(window->isStirring(), whisk->getPositionY() >= WHISK_LOWEST) << "the finger at height " << y;
    }
    const float before = window->getStirTimeLeft();
    stroke(1.0f);
    EXPECT_EQ(whisk->getPosition(), finger + grip);
    EXPECT_NEAR(before - window->getStirTimeLeft(), 1.0f, 0.1f) << "every stroke counts";
}

TEST_F(StirWindowTest, WhileStirringTheMixerStaysHigherInTheBowlAndMakesNoSplash)
{
    waitForTools();
    mixerIntoBowl();
    // The finger is below the lowest point and then also beyond the right side, so both limits
    // apply at once and the mixer ends at (480, 455).
    moveThrough({{330, 200}, {700, 200}});
    EXPECT_EQ(window->getBlender()->getPosition(), Vec2(STIR_RIGHT, MIXER_LOWEST));
    EXPECT_EQ(widget("Image_bowl_back")->getChildByTag(StirWindow::RIGHT_SPLASH_TAG), nullptr);
}

TEST_F(StirWindowTest, LeavingTheBowlAndComingBackRestartsTheSoundAndTheMixersSpray)
{
    waitForTools();
    mixerIntoBowl();
    Blender* mixer = window->getBlender();
    // Sides and bottom hold a stirring tool back, so the way out of the bowl is upwards.
    moveThrough({{330, 900}});
    EXPECT_FALSE(window->isStirring());
    EXPECT_EQ(mixer->getChildByTag(StirWindow::MIXER_SPRAY_TAG), nullptr);
    EXPECT_TRUE(window->getBatter()->isAnimationPaused());
    const float left = window->getStirTimeLeft();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(window->getStirTimeLeft(), left);
    moveThrough({{330, 600}, {330, 480}});
    EXPECT_TRUE(window->isStirring());
    EXPECT_NE(mixer->getChildByTag(StirWindow::MIXER_SPRAY_TAG), nullptr);
    EXPECT_EQ(stirSounds("effect_automaticmixerworking"), 2);
    // Unlike the whisk, the mixer does not rest in the bowl: letting it go sends it home at once.
    lift();
    EXPECT_TRUE(window->isReturning());
}

// The station on a 640 x 960 screen and on a tall phone.
TEST_F(StirWindowTest, TheButtonsSitAtTheTopAndTheToolsRestInsideTheScreenAtEveryHeight)
{
    auto expectLaidOut = [this](const char* screen) {
        const float top = DZ_DEFAULT_H;
        for (const char* name : {"Button_Return", "Button_Next"}) {
            const engine::Rect button = widget(name)->getBoundingBox();
            EXPECT_GE(button.getMinY(), top - 130.0f) << screen << ": " << name << " stays at the top";
            EXPECT_LE(button.getMaxY(), top) << screen << ": " << name;
        }
        EXPECT_LE(widget("Button_Return")->getBoundingBox().getMinX(), 40.0f) << screen << ": Return on the left";
        for (SkCookingTools* tool :
             {static_cast<SkCookingTools*>(window->getStirrer()), static_cast<SkCookingTools*>(window->getBlender())}) {
            engine::skeleton::SkeletonAnimation* skeleton = tool->getSkCookingToolAni();
            const engine::Rect local = skeleton->getSkeletonBoundingBox();
            const Vec2 low = skeleton->convertToWorldSpace(local.origin);
            const Vec2 high = skeleton->convertToWorldSpace(local.origin + Vec2{local.size.width, local.size.height});
            EXPECT_GE(low.x, 0.0f) << screen << ": a tool at rest is seen whole";
            EXPECT_LE(high.x, DZ_DEFAULT_W) << screen << ": a tool at rest is seen whole";
            EXPECT_GE(low.y, 12.0f) << screen << ": a tool at rest stands clear of the bottom";
        }
    };
    waitForTools();
    expectLaidOut("640x960");
    const game_test::PhoneMetrics phone;
    showStation();
    waitForTools();
    expectLaidOut("1080x1920");
}

TEST_F(StirWindowTest, ReturnLeadsBackToTheFruitCutting)
{
    waitForTools();
    tap(widget("Button_Return")->convertToWorldSpaceAR(Vec2{}));
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_CUT_FRUIT);
    frames(2);
}

TEST_F(StirWindowTest, TheBackKeyWhileStirringLeadsBackAndStopsTheToolsSound)
{
    waitForTools();
    mixerIntoBowl();
    const int stops = env.countEffectStops();
    events().dispatchKey(engine::KeyCode::BACK, true);
    events().dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_CUT_FRUIT);
    // Exactly one stop is expected, although the window is left in the middle of stirring and the
    // key is both pressed and released.
    EXPECT_EQ(env.countEffectStops(), stops + 1);
    frames(2);
}

TEST_F(StirWindowTest, TheStationFinishesOnceWhateverAsksTheToolHomeAfterwards)
{
    waitForTools();
    whiskIntoBowl();
    // 6.1 s is just over the six seconds, so the whisk is already on its way home when it is let
    // go.
    stroke(6.1f);
    ASSERT_TRUE(window->isReturning());
    lift();
    // The idle countdown running out, or anything else asking the tool home, changes nothing now.
    window->cutDownIdleTime(10.0f);
    window->moveToolToInitPos();
    ASSERT_TRUE(waitFor([this] { return window->isFinished(); }, 1.5f));
    window->moveToolToInitPos();
    // The praise comes about half a second after the finish, so four seconds would also bring out
    // a second one if the station had finished twice.
    seconds(4.0f);
    EXPECT_EQ(env.countEffectPlays("item_welldone"), 1);
    EXPECT_EQ(window->getStirrer()->getPosition(), WHISK_HOME);
    for (const char* timer : {StirWindow::STIR_TIMER, StirWindow::MOVE_WATCH, StirWindow::IDLE_TIMER}) {
        EXPECT_FALSE(window->isScheduled(timer)) << timer;
    }
    // A finished station takes no tool.
    touch(TouchPhase::Began, WHISK_HOME);
    touch(TouchPhase::Ended, WHISK_HOME);
    EXPECT_FALSE(window->isStirring());
}

// Layouts with fewer falling pieces than the show has: only what the station needs.
std::string layoutWithPieces(int count)
{
    std::string pieces;
    for (int index = 0; index < count; ++index) {
        // The comma goes in front of each piece but the first, so that a count of 0 leaves an
        // empty and still valid list.
        pieces += std::string(index > 0 ? "," : "") + R"({"type": "ImageView", "name": "Piece", "position": [0, 0]})";
    }
    // The names are those the station looks up. The whisk has to stand at WHISK_HOME, because the
    // test touches it there, and the collision panel repeats the drop zone given above.
    return R"({"type": "Layout", "name": "Panel_Root", "size": [640, 960], "children": [
      {"type": "ImageView", "name": "Image_bowl_back", "image": "frame:st_bowl_back.png", "position": [320, 430],
       "children": [{"type": "ImageView", "name": "Image_Friut", "position": [195, 40]}]},
      {"type": "Layout", "name": "Panel_Collision", "position": [140, 330], "size": [360, 160]},
      {"type": "ImageView", "name": "ani_item_jiaobanshao.png", "position": [215, 140]},
      {"type": "ImageView", "name": "ani_item_jiaobanqi.png", "position": [570, 170]},
      {"type": "Layout", "name": "Panel_Fruit", "position": [320, 700], "children": [)" +
           pieces + "]}]}";
}

class StirWindowFewPiecesTest : public StirWindowTest {
protected:
    // Left empty so that the base class does not show the station over the default layout;
    // expectToolsAwakeAfter does the whole set-up with its own.
    void SetUp() override {}

    // Builds the station over a layout with `count` pieces; the tools must wake after `awakeBy`
    // seconds (the last piece's fall, then the fruit's fade) and not before.
    void expectToolsAwakeAfter(int count, float awakeBy)
    {
        // The layout must be written before the fixture starts on this folder and the station is
        // shown, or the pieces would not be the ones asked for.
        env.folder.write("content/UI/StirWindow.json", layoutWithPieces(count));
        setUpWith({env.folder / "content"});
        if (IsSkipped()) {
            return;
        }
        showStation();
        EXPECT_EQ(window->getFallingPieces().size(), static_cast<std::size_t>(count));
        // Checked 0.1 s before and 0.1 s after the expected moment, so waking too early fails as
        // well as waking too late.
        seconds(awakeBy - 0.1f);
        EXPECT_FALSE(window->isTouchListening());
        seconds(0.2f);
        EXPECT_TRUE(window->isTouchListening());
        EXPECT_EQ(env.countEffectPlays("effect_fruitfallin"), count);
        touch(TouchPhase::Began, WHISK_HOME);
        EXPECT_EQ(window->getCurrentTool(), window->getStirrer());
        touch(TouchPhase::Ended, WHISK_HOME);
    }
};

TEST_F(StirWindowFewPiecesTest, TwoPiecesFallAndTheFruitShowsAfterTheSecond)
{
    // The first piece lands at 1.0 + 0.2 + 0.7 = 1.9 s, the second at 2.4 s, and the fruit's fade
    // of 0.5 s ends at 2.9 s.
    expectToolsAwakeAfter(2, 2.9f);
}

TEST_F(StirWindowFewPiecesTest, WithoutPiecesTheFruitShowsAtOnce)
{
    // With nothing to wait for, only the fade of 0.5 s remains.
    expectToolsAwakeAfter(0, 0.5f);
}

} // namespace
