/*
 * Plays the cat-and-boxes mini-game frame by frame, from the deal through the shuffle to the pick,
 * and checks slots, score, labels and sounds. A test pushes a scene, chooses its first level
 * before the count-down ends, runs frames until the boxes wait for a pick, then taps a box through
 * the holder's transform. The helpers keep no state of their own: what they report is read from
 * the scene at that moment, so a box has to be looked up after the shuffle.
 */
#include "game/minigames/Box.h"
#include "game/minigames/MiniFindCatScene.h"
#include "game/minigames/MiniLayout.h"
#include "tests/game/minigames/MiniGameFixture.h"

#include <gtest/gtest.h>

namespace {

// The count-down: four steps of 0.6 s.
constexpr int COUNT_DOWN_FRAMES = 150;
// Ten seconds at 60 frames a second. It bounds the wait in shuffle, so a stuck level fails the
// test and does not hang it.
constexpr int MAX_LEVEL_FRAMES = 10 * 60;

class FindCatTest : public minigames_test::MiniGameFixture {
protected:
    // A game whose first deal is `level`, dealt.
    MiniFindCatScene* startFindCat(int level = 1)
    {
        MiniFindCatScene* game = startGame<MiniFindCatScene>();
        // The level must be set before the first deal. startGame has run just two frames, and the
        // 150 that follow cover the 144 of the count-down.
        game->setNextLevel(level);
        frames(COUNT_DOWN_FRAMES);
        return game;
    }

    // Frames until the boxes wait for a pick; false if they never do.
    bool shuffle(MiniFindCatScene* game)
    {
        // The phase is tested before each frame, so a game already in the picking phase runs none.
        for (int i = 0; i < MAX_LEVEL_FRAMES && game->getGamePhase() != MiniFindCatScene::PHASE_PICKING; ++i) {
            frames(1);
        }
        return game->getGamePhase() == MiniFindCatScene::PHASE_PICKING;
    }

    static Box* boxHolding(MiniFindCatScene* game, BOXSTATE state)
    {
        // Slots are read in rising order, so the lowest matching slot wins; a slot without a box
        // is passed over.
        for (int slot = 0; slot < game->getBoxCount(); ++slot) {
            if (Box* box = game->getBoxByIndex(slot); box != nullptr && box->getState() == state) {
                return box;
            }
        }
        return nullptr;
    }

    // Taps the box where it shows on screen, `towards` a fraction of its half size off its centre.
    void tapBox(MiniFindCatScene* game, Box* box, engine::Vec2 towards = {})
    {
        const engine::Size size = box->getContentSize();
        // Position and size are in the holder's own units. {0, 0} is the box's centre and {1, 1} a
        // corner; convertToWorldSpace then applies the holder's scale.
        const engine::Vec2 inHolder =
            box->getPosition() + engine::Vec2(towards.x * 0.5f * size.width, towards.y * 0.5f * size.height);
        tap(game->getBoxHolder()->convertToWorldSpace(inHolder));
    }

    static std::string roundLabel(MiniFindCatScene* game)
    {
        // A missing label gives an empty string, so the caller's comparison fails where a null
        // pointer would crash.
        auto* label = MiniLayout::findAs<engine::ui::Text>(game, "Label_Round");
        return label != nullptr ? label->getString() : "";
    }
};

TEST_F(FindCatTest, TwoBoxLevelsSwapBothSoTheCatEndsWhereTheSwapsSayAndRightPicksLeadOn)
{
    MiniFindCatScene* game = startFindCat();
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(game->getRound(), level);
        EXPECT_EQ(roundLabel(game), std::to_string(level)) << "the label shows the level in play";
        ASSERT_EQ(game->getBoxCount(), 2);
        // Read before the shuffle: it is the starting side from which the expected one is worked
        // out.
        const int catSlot = game->getCatSlot();
        tap({0.5f * MiniLayout::screenSize().width, 0.4f * MiniLayout::screenSize().height});
        EXPECT_EQ(game->getGamePhase(), MiniFindCatScene::PHASE_SHUFFLING) << "no pick while the cat shows";
        ASSERT_TRUE(shuffle(game));
        // With the cat in slot 0, three swaps would leave it in 1 - 0 = 1 and four would bring it
        // back to 0.
        const int swaps = MiniFindCatScene::levelData(level).swapCount;
        EXPECT_EQ(game->getSwapsDone(), swaps);
        // With two boxes every swap exchanges both: the cat changes sides on each one.
        const int expected = swaps % 2 == 0 ? catSlot : 1 - catSlot;
        Box* box = game->getBoxByIndex(expected);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getState(), BOXSTATE_CAT);
        const int score = game->getScore();
        tapBox(game, box);
        EXPECT_TRUE(game->isCatFound());
        // Long enough for the coins to be paid and the next level dealt, yet short enough for the
        // cat still to be showing when the loop taps again.
        frames(150);
        EXPECT_EQ(game->getScore() - score, MiniFindCatScene::levelData(level).coins);
    }
    EXPECT_EQ(game->getRound(), 6);
    // The log is not cleared between levels, so five right picks add up to five plays.
    EXPECT_EQ(countPlays("catmiaomiao"), 5);
}

TEST_F(FindCatTest, AWrongPickInLevelOneRevealsTheCatAndEndsWithNothing)
{
    MiniFindCatScene* game = startFindCat();
    ASSERT_TRUE(shuffle(game));
    Box* empty = boxHolding(game, BOXSTATE_EMPTY);
    ASSERT_NE(empty, nullptr);
    tapBox(game, empty);
    EXPECT_TRUE(empty->isSelected());
    EXPECT_EQ(countPlays("junk"), 1);
    frames(130);
    EXPECT_EQ(game->getGamePhase(), MiniBaseLayer::GAME_PHASE_OVER);
    EXPECT_EQ(game->getScore(), 0);
    ASSERT_NE(game->getGameOverPanel(), nullptr);
    EXPECT_TRUE(MiniLayout::find(game->getGameOverPanel(), "Img_Fail_Title")->isVisible());
    EXPECT_EQ(countPlays("gameover"), 1);
}

TEST_F(FindCatTest, LaterLevelsDealMoreBoxesInASmallerHolderAndPastThirtyKeepLevelThirty)
{
    struct Case {
        int level;
        int boxes;
        float scale;
    };
    // Both sides of each step are tried: 5 and 6, 15 and 16. Level 31 is dealt with the same
    // figures as 16, while its label still says 31.
    const Case cases[] = {{5, 2, 1.0f}, {6, 3, 0.9f}, {15, 3, 0.9f}, {16, 4, 0.8f}, {31, 4, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MiniFindCatScene* game = startFindCat(c.level);
        frames(20);
        EXPECT_EQ(game->getBoxCount(), c.boxes);
        EXPECT_EQ(game->getPauseList().size(), static_cast<std::size_t>(c.boxes));
        EXPECT_FLOAT_EQ(game->getBoxHolder()->getScale(), c.scale);
        EXPECT_EQ(roundLabel(game), std::to_string(c.level));
        // The scene is popped and one frame run, so the next case starts with its own game on top.
        engine::Director::getInstance().popScene();
        frames(1);
    }
    const CatLevelData& past = MiniFindCatScene::levelData(31);
    EXPECT_EQ(past.boxCount, 4);
    EXPECT_EQ(past.swapCount, 8);
    EXPECT_FLOAT_EQ(past.swapSeconds, 0.3f);
    EXPECT_EQ(past.coins, 5);
}

TEST_F(FindCatTest, APickLandsOnTheBoxAsItShowsInTheScaledHolderAndEmptySlotsAreSkipped)
{
    MiniFindCatScene* game = startFindCat(16);
    ASSERT_TRUE(shuffle(game));
    // Near a front box's corner towards the screen's centre: inside it as drawn, outside it
    // before the holder's 0.8.
    Box* front = game->getBoxByIndex(0);
    ASSERT_NE(front, nullptr);
    const engine::Rect unscaled = front->collisionRect();
    const engine::Vec2 corner =
        front->getPosition() + engine::Vec2(0.475f * unscaled.size.width, 0.475f * unscaled.size.height);
    // Guards the test itself: if the point lay inside the unscaled box too, a hit would not show
    // that the scale is used.
    ASSERT_FALSE(unscaled.containsPoint(game->getBoxHolder()->convertToWorldSpace(corner)));
    // 0.95 of the half size is the 0.475 of the full size used above, so this taps the same point.
    tapBox(game, front, {0.95f, 0.95f});
    EXPECT_TRUE(front->isSelected());

    // Three boxes leave slot 3 empty: a tap on bare floor picks nothing and does not stop the game.
    engine::Director::getInstance().popScene();
    frames(1);
    game = startFindCat(6);
    ASSERT_TRUE(shuffle(game));
    tap({0.5f * MiniLayout::screenSize().width, 0.02f * MiniLayout::screenSize().height});
    EXPECT_EQ(game->getGamePhase(), MiniFindCatScene::PHASE_PICKING);
    Box* back = game->getBoxByIndex(2);
    ASSERT_NE(back, nullptr);
    tapBox(game, back);
    EXPECT_TRUE(back->isSelected());
}

TEST_F(FindCatTest, AMissingBoxCostsItsSwapNotTheRound)
{
    MiniFindCatScene* game = startFindCat(8);
    frames(2 * 60 + 5);
    Box* gone = game->getBoxByIndex(2);
    ASSERT_NE(gone, nullptr);
    gone->removeFromParent();
    game->removeFromPauseList(gone);
    EXPECT_TRUE(shuffle(game)) << "the shuffle ends and the child can pick";
    // A swap that finds a slot empty still counts, so the total reaches the level's figure and the
    // picking can begin.
    EXPECT_EQ(game->getSwapsDone(), MiniFindCatScene::levelData(8).swapCount);
}

} // namespace
