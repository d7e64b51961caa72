#include "game/cooking/CutFriut.h"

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

// The board's middle, where a fruit lands and lies, in world units at 640x960.
const Vec2 BOARD{320, 310};
// The page view's glide in, and the second before the fruits wake up.
constexpr float OPENING_SECONDS = 2.7f;

// The station shown by the scene sequence (scene 4), played with one finger.
class CutFriutTest : public CookingFixture {
protected:
    void SetUp() override
    {
        CookingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        showStation();
    }

    // Kept apart from SetUp so that a derived fixture can change the content folders first and
    // then show the station. A failed ASSERT here leaves only this function, but it is fatal, so
    // the test body is not run.
    void showStation()
    {
        // The player is a singleton that outlives a test, so a fruit recorded earlier is wiped
        // here. The tests that expect EFRUIT_TYPE_NONE after a refused drag rely on it.
        Player::getInstance()->setFruitInfo(FruitInfo{});
        SceneManager::getInstance()->showScene(SCENE_MANAGER_SHOW_CUT_FRUIT);
        window = dynamic_cast<CutFriut*>(WindowsManager::getInstance()->findWindow(EWINDOW_CUT_FRUIT));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getMLayout(), nullptr);
        frames(1);
    }

    // Searches the window's whole layout by name, so the caller need not know which page or panel
    // holds the widget. The result is used without a null check in most places, so the name must
    // exist in the layout.
    engine::ui::Widget* widget(const std::string& name) const
    {
        return engine::ui::Helper::seekWidgetByName(window->getMLayout(), name);
    }
    static Vec2 worldOf(engine::Node* node) { return node->convertToWorldSpaceAR(Vec2{}); }

    // Touches `node`, slides the finger to `to` in 30 frames and lifts it there.
    void drag(engine::Node* node, Vec2 to)
    {
        // The start is read once, before the touch. The node may follow the finger afterwards, and
        // a start read later would bend the path.
        const Vec2 from = worldOf(node);
        // No frame runs between the press and the first move or after the lift, so a drag takes
        // exactly 30 frames, half a second. Checks placed right after it see the state that the
        // release itself left.
        touch(TouchPhase::Began, from);
        slide(from, to, 30);
        touch(TouchPhase::Ended, to);
    }
    // Drags the fruit onto the board and waits until its pieces lie there, ready for the knife.
    void dropFruit(int type)
    {
        drag(widget("Fruit_" + std::to_string(type)), BOARD);
        // Both conditions are needed: the window must have finished landing the fruit, and the
        // knife must take touches, or the cut that follows would be ignored.
        ASSERT_TRUE(waitFor([this] { return !window->isBusy() && window->getKnife()->isTouchEnabled(); }, 2.0f));
    }
    // Drags the knife onto a line and waits until the cut is over and the knife is back.
    void cut(const char* line)
    {
        drag(window->getKnife(), worldOf(widget(line)));
        // The window must already be busy when the finger lifts. Without this check a cut that
        // never began would pass the wait below at once, since an idle window is not busy.
        ASSERT_TRUE(window->isBusy()) << line;
        ASSERT_TRUE(waitFor([this] { return !window->isBusy(); }, 4.0f)) << line;
    }
    void tapWidget(const char* name) { tap(worldOf(widget(name))); }
    bool waitForScene(int scene, float limit)
    {
        // The parameter hides the fixture's `scene` pointer, and the lambda captures the number,
        // not the node.
        return waitFor([scene] { return SceneManager::getInstance()->getCurScene() == scene; }, limit);
    }

    // Turns `rightTaps` pages, drops the fruit of `type` on the board and checks what the child sees.
    void chooseFruitOnPage(int rightTaps, int type)
    {
        seconds(OPENING_SECONDS);
        for (int turn = 0; turn < rightTaps; ++turn) {
            tapWidget("Button_Right");
            // Lets one page turn finish before the next tap: 0.8 s is 48 frames.
            seconds(0.8f);
        }
        EXPECT_EQ(window->getCurrentPage(), rightTaps);
        // Dots are named from 1 while pages count from 0, so page 2 must show Image_Dot_3 and hide
        // the others.
        for (int dot = 0; dot < CutFriut::PAGE_COUNT; ++dot) {
            EXPECT_EQ(widget("Image_Dot_" + std::to_string(dot + 1))->isVisible(), dot == rightTaps) << dot;
        }
        engine::ui::Widget* fruit = widget("Fruit_" + std::to_string(type));
        // Remembered before the drag, because the fruit itself travels to the board and must be
        // back at this very position afterwards.
        const Vec2 shelf = fruit->getPosition();
        // The sound is counted before and after, so plays from earlier in the test do not matter
        // and the drop must add exactly one.
        const int takes = env.countEffectPlays("effect_takeprops");
        dropFruit(type);
        EXPECT_EQ(env.countEffectPlays("effect_takeprops"), takes + 1);
        const FruitInfo* record = Player::getInstance()->getFruitInfo();
        EXPECT_EQ(record->getFruitType(), type);
        // Back on its shelf, and the board shows the record's pieces stacked into the whole fruit.
        EXPECT_EQ(fruit->getPosition(), shelf);
        EXPECT_EQ(fruit->getOpacity(), 255);
        auto* left = dynamic_cast<engine::ui::ImageView*>(widget("Image_Fruit_Left"));
        auto* middle = dynamic_cast<engine::ui::ImageView*>(widget("Image_Fruit_Middle"));
        auto* right = dynamic_cast<engine::ui::ImageView*>(widget("Image_Fruit_Right"));
        EXPECT_EQ(left->getTextureName(), record->getFruitLeftImgName());
        EXPECT_EQ(middle->getTextureName(), record->getFruitMiddleImgName());
        EXPECT_EQ(right->getTextureName(), record->getFruitRightImgName());
        // All three pieces must share one position. Until a cut pushes them apart, they look like
        // a single fruit.
        for (engine::ui::ImageView* piece : {left, middle, right}) {
            EXPECT_TRUE(piece->isVisible());
            EXPECT_EQ(piece->getPosition(), middle->getPosition());
        }
        // The whole-fruit picture stays transparent while the three pieces stand in for it,
        // otherwise the fruit would be drawn twice.
        EXPECT_EQ(widget("Image_Fruit")->getOpacity(), 0);
        EXPECT_FALSE(window->getHand()->isVisible());
    }

    // Drops a cherry and cuts the line `first`, then `second`.
    void cutBothLines(const std::string& first, const std::string& second)
    {
        seconds(OPENING_SECONDS);
        dropFruit(EFRUIT_TYPE_CHERRY);
        engine::ui::Widget* knife = window->getKnife();
        // The knife's resting place is taken after the fruit has landed and before the first cut.
        // The cut must bring the knife back here, unrotated.
        const Vec2 home = knife->getPosition();
        cut(first.c_str());
        // The line's name decides which flag, piece and turning direction to expect, so one body
        // serves both orders.
        const bool leftFirst = first == "Image_Line_Left";
        EXPECT_EQ(window->isLeftCut(), leftFirst);
        EXPECT_EQ(window->isRightCut(), !leftFirst);
        EXPECT_EQ(knife->getPosition(), home);
        EXPECT_FLOAT_EQ(knife->getRotation(), 0.0f);
        EXPECT_EQ(env.countEffects(engine::audio::AudioOperation::Op::PLAY, "effect_cutfruit", true), 1);
        // The cut-off piece may still be turning when the window stops being busy, so 18 more
        // frames pass before its final angle is read.
        seconds(0.3f);
        engine::ui::Widget* cutOff = widget(leftFirst ? "Image_Fruit_Left" : "Image_Fruit_Right");
        // The pieces tilt away from each other: -24 degrees for the left one, 24 for the right.
        EXPECT_FLOAT_EQ(cutOff->getRotation(), leftFirst ? -24.0f : 24.0f);
        // One cut alone must not leave the station.
        EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_CUT_FRUIT);

        cut(second.c_str());
        EXPECT_TRUE(window->isLeftCut() && window->isRightCut());
        EXPECT_EQ(env.countEffects(engine::audio::AudioOperation::Op::PLAY, "effect_cutfruit", true), 2);
        EXPECT_EQ(env.countEffectPlays("effect_great"), 1);
        // After the second cut the knife and the fruits are switched off at once, so the child
        // cannot start another drag while the station waits to move on.
        EXPECT_FALSE(knife->isTouchEnabled());
        EXPECT_FALSE(widget("Fruit_1")->isTouchEnabled());
        EXPECT_TRUE(waitForScene(SCENE_MANAGER_SHOW_STIR, 5.0f));
    }

    CutFriut* window = nullptr;
};

// Checks the opening in three stages: gliding with the controls off, arrived but still asleep, and
// awake with the hand showing the drag.
TEST_F(CutFriutTest, ThePagesGlideInThenTheHandShowsTheDragFromTheFirstFruit)
{
    engine::ui::Widget* pages = widget("PageView");
    // A frame has already run in showStation, so the glide may have begun. The check leaves 25
    // units of room.
    EXPECT_NEAR(pages->getPositionX(), CutFriut::PAGE_VIEW_START_X, 25.0f);
    EXPECT_FALSE(widget("Fruit_1")->isTouchEnabled());
    EXPECT_FALSE(widget("Button_Right")->isTouchEnabled());
    EXPECT_FALSE(widget("Button_Left")->isBright());
    EXPECT_FALSE(widget("Button_Next")->isVisible());
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    seconds(1.6f);
    EXPECT_NEAR(pages->getPositionX(), 0.0f, 1.0f);
    // Arrived, but asleep for a second more: a fruit dragged now stays on its shelf.
    drag(widget("Fruit_1"), BOARD);
    EXPECT_EQ(Player::getInstance()->getFruitInfo()->getFruitType(), EFRUIT_TYPE_NONE);
    // The drag above used 30 frames, or 0.5 s, which is subtracted here. 1.6 + 0.5 + 0.6 s brings
    // the clock to the full 2.7 s.
    seconds(OPENING_SECONDS - 1.6f - 0.5f);
    EXPECT_TRUE(widget("Fruit_1")->isTouchEnabled());
    EXPECT_TRUE(widget("Button_Right")->isTouchEnabled());
    // The left arrow stays off even when the station is awake, because the first page has nothing
    // before it.
    EXPECT_FALSE(widget("Button_Left")->isTouchEnabled());
    SkHand* hand = window->getHand();
    EXPECT_TRUE(hand->isVisible());
    EXPECT_NEAR(hand->getPositionX(), 162.0f, 1.0f);
    // A second later the hand must have moved right and be below 740, which is the way from the
    // first fruit towards the board.
    seconds(1.0f);
    EXPECT_GT(hand->getPositionX(), 162.0f);
    EXPECT_LT(hand->getPositionY(), 740.0f);
}

TEST_F(CutFriutTest, TheCherryOfTheFirstPageIsRecordedAndLiesOnTheBoardInThreePieces)
{
    chooseFruitOnPage(0, EFRUIT_TYPE_CHERRY);
}

TEST_F(CutFriutTest, TheMangoOfTheThirdPageIsRecordedAndLiesOnTheBoardInThreePieces)
{
    chooseFruitOnPage(2, EFRUIT_TYPE_MANGO);
}

TEST_F(CutFriutTest, TheArrowsStopAtTheFirstAndLastPageAndEndTheDragLesson)
{
    seconds(OPENING_SECONDS);
    // A tap on the left arrow at the first page turns nothing, and so it must not count as the
    // child having learned to drag.
    tapWidget("Button_Left");
    seconds(0.8f);
    EXPECT_EQ(window->getCurrentPage(), 0);
    EXPECT_FALSE(window->getHand()->getReminderMoveComplete());
    // Three taps for only two possible turns: the third comes on the last page and must leave it
    // there.
    for (int turn = 0; turn < 3; ++turn) {
        tapWidget("Button_Right");
        seconds(0.8f);
    }
    EXPECT_EQ(window->getCurrentPage(), CutFriut::PAGE_COUNT - 1);
    EXPECT_FALSE(widget("Button_Right")->isBright());
    EXPECT_TRUE(widget("Button_Left")->isBright());
    EXPECT_TRUE(window->getHand()->getReminderMoveComplete());
    EXPECT_FALSE(window->getHand()->isVisible());
    tapWidget("Button_Left");
    seconds(0.8f);
    EXPECT_EQ(window->getCurrentPage(), 1);
    // The page number alone does not prove the scroll. Fruit_5 must really stand at x 320, the
    // middle of the 640-wide screen.
    EXPECT_NEAR(worldOf(widget("Fruit_5")).x, 320.0f, 1.0f);
}

// The hand's lesson comes back after a failed drag, but only while no fruit has landed. The same
// missed drag is made before and after a landing to show the difference.
TEST_F(CutFriutTest, AFruitReleasedOffTheBoardGoesBackAndTheHandShowsAgainUntilOneHasLanded)
{
    seconds(OPENING_SECONDS);
    engine::ui::Widget* fruit = widget("Fruit_2");
    const Vec2 shelf = fruit->getPosition();
    // A point 250 units above the board's middle, far enough off for the release to be a miss.
    drag(fruit, Vec2{320, 560});
    EXPECT_FALSE(window->getHand()->isVisible());
    seconds(0.5f);
    EXPECT_EQ(fruit->getPosition(), shelf);
    EXPECT_EQ(Player::getInstance()->getFruitInfo()->getFruitType(), EFRUIT_TYPE_NONE);
    EXPECT_TRUE(window->getHand()->isVisible());

    dropFruit(EFRUIT_TYPE_CHERRY);
    drag(fruit, Vec2{320, 560});
    seconds(0.5f);
    EXPECT_EQ(fruit->getPosition(), shelf);
    EXPECT_FALSE(window->getHand()->isVisible());
}

// The drag ends exactly on a cutting line, so only the lack of a fruit on the board can keep the
// knife from cutting.
TEST_F(CutFriutTest, TheKnifeDoesNothingBeforeAFruitHasLanded)
{
    seconds(OPENING_SECONDS);
    engine::ui::Widget* knife = window->getKnife();
    const Vec2 home = knife->getPosition();
    drag(knife, worldOf(widget("Image_Line_Left")));
    seconds(0.5f);
    EXPECT_EQ(knife->getPosition(), home);
    EXPECT_FALSE(window->isLeftCut());
    EXPECT_FALSE(window->isBusy());
    EXPECT_EQ(env.countEffectPlays("effect_cutfruit"), 0);
}

// The knife left alone on a fruit ready to cut: after five seconds the hand shows it onto the
// line still to cut, until the knife is taken.
TEST_F(CutFriutTest, AKnifeLeftAloneIsShownOntoItsLineByTheHand)
{
    seconds(OPENING_SECONDS);
    dropFruit(EFRUIT_TYPE_CHERRY);
    SkHand* hand = window->getHand();
    auto showsKnifeOnto = [this, hand](const char* line) {
        seconds(CutFriut::KNIFE_HINT_DELAY - 0.2f);
        EXPECT_FALSE(hand->isVisible()) << line;
        seconds(0.3f);
        ASSERT_TRUE(hand->isVisible()) << line;
        EXPECT_EQ(hand->getPosition(), worldOf(window->getKnife())) << line;
        ASSERT_TRUE(waitFor([hand] { return hand->getSkHandAni()->getCurrentAnimationName() == "taiqilai"; }, 3.0f));
        EXPECT_EQ(hand->getPosition(), worldOf(widget(line))) << line;
    };
    showsKnifeOnto("Image_Line_Left");
    cut("Image_Line_Left");
    EXPECT_FALSE(hand->isVisible());
    showsKnifeOnto("Image_Line_Right");
    touch(TouchPhase::Began, worldOf(window->getKnife()));
    EXPECT_FALSE(hand->isVisible());
    touch(TouchPhase::Ended, worldOf(window->getKnife()));
}

TEST_F(CutFriutTest, CuttingLeftThenRightPushesThePiecesAsideAndLeadsToTheStirring)
{
    cutBothLines("Image_Line_Left", "Image_Line_Right");
}

TEST_F(CutFriutTest, CuttingRightThenLeftLeadsToTheStirringAsWell)
{
    cutBothLines("Image_Line_Right", "Image_Line_Left");
}

// A new fruit must clear the earlier cut. If the left flag survived, the right cut on the pear
// would wrongly finish the station.
TEST_F(CutFriutTest, ANewFruitAfterOneCutNeedsBothCutsAgain)
{
    seconds(OPENING_SECONDS);
    dropFruit(EFRUIT_TYPE_CHERRY);
    cut("Image_Line_Left");
    seconds(0.3f);
    dropFruit(EFRUIT_TYPE_PEAR);
    EXPECT_EQ(Player::getInstance()->getFruitInfo()->getFruitType(), EFRUIT_TYPE_PEAR);
    EXPECT_FALSE(window->isLeftCut());
    EXPECT_FLOAT_EQ(widget("Image_Fruit_Left")->getRotation(), 0.0f);
    EXPECT_EQ(widget("Image_Fruit_Left")->getPosition(), widget("Image_Fruit_Middle")->getPosition());
    cut("Image_Line_Right");
    // Three seconds give a wrongly started scene change time to show itself before the scene is
    // checked.
    seconds(3.0f);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_CUT_FRUIT);
    EXPECT_EQ(env.countEffectPlays("effect_great"), 0);
    cut("Image_Line_Left");
    EXPECT_EQ(env.countEffectPlays("effect_great"), 1);
}

TEST_F(CutFriutTest, ReturnLeadsBackToTheIngredientStation)
{
    seconds(OPENING_SECONDS);
    tapWidget("Button_Return");
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_MATERIAL);
    // Runs two frames after the change, so work put off to the next frames happens while the test
    // is still in progress.
    frames(2);
}

TEST_F(CutFriutTest, ReturnTakesTheTapOverTheRaisedShelvesOfATallPhone)
{
    const game_test::PhoneMetrics phone;
    showStation();
    seconds(OPENING_SECONDS);
    tapWidget("Button_Return");
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_MATERIAL);
    frames(2);
}

TEST_F(CutFriutTest, TheBackKeyLeadsBackToTheIngredientStationOnce)
{
    seconds(OPENING_SECONDS);
    events().dispatchKey(engine::KeyCode::BACK, true);
    events().dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_MATERIAL);
    // Read before further frames run, straight after the key: Return must already be off so that a
    // tap cannot ask for the same change again.
    EXPECT_FALSE(widget("Button_Return")->isTouchEnabled());
    frames(2);
}

// A page whose second fruit carries a tag that names no fruit (110: type 10).
constexpr const char* STRAY_TAG_LAYOUT = R"({
  "type": "Layout", "name": "Panel_Root", "size": [640, 960], "children": [
    {"type": "PageView", "name": "PageView", "position": [0, 600], "size": [640, 260], "clipping": false, "zOrder": 1,
     "pages": [{"type": "Layout", "name": "Panel_Page_1", "size": [640, 260], "children": [
       {"type": "ImageView", "name": "Fruit_1", "tag": 101, "image": "UI/Fruit/ani_item_fruit_1_1.png", "position": [180, 130]},
       {"type": "ImageView", "name": "Fruit_10", "tag": 110, "image": "UI/Fruit/ani_item_fruit_2_1.png", "position": [320, 130]}
     ]}]},
    {"type": "Layout", "name": "Panel_Select_Fruit", "position": [120, 150], "size": [400, 300], "children": [
      {"type": "ImageView", "name": "Image_Fruit", "position": [200, 160]},
      {"type": "ImageView", "name": "Image_Knife", "image": "frame:ui_item_dao_1.png", "position": [200, -50]}
    ]}
  ]})";

// Calls setUpWith itself instead of the parent's SetUp, so the station is shown once, with the
// replaced layout.
class CutFriutStrayTagTest : public CutFriutTest {
protected:
    void SetUp() override
    {
        // The layout must be written before the window is built. Its folder is searched ahead of
        // Resources, so this file is found in place of the game's own.
        env.folder.write("content/UI/CutFruit.json", STRAY_TAG_LAYOUT);
        setUpWith({env.folder / "content"});
        if (IsSkipped()) {
            return;
        }
        showStation();
    }
};

TEST_F(CutFriutStrayTagTest, AFruitWhoseTagNamesNoFruitIsNotTakenAndRecordsNothing)
{
    seconds(OPENING_SECONDS);
    // A real fruit is recorded first, so that a stray fruit which cleared or overwrote the record
    // would be noticed.
    Player::getInstance()->refreshFruitInfoByIndex(EFRUIT_TYPE_BANANA);
    // Copied by value, since the pointer leads to the live record and comparing that with itself
    // would prove nothing.
    const FruitInfo before = *Player::getInstance()->getFruitInfo();
    engine::ui::Widget* stray = widget("Fruit_10");
    const Vec2 shelf = stray->getPosition();
    drag(stray, BOARD);
    EXPECT_FALSE(window->isBusy());
    seconds(0.6f);
    EXPECT_EQ(stray->getPosition(), shelf);
    const FruitInfo* after = Player::getInstance()->getFruitInfo();
    EXPECT_EQ(after->getFruitType(), before.getFruitType());
    EXPECT_EQ(after->getFruitImgName(), before.getFruitImgName());
    // The fruit beside it still lands.
    dropFruit(EFRUIT_TYPE_BLUEBERRY);
    EXPECT_EQ(Player::getInstance()->getFruitInfo()->getFruitType(), EFRUIT_TYPE_BLUEBERRY);
}

} // namespace
