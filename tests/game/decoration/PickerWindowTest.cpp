#include "game/data/CreamShellTbl.h"
#include "game/data/MessageTbl.h"
#include "game/data/Player.h"
#include "game/decoration/Decorative.h"
#include "game/decoration/DecorativeManager.h"
#include "game/decoration/SelectCakeMoldWindow.h"
#include "game/decoration/SelectCandleWindow.h"
#include "game/decoration/SelectSaucerWindow.h"
#include "game/decoration/SkHand.h"
#include "game/minigames/MiniGTools.h"
#include "game/shell/MessageBoxWindow.h"
#include "tests/game/cooking/CookingFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using cooking_test::CookingFixture;
using engine::TouchPhase;
using engine::Vec2;

// A picker shown by the scene sequence, played with one finger.
class PickerTest : public CookingFixture {
protected:
    void SetUp() override
    {
        CookingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        CreamShellTbl::getInstance()->loadTbl();
        MessageTbl::getInstance()->loadTbl();
        Player* player = Player::getInstance();
        player->setSelectCakeMoldTag(301);
        player->setSelectSaucerTag(901);
        player->setSelectCandleTag(1001);
    }

    // Shows the scene and answers its window. ASSERT cannot be used in a function that returns a
    // value, so a failure is only reported here and leaves root null; the callers then stop on
    // their own ASSERT for root.
    template <typename Window> Window* show(SCENE_MANAGER_SHOW_TYPE scene, EWINDOW_INDEX index)
    {
        SceneManager::getInstance()->showScene(scene);
        auto* window = dynamic_cast<Window*>(WindowsManager::getInstance()->findWindow(index));
        EXPECT_NE(window, nullptr);
        root = window != nullptr ? window->getMLayout() : nullptr;
        EXPECT_NE(root, nullptr);
        return window;
    }
    engine::ui::Widget* widget(const std::string& name) const
    {
        return engine::ui::Helper::seekWidgetByName(root, name);
    }
    // Answers the node's anchor point in world coordinates, the ones touches use. It is the centre
    // for a node anchored in its middle.
    static Vec2 centre(engine::Node* node) { return node->convertToWorldSpaceAR(Vec2{}); }

    // Presses at `from`, moves to `to` in ten moves a frame apart; the finger stays down.
    void slide(Vec2 from, Vec2 to)
    {
        touch(TouchPhase::Began, from);
        for (int step = 1; step <= 10; ++step) {
            // Dividing by a float keeps the fractions: from x 0 to x 100 the finger passes 10, 20
            // and so on up to 100. An integer division would hold it at the start until the last
            // step.
            touch(TouchPhase::Moved, from + (to - from) * (step / 10.0f));
            frames(1);
        }
    }
    // A complete drag. Use slide alone when something has to be checked while the finger is still
    // down.
    void drag(Vec2 from, Vec2 to)
    {
        slide(from, to);
        touch(TouchPhase::Ended, to);
    }
    // No frame passes between press and release, so a running animation cannot carry the node away
    // from under the finger.
    void tapAt(engine::Node* node)
    {
        touch(TouchPhase::Began, centre(node));
        touch(TouchPhase::Ended, centre(node));
    }
    // Answers the number of glows and not just whether there is one, so a second glow laid over
    // the first is noticed.
    int glows() const
    {
        int count = 0;
        for (engine::Node* child : widget("Button_Next")->getChildren()) {
            count += child->getTag() == PickerWindow::NEXT_GLOW_TAG ? 1 : 0;
        }
        return count;
    }
    // Goes with glows(): the sound and the glow start together when Next is lit, so after two
    // drops both must still be one.
    int sweeps() const { return env.countEffects(engine::audio::AudioOperation::Op::PLAY, "effect_sweeplight", true); }

    engine::ui::Widget* root = nullptr;
};

// ----- the mould picker -----

class MouldPickerTest : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        window = show<SelectCakeMoldWindow>(SCENE_MANAGER_SHOW_SELECT_CAKE_MOLD, EWINDOW_SELECT_CAKE_MOLD);
        ASSERT_NE(root, nullptr);
        // The picture at this place stays hidden until the first drop, but a hidden node still has
        // its position, so it can serve as the target.
        place = centre(widget("Image_Cake_Mold"));
    }
    // The name of the widget also decides which picture is dragged, which is what the test with
    // the missing picture makes use of.
    engine::ui::Widget* mould(int n) const { return widget("cm_mould_" + std::to_string(n) + ".png"); }
    void dropMould(int n)
    {
        drag(centre(mould(n)), place);
        seconds(0.5f);
    }

    SelectCakeMoldWindow* window = nullptr;
    Vec2 place;
};

TEST_F(MouldPickerTest, ADroppedMouldNamesEveryPictureOfItsCakeAndASecondDropLightsNextNoMore)
{
    EXPECT_EQ(window->getItems().size(), 9u);
    EXPECT_FALSE(widget("Image_Cake_Mold")->isVisible());
    // Two moulds in turn, neither of them the preset 301, so each round has to record new values:
    // tag 303 and the pictures with 3, then tag 306 and those with 6.
    for (int n : {3, 6}) {
        dropMould(n);
        const std::string k = std::to_string(n);
        Player* player = Player::getInstance();
        EXPECT_EQ(player->getSelectCakeMoldTag(), 300 + n);
        const std::vector<std::pair<std::string, std::string>> names = {
            {player->getSelectCakeMoldName(), "UI/CakeMold/item_mojv_" + k + ".png"},
            {player->getSelectCakeMoldShadowName(), "UI/CakeMold/item_mojv_" + k + "_sd.png"},
            {player->getSelectCakeBottonName(), "UI/CakeMold/ani_item_tangyi_dise_" + k + ".png"},
            {player->getSelectCakeTopName(), "UI/CakeMold/ani_item_tangyi_touming_" + k + ".png"},
            {player->getSelectCakePourName(), "UI/CakeMold/ani_item_muju_" + k + "_dao.png"},
            {player->getSelectCakeName(), "UI/CakeMold/ani_item_wancheng_" + k + ".png"},
            {player->getSelectCakeShadowName(), "UI/CakeMold/ani_item_wancheng_" + k + "_sd.png"},
        };
        // Comparing pair by pair makes a failure print the one name that is wrong.
        for (const auto& [recorded, expected] : names) {
            EXPECT_EQ(recorded, expected);
        }
        auto* shown = dynamic_cast<engine::ui::ImageView*>(widget("Image_Cake_Mold"));
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->getTextureName(), "UI/CakeMold/item_mojv_" + k + ".png");
        // The copy only serves the drag; once it has arrived, the picture on the bench takes its
        // place.
        EXPECT_FALSE(window->getDragCopy()->isVisible());
        EXPECT_TRUE(widget("Button_Next")->isVisible());
        EXPECT_TRUE(widget("Button_Return")->isVisible());
    }
    // Checked after both drops, so the second one must not have lit Next again.
    EXPECT_EQ(glows(), 1);
    EXPECT_EQ(sweeps(), 1);
}

TEST_F(MouldPickerTest, TheCopyGlidesInOnceEvenWhileTheFingerKeepsMoving)
{
    slide(centre(mould(2)), place);
    // The finger is still down here: reaching the place is enough to start the glide, without a
    // release.
    ASSERT_TRUE(window->isMoving());
    for (int step = 1; step <= 10; ++step) {
        // Leads the finger away from the place, from an offset of (-20, 30) to one of (-200, 300),
        // while the copy glides.
        touch(TouchPhase::Moved, place + Vec2{-20.0f * step, 30.0f * step});
        // A further move must not add another glide to the running one. None at all is fine too,
        // since the glide may end during these ten frames.
        EXPECT_LE(window->getDragCopy()->getNumberOfRunningActions(), 1u);
        frames(1);
    }
    touch(TouchPhase::Ended, place);
    seconds(0.5f);
    EXPECT_EQ(Player::getInstance()->getSelectCakeMoldTag(), 302);
    EXPECT_EQ(window->getDragCopy()->getPosition(), widget("Image_Cake_Mold")->getPosition());
}

TEST_F(MouldPickerTest, AMissedDropGlidesHomeAndTheLessonResumes)
{
    const Vec2 home = centre(mould(1));
    // A release 120 units below the mould is a miss, so the copy has to go back.
    drag(home, home + Vec2{0, -120});
    EXPECT_FALSE(widget("Button_Return")->isVisible());
    // Return is hidden while the copy travels and comes back when it is home, within 0.3 s.
    seconds(0.3f);
    EXPECT_FALSE(window->getDragCopy()->isVisible());
    EXPECT_EQ(window->getDragCopy()->getPosition(), home);
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    EXPECT_EQ(Player::getInstance()->getSelectCakeMoldTag(), 301);
    EXPECT_FALSE(widget("Button_Next")->isVisible());
    // The hand follows a little later than Return, within 0.4 s of the release in total.
    seconds(0.1f);
    EXPECT_TRUE(window->getHand()->isVisible());
}

TEST_F(MouldPickerTest, AMouldWithoutAPictureCannotBeDraggedAndTheOthersStillCan)
{
    // Renaming leaves this mould without a picture. After this mould(4) no longer finds it, so the
    // later lookup goes by the new name.
    mould(4)->setName("cm_mould_missing.png");
    drag(centre(mould(1)) + Vec2{0, -160}, place);
    seconds(0.5f);
    // The copy is made by the first drag of a mould that has a picture and is null until then, so
    // a test must have dragged one before it uses the copy.
    EXPECT_EQ(window->getDragCopy(), nullptr);
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    EXPECT_EQ(Player::getInstance()->getSelectCakeMoldTag(), 301);
    dropMould(5);
    EXPECT_EQ(Player::getInstance()->getSelectCakeMoldTag(), 305);
    // Once a copy exists, a mould without a picture hides it instead of dragging the last one.
    drag(centre(widget("cm_mould_missing.png")), place);
    seconds(0.5f);
    EXPECT_FALSE(window->getDragCopy()->isVisible());
    EXPECT_EQ(Player::getInstance()->getSelectCakeMoldTag(), 305);
}

// ----- the page-view pickers -----

class SaucerPickerTest : public PickerTest {
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        window = show<SelectSaucerWindow>(SCENE_MANAGER_SHOW_SELECT_SAUCER, EWINDOW_SELECT_SAUCER);
        ASSERT_NE(root, nullptr);
        // The pages slide in (1.6 s) and wait a second.
        seconds(2.7f);
    }
    engine::ui::Widget* item(int n) const { return widget("Item_Saucer_" + std::to_string(n)); }
    void turn(const char* arrow)
    {
        tapAt(widget(arrow));
        // Gives the page time to finish scrolling, so that the page number and the dots are
        // settled.
        seconds(0.7f);
    }
    // Answers the tag of the lit dot when exactly one is lit, and otherwise the negated number of
    // lit dots: two lit dots give -2, which matches no page.
    int litDot() const
    {
        int lit = -1;
        int count = 0;
        for (engine::ui::Widget* dot : window->getDots()) {
            if (dot->isVisible()) {
                lit = dot->getTag();
                ++count;
            }
        }
        return count == 1 ? lit : -count;
    }

    SelectSaucerWindow* window = nullptr;
};

TEST_F(SaucerPickerTest, TheArrowsStopAtTheLastAndFirstPagesWithOneDotLit)
{
    EXPECT_EQ(window->getPageView()->getPositionX(), 0.0f);
    EXPECT_EQ(window->getItems().size(), 9u);
    EXPECT_EQ(litDot(), 0);
    EXPECT_FALSE(widget("Button_Left")->isBright());
    // Pages count from 0 and the last is 2, so the third tap on the right arrow must leave the
    // page where it is.
    for (int expected : {1, 2, 2}) {
        turn("Button_Right");
        EXPECT_EQ(window->getCurrentPage(), expected);
        EXPECT_EQ(litDot(), expected);
    }
    EXPECT_FALSE(widget("Button_Right")->isTouchEnabled());
    EXPECT_TRUE(widget("Button_Left")->isTouchEnabled());
    // The same at the other end: from page 2 the third tap to the left has to stay on page 0.
    for (int expected : {1, 0, 0}) {
        turn("Button_Left");
        EXPECT_EQ(window->getCurrentPage(), expected);
        EXPECT_EQ(litDot(), expected);
    }
    EXPECT_FALSE(widget("Button_Left")->isTouchEnabled());
}

TEST_F(SaucerPickerTest, ADropShowsAndRecordsTheSaucerAndASecondDropLightsNextNoMore)
{
    const Vec2 bench = centre(window->getBenchImage());
    for (int n : {2, 3}) {
        // Read before the drag, to show afterwards that the saucer is back in its old place and
        // fully opaque, ready to be picked again.
        const Vec2 home = item(n)->getPosition();
        drag(centre(item(n)), bench);
        // A drop here takes longer to settle than one in the mould picker, which waits only 0.5 s.
        seconds(1.1f);
        EXPECT_EQ(Player::getInstance()->getSelectSaucerTag(), 900 + n);
        const std::string file = "UI/Saucer/ani_item_tuopan_" + std::to_string(n) + ".png";
        EXPECT_EQ(Player::getInstance()->getSelectSaucerName(), file);
        EXPECT_EQ(window->getBenchImage()->getTextureName(), file);
        EXPECT_EQ(item(n)->getPosition(), home);
        EXPECT_EQ(item(n)->getOpacity(), 255);
    }
    EXPECT_EQ(glows(), 1);
    EXPECT_EQ(sweeps(), 1);
}

TEST_F(SaucerPickerTest, AReleaseWithoutADropRestartsTheHandOnlyOnTheFirstPage)
{
    SkHand* hand = window->getHand();
    // 60 units down does not reach the bench, so this counts as a release without a drop.
    drag(centre(item(1)), centre(item(1)) + Vec2{0, -60});
    seconds(0.2f);
    EXPECT_TRUE(hand->isVisible());
    turn("Button_Right");
    drag(centre(item(5)), centre(item(5)) + Vec2{0, -60});
    // Longer than the 0.2 s after which the hand was back on the first page, so it is not merely
    // late here.
    seconds(0.3f);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(Player::getInstance()->getSelectSaucerTag(), 901);
}

class CandlePickerTest : public PickerTest {
protected:
    // Opens the picker for a given cake shape. The tests call this instead of a SetUp, because the
    // mould tag must be set before the window is shown: the candle's place depends on it.
    void start(int mouldTag)
    {
        Player::getInstance()->setSelectCakeMoldTag(mouldTag);
        window = show<SelectCandleWindow>(SCENE_MANAGER_SHOW_SELECT_CANDLE, EWINDOW_SELECT_CANDLE);
        ASSERT_NE(root, nullptr);
        seconds(2.7f);
    }
    void dropCandle(int n)
    {
        // Releases 80 units above the cake's anchor and not at the candle's own place, which
        // changes with the shape, so one target serves each mould used here.
        drag(centre(widget("Item_Candle_" + std::to_string(n))), centre(widget("Image_Cake")) + Vec2{0, 80});
        seconds(1.1f);
    }
    // Answers the open message box among the children of the scene, or null. A box that is closed
    // but still a child is passed over by isOpen.
    MessageBoxWindow* question() const
    {
        MessageBoxWindow* found = nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* box = dynamic_cast<MessageBoxWindow*>(child); box != nullptr && box->isOpen()) {
                found = box;
            }
        }
        return found;
    }

    SelectCandleWindow* window = nullptr;
};

TEST_F(CandlePickerTest, TheCandleStandsWhereTheCakeShapePutsItAndIsRecorded)
{
    start(306);
    engine::ui::ImageView* bench = window->getBenchImage();
    EXPECT_FALSE(bench->isVisible());
    // The place is a fixed point plus the offset of the shape: an offset of (10, 20) would put the
    // candle at (330, 306).
    EXPECT_EQ(bench->getPosition(), (Vec2{320, 286} + CreamShellTbl::getInstance()->getCandlePosByCreamShellTag(306)));
    dropCandle(2);
    EXPECT_TRUE(bench->isVisible());
    EXPECT_EQ(bench->getTextureName(), "UI/Candle/ani_item_lazhu_2.png");
    EXPECT_EQ(Player::getInstance()->getSelectCandleTag(), 1002);
    EXPECT_EQ(Player::getInstance()->getSelectCandleName(), "UI/Candle/ani_item_lazhu_2.png");
    EXPECT_TRUE(widget("Button_Next")->isVisible());
}

TEST_F(CandlePickerTest, TheCakeKeepsItsColouredCoatUnderItsPieces)
{
    auto record = [](EDECORATIVE_TYPE type, const std::string& picture, Vec2 at, int colour) {
        DecorativeInfo* info = DecorativeInfo::create();
        info->setDecorativeType(type);
        info->setImgName(picture);
        info->setPos(at);
        info->setfScale(1.0f);
        info->setnColorTag(colour);
        return info;
    };
    Player* player = Player::getInstance();
    player->updateDecInfo({record(EDECORATIVE_TYPE_CREAM_SHELL, "ignored.png", Vec2{110, 86}, 403),
                           record(EDECORATIVE_TYPE_FRUIT, "UI/Fruit/ani_item_fruit_1_1.png", Vec2{60, 120}, 0)});
    start(301);
    engine::ui::Widget* cake = widget("Image_Cake");
    ASSERT_EQ(cake->getChildren().size(), 2u);
    auto* coat = dynamic_cast<Decorative*>(cake->getChildren()[0]);
    ASSERT_NE(coat, nullptr) << "the coat is a cream piece, not the plain cake bottom";
    EXPECT_EQ(coat->getColorTag(), 403);
    EXPECT_EQ(coat->getImgDec()->getColor(), (engine::Color3B{234, 122, 81})) << "the third cream colour";
    EXPECT_EQ(coat->getLocalZOrder(), 0);
    EXPECT_EQ(coat->getPosition(), (Vec2{110, 86}));
    EXPECT_EQ(cake->getChildren()[1]->getLocalZOrder(), 1);
    EXPECT_TRUE(DecorativeManager::getInstance()->getVecDec().empty()) << "shown, never recorded again";
    player->updateDecInfo({});
}

TEST_F(CandlePickerTest, TheBackKeyClosesTheQuestionAndNextAsksAgainThenNoGoesToThePhoto)
{
    start(301);
    dropCandle(1);
    engine::ui::Widget* next = widget("Button_Next");
    tapAt(next);
    ASSERT_NE(question(), nullptr);
    // Next is switched off while the question is open, so another tap cannot ask it twice.
    EXPECT_FALSE(next->isTouchEnabled());
    events().dispatchKey(engine::KeyCode::BACK, true);
    events().dispatchKey(engine::KeyCode::BACK, false);
    seconds(0.5f);
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(next->isTouchEnabled());
    // The key was used up by the question; otherwise it would have left the candle scene as well.
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_CANDLE);

    tapAt(next);
    MessageBoxWindow* box = question();
    ASSERT_NE(box, nullptr);
    // Lets the box finish opening before one of its buttons is tapped.
    seconds(0.4f);
    tapAt(box->getNoButton());
    seconds(1.2f);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_PHOTO);
}

TEST_F(CandlePickerTest, YesTakesTheMiniGameTripAndItsEndGoesOnToThePhoto)
{
    start(301);
    dropCandle(3);
    tapAt(widget("Button_Next"));
    MessageBoxWindow* box = question();
    ASSERT_NE(box, nullptr);
    seconds(0.4f);
    tapAt(box->getYesButton());
    seconds(1.5f);
    EXPECT_TRUE(MiniGTools::getInstance()->isVisiting());
    EXPECT_TRUE(Player::getInstance()->getMiniFlag());
    // The trip does not change the current scene of the sequence, which still reads as the candle
    // picker until the trip ends.
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_CANDLE);

    // Ends the trip directly, without playing the mini game, and the wait covers the way back to
    // the photo scene.
    MiniGTools::getInstance()->returnGameMainScene(2);
    seconds(3.0f);
    EXPECT_FALSE(MiniGTools::getInstance()->isVisiting());
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_PHOTO);
    EXPECT_FALSE(Player::getInstance()->getMiniFlag());
}

} // namespace
