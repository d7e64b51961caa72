#include "engine/render/render.h"
#include "game/minigames/Fish.h"
#include "game/minigames/MiniFishingScene.h"
#include "game/minigames/MiniLayout.h"
#include "tests/game/minigames/MiniGameFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Turns seconds into frames: 6 * FRAMES_PER_SECOND - 6 is a tenth of a second short of six
// seconds.
constexpr int FRAMES_PER_SECOND = 60;
// The count-down: four steps of 0.6 s.
constexpr int COUNT_DOWN_FRAMES = 150;

class FishingTest : public minigames_test::MiniGameFixture {
protected:
    MiniFishingScene* startFishing()
    {
        MiniFishingScene* game = startGame<MiniFishingScene>();
        frames(COUNT_DOWN_FRAMES);
        return game;
    }

    // Takes the swimming fish away, so a cast meets nothing.
    static void clearFish(MiniFishingScene* game)
    {
        // A copy, because removeFromPauseList changes the game's list during the loop; the copied
        // entries also hold the fish until the loop is done.
        const auto swimming = game->getPauseList();
        for (const auto& node : swimming) {
            // A caught fish hangs on the hook and must stay, or its effect would never land.
            if (auto* fish = dynamic_cast<Fish*>(node.get()); fish != nullptr && !fish->isCaught()) {
                fish->removeFromParent();
                game->removeFromPauseList(fish);
            }
        }
    }

    // Frames with the sea kept empty.
    void emptySeaFrames(MiniFishingScene* game, int count)
    {
        // Clearing comes before each frame, since the last one may have brought a new wave.
        for (int i = 0; i < count; ++i) {
            clearFish(game);
            frames(1);
        }
    }

    // Casts straight down (where no edge is met) with the sea empty.
    void castDown(MiniFishingScene* game)
    {
        clearFish(game);
        // The swing would move the angle again, so no frame runs between setting it and the tap.
        // The cast follows the line's rotation, not the place touched.
        game->getLine()->setRotation(90.0f);
        tap({100.0f, 300.0f});
    }

    // A fish of `kind` waiting where the hook's tip passes next.
    static Fish* fishAtHook(MiniFishingScene* game, int kind)
    {
        Fish* fish = Fish::create(Fish::levelData(kind).frameName, kind);
        game->addChild(fish, 5);
        // Listed like the game's own fish, which is also how clearFish finds it.
        game->addToPauseList(fish);
        // With the line at 90 degrees the hook travels down, so a point 40 below the tip lies on
        // its path.
        fish->setPosition(game->hookTip() - engine::Vec2(0.0f, 40.0f));
        return fish;
    }

    // Frames until the hook is back, noting the highest time seen.
    void landAll(MiniFishingScene* game, int maxFrames, int* highestTime = nullptr)
    {
        // Ends when the phase leaves casting or after maxFrames, without saying which, so a caller
        // that cares checks the phase. highestTime is raised but not reset: the caller gives it
        // its start value.
        for (int i = 0; i < maxFrames && game->getGamePhase() == MiniFishingScene::PHASE_CASTING; ++i) {
            emptySeaFrames(game, 1);
            if (highestTime != nullptr) {
                *highestTime = std::max(*highestTime, game->getTimeLeft());
            }
        }
    }
};

TEST_F(FishingTest, WhereTheSwingTakesTheLineAcrossTheBoatTheBoatIsInFront)
{
    MiniFishingScene* game = startFishing();
    ASSERT_NE(game, nullptr);
    engine::Node* boat = game->getBoat();
    engine::Scale9Sprite* line = game->getLine();
    ASSERT_NE(boat, nullptr);
    // The swing's right end (45 degrees): the hook end of the line lies on the boat's picture.
    for (int frame = 0; frame < 400 && line->getRotation() > 45.5f; ++frame) {
        frames(1);
    }
    const engine::Vec2 end = line->convertToWorldSpace({line->getContentSize().width, 0.5f});
    ASSERT_TRUE(boat->getBoundingBox().containsPoint(boat->getParent()->convertToNodeSpace(end)));
    // Drawn among the same scenery, the line comes before (under) the boat.
    EXPECT_EQ(line->getParent(), boat->getParent());
    EXPECT_LT(line->getLocalZOrder(), boat->getLocalZOrder());
}

TEST_F(FishingTest, ATapCastsOnlyWhenReadyAndStopsTheSwingWhereItIs)
{
    MiniFishingScene* game = startGame<MiniFishingScene>();
    tap({100.0f, 300.0f});
    EXPECT_EQ(game->getGamePhase(), MiniFishingScene::PHASE_COUNT_DOWN) << "no cast during the count-down";
    frames(COUNT_DOWN_FRAMES);
    ASSERT_EQ(game->getGamePhase(), MiniFishingScene::PHASE_READY);

    const float before = game->getLine()->getRotation();
    frames(10);
    EXPECT_NE(game->getLine()->getRotation(), before) << "the line swings while ready";
    castDown(game);
    EXPECT_EQ(game->getGamePhase(), MiniFishingScene::PHASE_CASTING);
    emptySeaFrames(game, 30);
    EXPECT_FLOAT_EQ(game->getLine()->getRotation(), 90.0f) << "the swing stops where the tap found it";
    EXPECT_GT(game->getHook()->getPositionX(), 100.0f) << "the hook goes out";
    // The hook moves in the line's own space, so its x is the distance out and doubles as the
    // line's length.
    EXPECT_FLOAT_EQ(game->getLine()->getContentSize().width, game->getHook()->getPositionX())
        << "the line follows the hook";
    const float out = game->getHook()->getPositionX();
    tap({100.0f, 300.0f});
    emptySeaFrames(game, 1);
    EXPECT_GT(game->getHook()->getPositionX(), out) << "a tap while the hook is out changes nothing";
}

TEST_F(FishingTest, AMissComesBackInSixSecondsWithoutTheRopeSound)
{
    MiniFishingScene* game = startFishing();
    castDown(game);
    // 354 frames leave the hook short of home and 366 bring it in, which holds the six seconds to
    // a tenth of a second either way.
    emptySeaFrames(game, 6 * FRAMES_PER_SECOND - 6);
    EXPECT_EQ(game->getGamePhase(), MiniFishingScene::PHASE_CASTING) << "still coming back";
    emptySeaFrames(game, 12);
    EXPECT_EQ(game->getGamePhase(), MiniFishingScene::PHASE_READY);
    EXPECT_FLOAT_EQ(game->getHook()->getPositionX(), MiniFishingScene::HOOK_REST);
    EXPECT_EQ(countPlays("rope"), 0);
    // -1 means that no rope sound is held.
    EXPECT_EQ(game->getLineSound(), -1);
}

TEST_F(FishingTest, AnEdgeHitReelsInWithTheRopeSoundThenTheLineSwingsAgain)
{
    MiniFishingScene* game = startFishing();
    clearFish(game);
    // Ten degrees is nearly level, so the hook meets the side of the screen before it could turn
    // back by itself.
    game->getLine()->setRotation(10.0f);
    tap({100.0f, 300.0f});
    const float screenWidth = MiniLayout::screenSize().width;
    int frame = 0;
    // The reel action marks the hit. The loop gives it three seconds, and the assertion after it
    // tells a hit from a timeout.
    while (frame < 3 * FRAMES_PER_SECOND && game->getHook()->getActionByTag(MiniFishingScene::REEL_TAG) == nullptr) {
        emptySeaFrames(game, 1);
        ++frame;
    }
    ASSERT_NE(game->getHook()->getActionByTag(MiniFishingScene::REEL_TAG), nullptr) << "the edge was reached";
    // The outward move must be gone, or two actions would pull at the hook at once.
    EXPECT_EQ(game->getHook()->getActionByTag(MiniFishingScene::CAST_TAG), nullptr);
    EXPECT_GE(game->hookTip().x, screenWidth - 20.0f);
    EXPECT_EQ(countPlays("rope"), 1);
    EXPECT_NE(game->getLineSound(), -1);
    landAll(game, 6 * FRAMES_PER_SECOND);
    EXPECT_EQ(game->getGamePhase(), MiniFishingScene::PHASE_READY);
    EXPECT_EQ(game->getLineSound(), -1) << "the rope stops when the hook is back";
    const float rotation = game->getLine()->getRotation();
    emptySeaFrames(game, 10);
    EXPECT_NE(game->getLine()->getRotation(), rotation) << "swinging again";
}

TEST_F(FishingTest, ACaughtFishLandsItsEffectAndASecondFishIsNotCaughtMeanwhile)
{
    struct Case {
        int kind;
        int timeAtCatch;
        int scoreGained;
        // The highest clock reading from the catch until the effect has landed.
        int highestTime;
        // The clock once the game is over; -1 leaves both the clock and the ending unchecked.
        int timeAfter;
    };
    // Coins (kind 8: 7 coins), a +10 s clock near the top of the clock, a bite at the very end.
    const Case cases[] = {{8, 60, 7, 60, -1}, {6, 120, 0, 120, -1}, {4, 4, 0, 4, 0}};
    // Kind 6 is caught with the clock at 120: ten seconds added a little later would pass 120, so
    // the peak proves the cap. Kind 4 is caught at 4 and must end on 0, not below it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MiniFishingScene* game = startFishing();
        castDown(game);
        emptySeaFrames(game, 20);
        Fish* hooked = fishAtHook(game, c.kind);
        // Keeps the fish alive for the checks even if the game lets go of it.
        const engine::RefPtr<Fish> keep(hooked);
        // Plain frames here: emptySeaFrames would take the fish away before the hook reached it.
        frames(2);
        ASSERT_EQ(game->getHookedFish(), hooked);
        EXPECT_EQ(hooked->getParent(), game->getHook());
        EXPECT_FLOAT_EQ(hooked->getRotation(), Fish::levelData(c.kind).caughtRotation);

        Fish* second = fishAtHook(game, 1);
        frames(2);
        EXPECT_FALSE(second->isCaught()) << "one fish at a time";
        second->removeFromParent();
        game->removeFromPauseList(second);

        // Set after the catch, so the clock has a known value while the fish is brought in.
        game->setTimeLeft(c.timeAtCatch);
        const int score = game->getScore();
        int highest = 0;
        landAll(game, 10 * FRAMES_PER_SECOND, &highest);
        // The effect may land after the hook is back, so the clock is watched for up to three
        // seconds more; a finished game ends the wait early.
        for (int i = 0; i < 3 * FRAMES_PER_SECOND && game->getGamePhase() != MiniBaseLayer::GAME_PHASE_OVER; ++i) {
            emptySeaFrames(game, 1);
            highest = std::max(highest, game->getTimeLeft());
        }
        EXPECT_EQ(game->getScore() - score, c.scoreGained);
        EXPECT_EQ(highest, c.highestTime) << "the clock never goes above 120";
        if (c.timeAfter >= 0) {
            EXPECT_EQ(game->getTimeLeft(), c.timeAfter);
            EXPECT_EQ(game->getGamePhase(), MiniBaseLayer::GAME_PHASE_OVER) << "the bite ends the game";
            EXPECT_EQ(countPlays("damage"), 1);
        }
        engine::Director::getInstance().popScene();
        frames(1);
        // countPlays reads the whole log, so each case has to start with an empty one.
        env.audioOps.clear();
    }
}

TEST_F(FishingTest, OnceOverTheGameStaysOverThoughTheHookComesBack)
{
    MiniFishingScene* game = startFishing();
    castDown(game);
    // With one second left and a trip of six, the game ends while the hook is still out.
    game->setTimeLeft(1);
    emptySeaFrames(game, 2 * FRAMES_PER_SECOND);
    ASSERT_EQ(game->getGamePhase(), MiniBaseLayer::GAME_PHASE_OVER);
    // Together with the two seconds above this outlasts the trip, so the hook is home by now.
    emptySeaFrames(game, 6 * FRAMES_PER_SECOND);
    EXPECT_EQ(game->getGamePhase(), MiniBaseLayer::GAME_PHASE_OVER) << "the hook's return does not reopen play";
    const float hookX = game->getHook()->getPositionX();
    tap({100.0f, 300.0f});
    emptySeaFrames(game, 30);
    EXPECT_FLOAT_EQ(game->getHook()->getPositionX(), hookX) << "no cast after the end";
}

TEST_F(FishingTest, PauseAndResumeBringBackTheHookAndTheLineAsTheirPhaseNeeds)
{
    MiniFishingScene* game = startFishing();
    // Paused while ready: the next cast must still move the hook.
    game->showPausePanel();
    game->resumeGame();
    castDown(game);
    emptySeaFrames(game, 30);
    EXPECT_GT(game->getHook()->getPositionX(), MiniFishingScene::HOOK_REST) << "the cast moves after a pause";

    // Paused while the hook is out: it goes on after resuming, and the line waits for it.
    game->showPausePanel();
    // Read once the pause has begun, so even one frame of movement would show.
    const float out = game->getHook()->getPositionX();
    emptySeaFrames(game, 30);
    EXPECT_FLOAT_EQ(game->getHook()->getPositionX(), out) << "paused";
    game->resumeGame();
    emptySeaFrames(game, 30);
    EXPECT_GT(game->getHook()->getPositionX(), out);
    EXPECT_FLOAT_EQ(game->getLine()->getRotation(), 90.0f) << "the line stays still while the hook is out";
}

TEST_F(FishingTest, NewFishKeepApartAndEveryHeightIsFoundEvenForFishTallerThanTheBand)
{
    MiniFishingScene* game = startGame<MiniFishingScene>();
    // The first height has nothing to keep away from; it is the starting point for the comparisons
    // in the loop.
    float last = game->placeFishHeight(80.0f);
    for (int i = 0; i < 50; ++i) {
        const float y = game->placeFishHeight(80.0f);
        EXPECT_GE(std::abs(y - last), 80.0f) << "fish of 80 always fit apart";
        EXPECT_GE(y, 140.0f);
        // 450 is 530 - 80: the taller the fish, the smaller the range its height is drawn from.
        EXPECT_LT(y, 140.0f + 450.0f);
        last = y;
    }
    // Taller than half the band, as tall as the band, taller than it: a height still comes.
    for (const float tall : {300.0f, 530.0f, 900.0f}) {
        // At 300 the range is 230 wide, so no two heights in it are 300 apart; at 530 and 900 the
        // difference is zero or less and max leaves a range of 1. The spacing rule has to give way
        // and a height still has to come back.
        const float y = game->placeFishHeight(tall);
        EXPECT_GE(y, 0.5f * tall + MiniFishingScene::FISH_BAND_BOTTOM);
        EXPECT_LT(y, 0.5f * tall + MiniFishingScene::FISH_BAND_BOTTOM + std::max(1.0f, 530.0f - tall));
    }
}

TEST_F(FishingTest, WavesBringFishOfEveryKindAndAMissingAnimationIsLeftOut)
{
    // The sampled rolls give rising kinds, and 195, well past 99, still gives the last one.
    EXPECT_EQ(Fish::kindForRoll(0), 0);
    EXPECT_EQ(Fish::kindForRoll(29), 1);
    EXPECT_EQ(Fish::kindForRoll(54), 4);
    EXPECT_EQ(Fish::kindForRoll(99), 8);
    EXPECT_EQ(Fish::kindForRoll(195), 8);

    MiniFishingScene* game = startGame<MiniFishingScene>();
    // Removed before the waves are made, since a fish gets its animation when it is created;
    // clearFish drops those made earlier.
    engine::render::AnimationCache::getInstance().removeAnimation(MiniFishingScene::BITE_ANIMATION);
    clearFish(game);
    for (int wave = 0; wave < 60; ++wave) {
        // No frames run between the waves, so no fish has time to swim off before the list is
        // counted.
        game->createWaveFish();
    }
    bool seen[Fish::KIND_COUNT] = {};
    for (const auto& node : game->getPauseList()) {
        auto* fish = dynamic_cast<Fish*>(node.get());
        ASSERT_NE(fish, nullptr);
        seen[fish->getFishId()] = true;
        const FISH_EFFECT effect = Fish::levelData(fish->getFishId()).effect;
        // A clock has its sparkle as its one child. A bite without its animation must have none,
        // just like the coin fish.
        EXPECT_EQ(fish->getChildren().size(), effect == FISH_EFFECT_CLOCK ? 1u : 0u)
            << "kind " << fish->getFishId() << ": clocks sparkle, bites lost their animation";
        // A fish going right has its picture mirrored by a negative x scale.
        EXPECT_EQ(fish->getScaleX(), fish->getDirection() == FISH_DIRECTION_RIGHT ? -1.0f : 1.0f);
    }
    // The fixture's fixed seed makes the draws repeatable, so a rare kind does not go missing by
    // chance from one run to the next.
    EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool s) { return s; })) << "all nine kinds swim";
    EXPECT_GT(game->getPauseList().size(), 60u) << "every third wave brings two or three";
}

} // namespace
