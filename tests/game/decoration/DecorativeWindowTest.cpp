#include "game/decoration/DecorativeWindow.h"

#include "engine/render/render.h"
#include "game/data/CreamShellTbl.h"
#include "game/decoration/DecorativeManager.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "tests/game/decoration/DecorationFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using decoration_test::DecorationFixture;
using engine::TouchPhase;
using engine::Vec2;

const std::string STRAWBERRY = "UI/Decorative/dec_fruit_1.png";

// The station shown by the scene sequence (scene 9) on the default mould, played with one finger.
// Only the first four items of a list are in view until the arrows scroll it.
class DecorativeWindowTest : public DecorationFixture {
protected:
    void SetUp() override
    {
        DecorationFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        CreamShellTbl::getInstance()->loadTbl();
        WindowsPathTbl::getInstance()->loadTbl();
        open();
    }

    void open()
    {
        SceneManager::getInstance()->showScene(SCENE_MANAGER_SHOW_DECORATIVE);
        // The cast gives null both when no window is found and when it is of another class; the
        // ASSERT below stops on either.
        window = dynamic_cast<DecorativeWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_DECORATIVE));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getMLayout(), nullptr);
        ASSERT_NE(window->getCakeImage(), nullptr);
        frames(1);
    }
    engine::ui::Widget* widget(const std::string& name) const
    {
        // Searches the layout's whole tree, so an item is found even when its list is not the one
        // on show. An unknown name gives null.
        return engine::ui::Helper::seekWidgetByName(window->getMLayout(), name);
    }
    static Vec2 centre(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        // The middle of the content box in the node's own space, converted to world space, so it
        // holds whatever the node's anchor, scale or parents are.
        return node->convertToWorldSpace(Vec2{size.width / 2.0f, size.height / 2.0f});
    }
    void tapWidget(const std::string& name)
    {
        engine::ui::Widget* target = widget(name);
        ASSERT_NE(target, nullptr) << name;
        // The press lands at a world point and not on the widget directly, so the target has to be
        // in view and uncovered.
        tap(centre(target));
        frames(1);
    }
    // Opens the list by its tab and touches the item, as a child picks a piece.
    void pick(const char* tab, const std::string& item)
    {
        tapWidget(tab);
        // tapWidget() has run a frame since the tab was pressed, so the item's position is read
        // after its list has opened.
        tapWidget(item);
    }
    Vec2 cakeCentre() const { return centre(window->getCakeImage()); }
    // Returns a copy of the list, which stays as it was when pieces come or go. The pointers in it
    // keep nothing alive.
    static std::vector<Decorative*> pieces() { return DecorativeManager::getInstance()->getVecDec(); }
    int kindCount(EDECORATIVE_TYPE kind) const
    {
        int count = 0;
        for (Decorative* piece : pieces()) {
            count += piece->getDecorativeType() == kind ? 1 : 0;
        }
        return count;
    }

    DecorativeWindow* window = nullptr;
};

TEST_F(DecorativeWindowTest, OnePieceOfEachListLandsInTheMiddleOfTheCake)
{
    pick("Button_CreamShell", "creamshell_402");
    pick("Button_Cream", "UI/Decorative/dec_cream_1.png");
    pick("Button_Fruit", STRAWBERRY);
    pick("Button_Chocolate", "UI/Decorative/dec_chocolate_2.png");
    pick("Button_Card", "UI/Decorative/dec_card_3.png");
    ASSERT_EQ(pieces().size(), 5u);
    const engine::Size cake = window->getCakeImage()->getContentSize();
    for (Decorative* piece : pieces()) {
        EXPECT_EQ(piece->getParent(), window->getCakeImage());
        // Positions are in the cake picture's space, so the middle is half its content size,
        // whatever its place on screen.
        EXPECT_EQ(piece->getPosition(), (Vec2{cake.width / 2, cake.height / 2}));
    }
    EXPECT_EQ(window->getCurCreamShell()->getColorTag(), 402);
    EXPECT_EQ(window->getCurCard()->getStrFileName(), "UI/Decorative/dec_card_3.png");
    // One sound for each piece taken; the five taps on the tabs add none.
    EXPECT_EQ(env.countEffectPlays("effect_takeprops"), 5);
    EXPECT_EQ(window->getCurListType(), EICECREAM_DECORATION_TYPE_CARD);
}

TEST_F(DecorativeWindowTest, SecondCreamShellOrCardReplacesTheFirstWhileOtherPiecesAccumulate)
{
    pick("Button_CreamShell", "creamshell_401");
    tapWidget("creamshell_403");
    pick("Button_Card", "UI/Decorative/dec_card_1.png");
    tapWidget("UI/Decorative/dec_card_2.png");
    pick("Button_Fruit", STRAWBERRY);
    // A second tap on the same item must add another strawberry, unlike the cream shell and the
    // card, which are limited to one.
    tapWidget(STRAWBERRY);
    EXPECT_EQ(kindCount(EDECORATIVE_TYPE_CREAM_SHELL), 1);
    EXPECT_EQ(window->getCurCreamShell()->getColorTag(), 403);
    EXPECT_EQ(kindCount(EDECORATIVE_TYPE_CARD), 1);
    EXPECT_EQ(window->getCurCard()->getStrFileName(), "UI/Decorative/dec_card_2.png");
    EXPECT_EQ(kindCount(EDECORATIVE_TYPE_FRUIT), 2);

    // The removal items take the coat and the card away, and do nothing with none left.
    pick("Button_Card", "remove_card");
    // The card is already gone after the line above, so this tap covers the removal with nothing
    // to remove.
    tapWidget("remove_card");
    pick("Button_CreamShell", "remove_creamshell");
    // The two strawberries are what remains.
    EXPECT_EQ(pieces().size(), 2u);
    EXPECT_EQ(window->getCurCard(), nullptr);
    EXPECT_EQ(window->getCurCreamShell(), nullptr);
}

TEST_F(DecorativeWindowTest, RefreshClearsTheCakeAndANewCardCanFollow)
{
    pick("Button_Card", "UI/Decorative/dec_card_1.png");
    pick("Button_Fruit", STRAWBERRY);
    tapWidget("Button_Refresh");
    EXPECT_TRUE(pieces().empty());
    frames(2);
    pick("Button_Card", "UI/Decorative/dec_card_3.png");
    ASSERT_EQ(pieces().size(), 1u);
    // The window must have let go of the cleared card and now point to the new one, the single
    // piece in the registry.
    EXPECT_EQ(window->getCurCard(), pieces()[0]);
}

TEST_F(DecorativeWindowTest, PieceThrownOffTheCakeIsGoneAfterItsFallAndACardIsForgotten)
{
    pick("Button_Card", "UI/Decorative/dec_card_1.png");
    Decorative* card = window->getCurCard();
    ASSERT_NE(card, nullptr);
    // Holds the card through its fall, so that its parent can still be read once it is off the
    // cake.
    engine::RefPtr<Decorative> watched(card);
    // Twelve moves of 35 units straight down. The card starts to fall on the way, and the
    // remaining moves must not start a second fall, as the sound count shows.
    drag(cakeCentre(), cakeCentre() + Vec2{0, -420}, 12);
    EXPECT_TRUE(card->isFalling());
    EXPECT_EQ(window->getCurCard(), nullptr);
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(env.countEffectPlays("effect_ornamentfall"), 1);
    seconds(0.6f);
    frames(1);
    EXPECT_EQ(card->getParent(), nullptr);
    // A new card is wholly new: nothing of the fallen one is removed with it.
    tapWidget("UI/Decorative/dec_card_2.png");
    EXPECT_EQ(kindCount(EDECORATIVE_TYPE_CARD), 1);
}

TEST_F(DecorativeWindowTest, TabsPulseInTurnAfterThreeIdleSeconds)
{
    engine::ui::Widget* creamShellTab = widget("Button_CreamShell");
    engine::ui::Widget* creamTab = widget("Button_Cream");
    // 174 frames, just short of the three seconds, so no tab may have begun to pulse.
    seconds(2.9f);
    EXPECT_FLOAT_EQ(creamShellTab->getScale(), 1.0f);
    // About 3.7 s in all: 0.7 s into the first pulse of 1.4 s, which is its middle, where the tab
    // is largest.
    seconds(0.8f);
    EXPECT_GT(creamShellTab->getScale(), 1.1f);
    // Two pulses of 1.4 s each, then the next list's tab.
    seconds(2.8f);
    // At about 6.5 s the two pulses, 3.0 + 2 × 1.4 = 5.8 s, are over, and the next tab is 0.7 s
    // into its own.
    EXPECT_FLOAT_EQ(creamShellTab->getScale(), 1.0f);
    EXPECT_GT(creamTab->getScale(), 1.1f);
    // A touch stops the reminder and the countdown starts again from 3 s.
    tapWidget("Button_Fruit");
    EXPECT_FLOAT_EQ(creamTab->getScale(), 1.0f);
    seconds(2.5f);
    EXPECT_FLOAT_EQ(widget("Button_Fruit")->getScale(), 1.0f);
    // 3.5 s after the touch, about half a second into the pulse and before its middle, hence the
    // lower threshold. The reminder begins with the tab that was touched.
    seconds(1.0f);
    EXPECT_GT(widget("Button_Fruit")->getScale(), 1.05f);
}

TEST_F(DecorativeWindowTest, LeftArrowAtTheLeftEndDimsAtOnceAndTheRightOneScrollsToTheEnd)
{
    engine::ui::Widget* left = widget("Button_Left");
    engine::ui::Widget* right = widget("Button_Right");
    engine::ui::ListView* list = window->getListView(EICECREAM_DECORATION_TYPE_CREAM_SHELL);
    EXPECT_FALSE(left->isBright());
    EXPECT_EQ(list->getInnerContainerPosition().x, 0.0f);

    touch(TouchPhase::Began, centre(right));
    // Half a second with the finger held down: the list scrolls for as long as the arrow is
    // pressed, not one step per press.
    frames(30);
    EXPECT_TRUE(left->isBright());
    const float scrolled = list->getInnerContainerPosition().x;
    EXPECT_LT(scrolled, -150.0f);
    frames(120);
    touch(TouchPhase::Ended, centre(right));
    EXPECT_FALSE(right->isBright());
    // The inner container is wider than the view, so its leftmost position is negative: a view of
    // 400 over a content of 900 would end at -500.
    const float end = list->getContentSize().width - list->getInnerContainerSize().width;
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, end);

    // Back to the left end, where holding the left arrow dims it at once.
    touch(TouchPhase::Began, centre(left));
    frames(180);
    touch(TouchPhase::Ended, centre(left));
    // Exactly zero after three seconds of holding, so the scroll stops at the end and does not run
    // past it.
    EXPECT_EQ(list->getInnerContainerPosition().x, 0.0f);
    EXPECT_FALSE(left->isBright());
    EXPECT_TRUE(right->isBright());
}

TEST_F(DecorativeWindowTest, NextSavesTheCoatRecordsCreamShellsFirstAndAdvancesOnce)
{
    // The fruit is picked before the cream shell, so the order of the records below cannot simply
    // be the order of picking.
    pick("Button_Fruit", STRAWBERRY);
    pick("Button_CreamShell", "creamshell_403");
    engine::ui::Widget* next = widget("Button_Next");
    const Vec2 at = centre(next);
    // Both presses are sent without a frame between them, so the second arrives before the change
    // of scene can have run its course.
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
    // A second press straight after does nothing more.
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
    seconds(0.15f);
    // The coat's picture is written in the background and is there soon after.
    for (int frame = 0; frame < 400 && !std::filesystem::exists(Decorative::getCreamShellPath()); ++frame) {
        frames(1);
        // Frames alone pass faster than real time; the pause gives the background writer time to
        // finish. The loop gives up after 400 rounds, at least two seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_CANDLE);
    // Also guards against a double advance, after which the decoration scene would no longer be
    // expected as the previous one.
    EXPECT_EQ(SceneManager::getInstance()->getPreScene(), SCENE_MANAGER_SHOW_DECORATIVE);
    EXPECT_TRUE(std::filesystem::exists(Decorative::getCreamShellPath()));
    const auto records = Player::getInstance()->getVecDecInfo();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->getDecorativeType(), EDECORATIVE_TYPE_CREAM_SHELL);
    EXPECT_EQ(records[0]->getnColorTag(), 403);
    EXPECT_EQ(records[1]->getImgName(), STRAWBERRY);
    // The live pieces are gone while their records stay with the player for the scenes that
    // follow.
    EXPECT_TRUE(pieces().empty());
}

TEST_F(DecorativeWindowTest, ReturnAndTheBackKeyDiscardThePiecesAndGoBackToTheSaucers)
{
    pick("Button_Fruit", STRAWBERRY);
    tapWidget("Button_Return");
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_SAUCER);
    EXPECT_TRUE(pieces().empty());
    EXPECT_TRUE(Player::getInstance()->getVecDecInfo().empty());

    // The scene was left above, so the window is shown and looked up anew before it is used again.
    open();
    pick("Button_Fruit", STRAWBERRY);
    window->onKeyReleased(engine::KeyCode::BACK, nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_SAUCER);
    EXPECT_TRUE(pieces().empty());
}

// As in the game, the way back waits for the saucers' pictures: the cake keeps its pieces on
// screen until the saucers are shown.
TEST_F(DecorativeWindowTest, WaitingForTheSaucersThePiecesStayOnTheCake)
{
    SceneManager::getInstance()->setBackWaitsForPictures(true);
    pick("Button_Fruit", STRAWBERRY);
    tapWidget("Button_Return");
    ASSERT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_DECORATIVE);
    ASSERT_EQ(pieces().size(), 1u);
    EXPECT_EQ(pieces().front()->getParent(), window->getCakeImage());
    for (int frame = 0; frame < 5 && SceneManager::getInstance()->getCurScene() == SCENE_MANAGER_SHOW_DECORATIVE;
         ++frame) {
        engine::render::TextureCache::getInstance().waitForPrefetches();
        frames(1);
    }
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_SAUCER);
    EXPECT_TRUE(pieces().empty());
}

TEST_F(DecorativeWindowTest, TheCakeOfTheChosenMouldIsShownAndItsMarkersKeepPiecesOnIt)
{
    Player::getInstance()->setSelectCakeMoldTag(307);
    open();
    for (int mould = 1; mould <= 9; ++mould) {
        // Mould tags count from 301, so 307 is the seventh mould and only its shadow may be
        // visible.
        EXPECT_EQ(widget("Image_Cake_Shadow_" + std::to_string(mould))->isVisible(), mould == 7) << mould;
    }
    for (engine::Node* marker : window->getCakeImage()->getChildren()) {
        // Checked before anything is picked, because pieces become children of the same cake
        // picture and are visible.
        EXPECT_FALSE(marker->isVisible());
    }
    // The bear's left ear is cake too: a strawberry dragged onto it stays.
    pick("Button_Fruit", STRAWBERRY);
    Decorative* piece = pieces().at(0);
    const Vec2 ear = window->getCakeImage()->convertToWorldSpace(Vec2{46, 150});
    drag(cakeCentre(), ear, 12);
    EXPECT_FALSE(piece->isFalling());
    // Eight moves of 20 units to the left carry the strawberry from the ear past the edge of the
    // cake.
    drag(ear, ear + Vec2{-160, 0}, 8);
    EXPECT_TRUE(piece->isFalling());
}

TEST_F(DecorativeWindowTest, ItemsTaggedOutsideTheKindsMakeNoPiece)
{
    engine::ui::Widget* item = widget(STRAWBERRY);
    for (int tag : {350, 900, 8999, 9250}) {
        // The item keeps its name and picture and only its tag changes, which shows that the tag
        // decides whether a piece is made.
        item->setTag(tag);
        pick("Button_Fruit", STRAWBERRY);
        EXPECT_TRUE(pieces().empty()) << tag;
    }
}

} // namespace
