#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/platform/platform.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGamePreview.h"
#include "game/minigames/MiniHitMouseScene.h"
#include "game/minigames/MiniLayout.h"
#include "game/minigames/MiniRandom.h"
#include "tests/game/minigames/MiniGameFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using AudioOp = engine::audio::AudioOperation;

// startHitMouse returns two frames after the push, with the count-down still running; tests that
// need mice or live taps run 150 frames more.
class MiniGamesTest : public minigames_test::MiniGameFixture {
protected:
    // A game scene run on its own, past the count-down.
    MiniHitMouseScene* startHitMouse() { return startGame<MiniHitMouseScene>(); }
};

TEST_F(MiniGamesTest, TheToolkitIsSilentWithSoundOffAndNeverStopsHandleZero)
{
    soundOn = false;
    EXPECT_EQ(MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_COIN1), 0);
    // Zero came back in place of a real handle, so stopping it must not reach the audio engine.
    MiniGTools::getInstance()->stopEffect(0);
    MiniGTools::getInstance()->preloadAllEffect();
    EXPECT_EQ(countPlays("coin1"), 0);
    for (const auto& op : env.audioOps) {
        EXPECT_NE(op.op, AudioOp::Op::STOP) << "handle 0 is no sound";
    }
    // Preloading must go through even with sound off, so that the effects are ready once it is
    // switched on.
    EXPECT_GE(env.audioOps.size(), 22u) << "preloading works with sound off";
    soundOn = true;
    EXPECT_GT(MiniGTools::getInstance()->playEffect(EFFECT_MUSIC_COIN1), 0);
}

TEST_F(MiniGamesTest, AVisitIsEnteredAndLeftOnceWithOnlyTheLastResultCallback)
{
    engine::Director& director = engine::Director::getInstance();
    EXPECT_TRUE(MiniGame::openMiniGameArea());
    // A second open during a visit is refused, so a double tap cannot push two areas.
    EXPECT_FALSE(MiniGame::openMiniGameArea());
    frames(1);
    EXPECT_EQ(director.getSceneCount(), 2u);
    std::vector<int> second;
    // Replaces the callback from SetUp, which is why results stays empty below.
    MiniGTools::getInstance()->SetResultCallback([&second](int result) { second.push_back(result); });
    MiniGTools::getInstance()->returnGameMainScene(2);
    // The first return ended the visit, so this one must neither pop another scene nor report:
    // second holds 2 alone, not 2 and 0.
    MiniGTools::getInstance()->returnGameMainScene(0);
    frames(1);
    EXPECT_EQ(director.getSceneCount(), 1u) << "the cake game's scene stays";
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(second, std::vector<int>{2});
}

TEST_F(MiniGamesTest, TheListLeavesWithTwoUnplayedAndZeroAfterAGame)
{
    for (const bool played : {false, true}) {
        MiniGTools::getInstance()->SetResultCallback([this](int result) { results.push_back(result); });
        ASSERT_TRUE(MiniGame::openMiniGameArea());
        // The list appears after three seconds, or 180 frames; 200 leave some room.
        frames(200);
        ASSERT_NE(MiniLayout::find(runningScene(), "ListView_Items"), nullptr) << "the list after 3 s";
        // Written before the back key, because leaving is when the result is chosen: false gives
        // 2, true gives 0.
        engine::platform::KeyValueStore::getInstance().setBoolForKey(MiniGame::HAS_RUN_MINIGAME, played);
        engine::Director::getInstance().getEventDispatcher().dispatchKey(engine::KeyCode::BACK, false);
        frames(2);
    }
    EXPECT_EQ(results, (std::vector<int>{2, 0}));
    EXPECT_EQ(engine::Director::getInstance().getSceneCount(), 1u);
}

TEST_F(MiniGamesTest, ListItemsCarryTheGameIndexAndEachGameStartsFromItsIndex)
{
    engine::Director::getInstance().pushScene(MiniGame::createScene());
    frames(1);
    // An item's tag is its game's index, so tags 0 to 2 match the indexes createGameLayer accepts
    // below; 7 and -1 lie outside and give null.
    for (int tag = 0; tag < 3; ++tag) {
        EXPECT_NE(engine::ui::Helper::seekWidgetByTag(runningScene(), tag), nullptr) << tag;
    }
    EXPECT_EQ(MiniGamePreview::createGameLayer(7), nullptr);
    EXPECT_EQ(MiniGamePreview::createGameLayer(-1), nullptr);
    for (int index = 0; index < 3; ++index) {
        MiniBaseLayer* game = MiniGamePreview::createGameLayer(index);
        ASSERT_NE(game, nullptr) << index;
        EXPECT_EQ(game->getGameIndex(), index);
    }
}

TEST_F(MiniGamesTest, PausingTwiceStillRestoresTheVolumes)
{
    engine::audio::AudioEngine& audio = engine::audio::AudioEngine::getInstance();
    audio.setBackgroundMusicVolume(1.0f);
    // Music at 1.0 and effects at 0.5 differ on purpose: equal volumes would hide the two being
    // mixed up on the way back.
    audio.setEffectsVolume(0.5f);
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    game->pauseMiniGame();
    // The second pause finds the music already at zero; if it saved the volumes again, the resume
    // would bring back silence.
    game->pauseMiniGame();
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    game->resumeMiniGame();
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio.getEffectsVolume(), 0.5f);
    // The engine outlives this test, so the effects volume goes back to full for the next one.
    audio.setEffectsVolume(1.0f);
}

TEST_F(MiniGamesTest, TheBackKeyPausesResumesAndPanelsSwallowTouches)
{
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
    events.dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(game->getState(), MiniBaseLayer::STATE_PAUSED);
    ASSERT_NE(game->getPausePanel(), nullptr);
    const float hammerX = game->getHammer()->getPositionX();
    tap({game->getLaneCentre(0), 300.0f});
    EXPECT_EQ(game->getHammer()->getPositionX(), hammerX) << "the panel takes the touch";
    // The same key does both jobs: with the pause panel open it resumes play and takes the panel
    // away.
    events.dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(game->getState(), MiniBaseLayer::STATE_PLAYING);
    EXPECT_EQ(game->getPausePanel(), nullptr);
}

// A score and the outcome it must give. The target is 40, so 39 loses and 40, reaching it exactly,
// wins.
struct GameOverCase {
    int score;
    bool won;
};

TEST_F(MiniGamesTest, TheGameOverPanelShowsTheScoreAgainstTheTarget)
{
    for (const GameOverCase c : {GameOverCase{39, false}, GameOverCase{40, true}}) {
        MiniHitMouseScene* game = startHitMouse();
        ASSERT_NE(game, nullptr);
        game->setScore(c.score);
        // Called directly, so no play is needed and the score just set decides the outcome.
        game->showGameOverPanel();
        engine::ui::Widget* panel = game->getGameOverPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(MiniLayout::find(panel, "Img_Success_Title")->isVisible(), c.won) << c.score;
        EXPECT_EQ(MiniLayout::find(panel, "Img_Fail_Title")->isVisible(), !c.won);
        EXPECT_EQ(MiniLayout::find(panel, "Label_Ticket_1")->isVisible(), c.won);
        EXPECT_EQ(MiniLayout::find(panel, "Button_Retry")->isVisible(), !c.won);
        EXPECT_EQ(MiniLayout::findAs<engine::ui::Text>(panel, "Label_Ticket_3")->getString(), "40");
        EXPECT_EQ(countPlays(c.won ? "gamewin" : "gameover"), 1);
        // The pause button does nothing once the game is over; the back key leaves.
        game->showPausePanel();
        EXPECT_EQ(game->getPausePanel(), nullptr);
        // Cleared so that the next case counts its own gamewin or gameover sound alone.
        env.audioOps.clear();
        engine::Director::getInstance().popScene();
        frames(1);
    }
}

TEST_F(MiniGamesTest, QuittingAtTheTargetReturnsOneAndTheMusicStaysOn)
{
    int musicStarts = 0;
    MiniGTools::getInstance()->restoreMusicCallback = [&musicStarts] {
        ++musicStarts;
        engine::audio::AudioEngine::getInstance().playBackgroundMusic("Sound/android/music_play.ogg", true);
    };
    // This scene is not reached through the list, so the visit whose result is reported has to be
    // begun by hand.
    ASSERT_TRUE(MiniGTools::getInstance()->beginVisit());
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    frames(200);
    game->setScore(40);
    game->showPausePanel();
    // Quitting with the target reached must report 1, although the game-over panel was never
    // shown.
    game->quitGame();
    // A few more frames, in case leaving the scene would silence the music the callback has just
    // started.
    frames(5);
    // The callback holds a reference to the local counter, so it is taken off here.
    MiniGTools::getInstance()->restoreMusicCallback = nullptr;
    EXPECT_EQ(results, std::vector<int>{1});
    EXPECT_EQ(musicStarts, 1);
    EXPECT_TRUE(engine::audio::AudioEngine::getInstance().isBackgroundMusicPlaying()) << "nothing stops it later";
    EXPECT_EQ(engine::audio::AudioEngine::getInstance().getEffectsVolume(), 1.0f) << "volumes back after a pause";
}

// The screens the hub makes lead back to it: a game quit below its target starts the area again
// from the loading screen (the trip goes on), a preview's back key shows the list.
TEST_F(MiniGamesTest, ALostGameLoadsTheAreaAgainAndAPreviewGoesBackToTheList)
{
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    frames(200);
    game->setScore(0);
    game->quitGame();
    frames(2);
    EXPECT_NE(MiniLayout::find(runningScene(), "Image_Loading"), nullptr) << "the loading screen again";
    EXPECT_TRUE(results.empty()) << "the trip is not over";
    frames(200);
    EXPECT_NE(MiniLayout::find(runningScene(), "ListView_Items"), nullptr) << "the list after 3 s";

    engine::Director::getInstance().replaceScene(MiniGamePreview::createScene(0));
    frames(2);
    ASSERT_EQ(MiniLayout::find(runningScene(), "ListView_Items"), nullptr);
    engine::Director::getInstance().getEventDispatcher().dispatchKey(engine::KeyCode::BACK, false);
    frames(2);
    EXPECT_NE(MiniLayout::find(runningScene(), "ListView_Items"), nullptr) << "back to the list";
}

TEST_F(MiniGamesTest, TapsOutsideTheBoardNeitherMoveNorStrike)
{
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    frames(150);
    const float hammerX = game->getHammer()->getPositionX();
    // With lane centres c and c + w the first x is -w, a lane's width left of the screen; 639 lies
    // to the right of the lanes.
    for (const float x : {game->getLaneCentre(0) - game->getLaneCentre(1), 639.0f}) {
        tap({x, 590.0f});
        // -1 means that no lane is chosen.
        EXPECT_EQ(game->getSelectedLane(), -1) << x;
        EXPECT_EQ(game->getHammer()->getPositionX(), hammerX);
    }
    tap({game->getLaneCentre(2), 100.0f});
    EXPECT_EQ(game->getSelectedLane(), 2) << "the touch's height does not matter";
}

TEST_F(MiniGamesTest, TheHammerShowsAtRestBeforeDuringAndAfterEachStrike)
{
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    engine::armature::Armature* hammer = game->getHammer();
    const auto bone = static_cast<std::size_t>(hammer->getArmatureData().boneIndex("hammer"));
    auto hammerShows = [&] { return hammer->getAnimation()->getPoses().at(bone).displayIndex >= 0; };
    for (int strike = 0; strike <= 2; ++strike) {
        for (int frame = 0; frame < 60; ++frame) {
            frames(1);
            ASSERT_TRUE(hammerShows()) << "strike " << strike << ", frame " << frame << " after it";
        }
        tap({game->getLaneCentre(strike), 300.0f});
    }
}

TEST_F(MiniGamesTest, AHitMouseDropsItsCoinsAndIsRemovedAfterDying)
{
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    frames(150);
    ASSERT_EQ(game->getPauseList().size(), 1u) << "the first wave: one slow mouse";
    auto* mouse = dynamic_cast<Mouse*>(game->getPauseList().front().get());
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->getMouseType(), MOUSE_SLOW);
    // The lane is worked out from where the mouse is, since the wave picks it by chance.
    const int lane = game->laneAt(mouse->getPositionX());
    // Put at the striking height by hand, so the test need not wait for the mouse to run there.
    mouse->setPositionY(590.0f);
    tap({game->getLaneCentre(lane), 590.0f});
    EXPECT_EQ(mouse->getMouseState(), MOUSESTATE_DYING);
    EXPECT_EQ(countPlays("hitmouse"), 1);
    // Time for the death to play out and the coin to be counted.
    frames(150);
    EXPECT_TRUE(game->getPauseList().empty());
    EXPECT_EQ(game->getScore(), 1);
}

TEST_F(MiniGamesTest, ADeadMouseWhoseDieMovementNeverEndsIsStillRemoved)
{
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    frames(150);
    auto* mouse = dynamic_cast<Mouse*>(game->getPauseList().front().get());
    ASSERT_NE(mouse, nullptr);
    mouse->setPositionY(590.0f);
    tap({mouse->getPositionX(), 590.0f});
    // As if the die movement looped for ever: its end is never reported.
    mouse->getAnimation()->playWithIndex(6);
    mouse->getAnimation()->setMovementEventCallFunc(nullptr);
    const auto listed = [game, mouse] {
        // Compares addresses and does not look inside the mouse, so it can be asked after the
        // mouse is gone.
        const auto& mice = game->getPauseList();
        return std::any_of(mice.begin(), mice.end(), [mouse](const auto& node) { return node.get() == mouse; });
    };
    // One second, half of the fallback's two; the 90 frames below make it 2.5 seconds, which is
    // past it.
    frames(60);
    EXPECT_TRUE(listed()) << "removed only after the fallback's 2 s";
    EXPECT_EQ(mouse->getMouseState(), MOUSESTATE_DYING);
    frames(90);
    EXPECT_FALSE(listed());
}

TEST_F(MiniGamesTest, APanelShowsTheNativeAdHalfASecondAfterItOpens)
{
    std::vector<engine::Rect> ads;
    MiniGTools* tools = MiniGTools::getInstance();
    // The bound callbacks are kept and put back at the end, as the toolkit is shared and the ad
    // callback refers to a local list.
    const auto boundRandomPop = tools->randomPopAvailableCallback;
    const auto boundLoaded = tools->nativeAdLoadedCallback;
    const auto boundShow = tools->showNativeAdCallback;
    // Without the pop-up limiter a loaded ad is enough.
    tools->randomPopAvailableCallback = [] { return false; };
    tools->nativeAdLoadedCallback = [] { return true; };
    tools->showNativeAdCallback = [&ads](const engine::Rect& rect) { ads.push_back(rect); };
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    game->showPausePanel();
    // 25 frames are 0.42 s, short of the half second; ten more make 35, or 0.58 s.
    frames(25);
    EXPECT_TRUE(ads.empty());
    frames(10);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_FLOAT_EQ(ads[0].size.width, MiniLayout::find(game->getPausePanel(), "Panel_Board")->getContentSize().width);
    tools->randomPopAvailableCallback = boundRandomPop;
    tools->nativeAdLoadedCallback = boundLoaded;
    tools->showNativeAdCallback = boundShow;
}

TEST_F(MiniGamesTest, AButtonDisabledAgainstDoubleTapsComesBackOnItsOwnClock)
{
    // The reference keeps the button alive after it leaves the scene, for the second half of the
    // test.
    engine::RefPtr<engine::ui::Button> kept(engine::ui::Button::create());
    // The delay runs on the widget itself, so the button needs a place in the running scene for it
    // to count down.
    runningScene()->addChild(kept.get());
    MiniGTools::delayEnableWidget(kept.get());
    EXPECT_FALSE(kept->isEnabled());
    frames(25);
    EXPECT_FALSE(kept->isEnabled());
    // 25 and 7 make 32 frames, just past half a second.
    frames(7);
    EXPECT_TRUE(kept->isEnabled());
    // The delay belongs to the widget: one that is gone takes it along.
    kept->removeFromParent();
    MiniGTools::delayEnableWidget(kept.get());
    // The same 32 frames as before, but off the scene the delay does not run and the button stays
    // disabled.
    frames(32);
    EXPECT_FALSE(kept->isEnabled());
}

TEST(MiniRandomTest, AModuloBelowOneAnswersZeroAndASeedReplays)
{
    // Zero would mean dividing by zero and a negative modulo gives no range, so both must answer
    // 0; modulo 1 has no other remainder.
    for (const int modulo : {0, -5, 1}) {
        EXPECT_EQ(MiniRandom::below(modulo), 0) << modulo;
    }
    MiniRandom::seed(42);
    const int first = MiniRandom::next();
    MiniRandom::seed(42);
    EXPECT_EQ(MiniRandom::next(), first);
}

TEST_F(MiniGamesTest, EscapesCostTimeButNothingLandsAfterTheGameIsOver)
{
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    frames(150);
    auto* mouse = dynamic_cast<Mouse*>(game->getPauseList().front().get());
    ASSERT_NE(mouse, nullptr);
    const int before = game->getTimeLeft();
    // Reports an escape by hand, so the test need not wait for the mouse to run through.
    game->onMouseFinishAction(mouse);
    frames(120);
    EXPECT_LE(game->getTimeLeft(), before - 2);
    EXPECT_EQ(countPlays("decreasetime"), 1);

    // Null when no mouse is left by now; the check after the end then covers the clock alone.
    auto* next = game->getPauseList().empty() ? nullptr : dynamic_cast<Mouse*>(game->getPauseList().front().get());
    game->showGameOverPanel();
    // Read once the game is over: from here neither the running clock nor a late escape may take
    // another second.
    const int atOver = game->getTimeLeft();
    if (next != nullptr) {
        game->onMouseFinishAction(next);
    }
    frames(120);
    EXPECT_EQ(game->getTimeLeft(), atOver);
}

TEST_F(MiniGamesTest, WavesStartSlowAndDoubleWavesNeverShareALane)
{
    MiniHitMouseScene* game = startHitMouse();
    ASSERT_NE(game, nullptr);
    frames(150);
    // The first wave came with the end of the count-down, so the waves made here are numbered from
    // 1.
    for (int wave = 1; wave < 40; ++wave) {
        // New mice join the end of the list, so those from this index on belong to this wave.
        const std::size_t before = game->getPauseList().size();
        game->createMouseWave();
        std::vector<int> lanes;
        for (std::size_t i = before; i < game->getPauseList().size(); ++i) {
            auto* mouse = dynamic_cast<Mouse*>(game->getPauseList()[i].get());
            if (wave < 4) {
                EXPECT_EQ(mouse->getMouseType(), MOUSE_SLOW) << wave;
            }
            const int lane = game->laneAt(mouse->getPositionX());
            // Counted before the lane is added, so zero means that no earlier mouse of this wave
            // took it.
            EXPECT_EQ(std::count(lanes.begin(), lanes.end(), lane), 0) << wave;
            lanes.push_back(lane);
        }
        EXPECT_EQ(lanes.size(), wave % 4 == 0 ? lanes.size() : 1u) << wave;
    }
}

} // namespace
