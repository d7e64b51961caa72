// The title window driven as a child drives it: frames, touches and the back key through the
// engine's dispatcher, over the game's real layout, skeletons and particles.
#include "game/shell/MainWindow.h"

#include "engine/particles/particles.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniGame.h"
#include "game/platform/SoundManage.h"
#include "tests/support/ShellFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::audio::AudioOperation;

// Where the start button's origin lies on the screen. The tap polygon is relative to that origin,
// so tests add its bounds to this point.
constexpr engine::Vec2 START_CENTRE{320.0f, 360.0f};
// Frames to run after showTitle, which has already run one, until the start button has finished
// its entrance and accepts taps.
constexpr int SPIN_IN_FRAMES = 62;

class MainWindowTest : public shell_test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The real content, not the shell's fixtures.
        env.useResources(CAKESHOP_SOURCE_DIR, {"Resources"});
        WindowsPathTbl::getInstance()->loadTbl();
        SoundManage::getInstance()->setSoundOn(true);
        SoundManage::getInstance()->stopMusic();
        env.clearRecords();
    }

    // Scene 0 as the loading window asks for it; the title window of the new scene.
    MainWindow* showTitle(SCENE_MANAGER_SHOW_TYPE comeFrom = SCENE_MANAGER_SHOW_NONE)
    {
        // Set before the scene is shown, because the title decides from it whether to restart the
        // music.
        SceneManager::getInstance()->setComeFormScene(comeFrom);
        SceneManager::getInstance()->showScene(SCENE_MANAGER_SHOW_MAIN);
        frames(1);
        return dynamic_cast<MainWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_MAIN));
    }

    MainWindow* showTitleSpunIn()
    {
        // A null title is passed on after the frames have run; the callers assert on it.
        MainWindow* title = showTitle();
        frames(SPIN_IN_FRAMES);
        return title;
    }

    // Runs frames until the route reaches the scene; false after maxFrames.
    bool framesUntilScene(int scene, int maxFrames)
    {
        // The scene is checked before each frame, so no frame is run if it has already been
        // reached. The comparison after the loop covers an arrival on the very last frame.
        for (int i = 0; i < maxFrames && SceneManager::getInstance()->getCurScene() != scene; ++i) {
            frames(1);
        }
        return SceneManager::getInstance()->getCurScene() == scene;
    }

    static engine::Vec2 worldCentre(engine::Node* node)
    {
        const engine::Size& size = node->getContentSize();
        // The node's own centre, (55, 55) for a size of 110 by 110, is converted through its
        // parents, so the tap lands on it wherever the layout has put the node.
        return node->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
    }

    int countMusic(AudioOperation::Op op, const std::string& stem = "") const
    {
        int count = 0;
        for (const auto& audio : env.audioOps) {
            const bool music = audio.kind == AudioOperation::Kind::MUSIC && audio.op == op;
            // The condition takes in both tests before the ?, so 1 is added only for a matching
            // operation on a matching file. The stem may be any part of the path: music_mian finds
            // Sound/android/music_mian.ogg.
            count += music && audio.file.find(stem) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    const engine::platform::HostCall* lastHostCall(const std::string& method) const
    {
        // Searches from the newest call backwards. The pointer refers into the records, so it must
        // be used before they are cleared or added to.
        for (auto call = env.hostCalls.rbegin(); call != env.hostCalls.rend(); ++call) {
            if (call->methodName == method) {
                return &*call;
            }
        }
        return nullptr;
    }
};

TEST_F(MainWindowTest, BuildsTheTitleFromTheRealContent)
{
    MainWindow* title = showTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->getMLayout(), nullptr);
    EXPECT_TRUE(title->getStartAni()->isLoaded());
    EXPECT_TRUE(title->getLogoAni()->isLoaded());
    EXPECT_EQ(title->getLogoAni()->getCurrentAnimationName(0), "animation01");
    // The tap area is the start button's rim, about 240 units across, around its origin.
    const engine::Rect area = title->getStartPolygon().getBounds();
    EXPECT_GT(area.size.width, 200.0f);
    // The origin of the polygon's own coordinates is the middle of the button, so it has to lie
    // inside.
    EXPECT_TRUE(title->getStartPolygon().containsPoint({0.0f, 0.0f}));
    ASSERT_NE(title->getMiniGameButton(), nullptr);
    EXPECT_GT(title->getMiniGameButton()->getContentSize().width, 80.0f);
    // The entrance sound and both ad requests belong to opening the title and must have happened
    // by its first frame, once each.
    EXPECT_EQ(env.countEffectPlays("effect_logo"), 1);
    EXPECT_EQ(env.countHostCalls("showOnLoadAds"), 1);
    EXPECT_EQ(env.countHostCalls("showBannerAD"), 1);
}

TEST_F(MainWindowTest, LogoSparklesBurstAtTheirBonesAndDoNotPileUp)
{
    MainWindow* title = showTitle();
    ASSERT_NE(title, nullptr);
    engine::skeleton::SkeletonAnimation* logo = title->getLogoAni();
    const std::vector<std::string> bones = {"bone", "bone2", "bone3", "bone6"};
    // Bursts already counted are tagged, so a new one is told apart even at a reused address.
    constexpr int COUNTED = 77;
    int bursts = 0;
    int atABone = 0;
    // Counted afresh in each frame, so after the loop it holds the number of bursts left in the
    // last frame.
    int alive = 0;
    // The entrance, then more than two turns of the idle loop.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        // 8 * 60 = 480 single frames. They are not run in one go, because a burst has to be seen
        // in the frame in which it appears.
        frames(1);
        alive = 0;
        for (engine::Node* child : logo->getChildren()) {
            // The logo may have other children; only particle systems count as bursts.
            if (dynamic_cast<engine::particles::ParticleSystem*>(child) == nullptr) {
                continue;
            }
            ++alive;
            if (child->getTag() == COUNTED) {
                continue;
            }
            child->setTag(COUNTED);
            ++bursts;
            for (const std::string& name : bones) {
                const engine::skeleton::Bone* bone = logo->findBone(name);
                ASSERT_NE(bone, nullptr) << name;
                // Compared only when a burst is first seen, since the bone moves on with the
                // animation. Both positions are in the logo's coordinates, and the tolerance
                // absorbs float error.
                if (std::abs(bone->getWorldX() - child->getPositionX()) < 0.01f &&
                    std::abs(bone->getWorldY() - child->getPositionY()) < 0.01f) {
                    ++atABone;
                    // One matching bone is enough. Without the break a burst where two bones meet
                    // would count twice, and atABone could exceed bursts.
                    break;
                }
            }
        }
    }
    // Four at the entrance and three each turn of the loop.
    EXPECT_GE(bursts, 10);
    EXPECT_EQ(atABone, bursts);
    EXPECT_EQ(title->getLogoAni()->getCurrentAnimationName(0), "animation02");
    EXPECT_LE(alive, 3) << "spent bursts leave the logo";
    EXPECT_FALSE(env.logged("particles:")) << "every burst names a particle file that loads";
}

TEST_F(MainWindowTest, TapDuringTheSpinInIsRefused)
{
    MainWindow* title = showTitle();
    ASSERT_NE(title, nullptr);
    frames(30);
    // isStarted is true during the entrance as well as during a press; in both cases taps are
    // refused.
    EXPECT_TRUE(title->isStarted());
    tap(START_CENTRE);
    frames(1);
    // The refused tap must leave neither a sound nor a change of animation behind.
    EXPECT_EQ(env.countEffectPlays("game_start_btn"), 0);
    EXPECT_EQ(title->getStartAni()->getCurrentAnimationName(0), "animation");

    // With the 30 frames before and the one after the tap this makes 63, just past the 62 of the
    // entrance. The refused tap must not have delayed its end.
    frames(SPIN_IN_FRAMES - 30);
    EXPECT_FALSE(title->isStarted());
    EXPECT_EQ(title->getStartAni()->getCurrentAnimationName(0), "animation3");
    EXPECT_FLOAT_EQ(title->getStartAni()->getScale(), 1.0f);
}

TEST_F(MainWindowTest, TapsOutsideTheButtonChangeNothing)
{
    // The entrance has to be over, or the taps would be refused for that reason and prove nothing
    // about the button's shape.
    MainWindow* title = showTitleSpunIn();
    ASSERT_NE(title, nullptr);
    const engine::Rect area = title->getStartPolygon().getBounds();
    // Inside the button's square but outside its round rim, just beyond the rim, and far away.
    const std::vector<engine::Vec2> outside = {
        {START_CENTRE.x + area.getMaxX() - 4.0f, START_CENTRE.y + area.getMaxY() - 4.0f},
        {START_CENTRE.x + area.getMinX() + 4.0f, START_CENTRE.y + area.getMinY() + 4.0f},
        {START_CENTRE.x + area.getMaxX() + 6.0f, START_CENTRE.y},
        {320.0f, 800.0f},
    };
    for (const engine::Vec2& point : outside) {
        // The bounds are about 240 across, so the rim is about 120 from the centre. A corner moved
        // in by 4 lies at about (116, 116), some 164 away: inside the square but outside the rim.
        tap(point);
        frames(1);
        EXPECT_FALSE(title->isStarted()) << point.x << ", " << point.y;
        EXPECT_EQ(title->getStartAni()->getCurrentAnimationName(0), "animation3") << point.x << ", " << point.y;
    }
    EXPECT_EQ(env.countEffectPlays("game_start_btn"), 0);
    // The particles are added by a press, so their absence shows that no miss was taken as one.
    EXPECT_EQ(title->getMLayout()->getChildByTag(MainWindow::START_PARTICLES_TAG), nullptr);

    // The misses did not use the button up: a tap inside still presses it.
    tap(START_CENTRE);
    frames(1);
    EXPECT_EQ(title->getStartAni()->getCurrentAnimationName(0), "animation2");
}

// The counter's heart tiles look like buttons, so each answers a tap with a note and a sparkle
// over its heart that goes by itself; the gaps between them and the start button stay as they were.
TEST_F(MainWindowTest, EachHeartTileSparklesAndPlaysANote)
{
    MainWindow* title = showTitleSpunIn();
    ASSERT_NE(title, nullptr);
    engine::Node* background = title->getMLayout()->getChildByName("bg");
    ASSERT_NE(background, nullptr);
    const float middle = MainWindow::HEART_TILE_BOTTOM + MainWindow::HEART_TILE_HEIGHT / 2.0f;
    for (int tile = 0; tile < MainWindow::HEART_TILE_COUNT; ++tile) {
        const float x = MainWindow::HEART_TILE_FIRST_X + tile * MainWindow::HEART_TILE_STEP;
        tap(background->convertToWorldSpace({x + MainWindow::HEART_TILE_WIDTH / 2.0f, middle}));
        frames(1);
        EXPECT_EQ(env.countEffectPlays("effect_heartnote"), tile + 1) << tile;
        EXPECT_NE(background->getChildByName(MainWindow::HEART_SPARKLE_NAME + std::to_string(tile)), nullptr) << tile;
        // The gap after the tile.
        tap(background->convertToWorldSpace({x + MainWindow::HEART_TILE_WIDTH + 6.0f, middle}));
        frames(1);
        EXPECT_EQ(env.countEffectPlays("effect_heartnote"), tile + 1) << tile;
    }
    EXPECT_EQ(MainWindow::heartTileAt({320.0f, 360.0f}), -1);
    frames(120);
    EXPECT_EQ(background->getChildByName(MainWindow::HEART_SPARKLE_NAME + std::string("0")), nullptr);
    EXPECT_FALSE(title->isStarted());
}

TEST_F(MainWindowTest, TapInsideThePressLeadsToSceneOneThenTheGate)
{
    MainWindow* title = showTitleSpunIn();
    ASSERT_NE(title, nullptr);
    // Near the rim still counts.
    tap({START_CENTRE.x - 100.0f, START_CENTRE.y + 20.0f});
    frames(1);
    EXPECT_TRUE(title->isStarted());
    EXPECT_EQ(env.countEffectPlays("game_start_btn"), 1);
    EXPECT_EQ(title->getStartAni()->getCurrentAnimationName(0), "animation2");
    EXPECT_NE(title->getMLayout()->getChildByTag(MainWindow::START_PARTICLES_TAG), nullptr);

    // A second tap while the press plays is refused.
    tap(START_CENTRE);
    frames(1);
    // Still one: the press set isStarted, so the second tap was ignored and did not start another
    // press.
    EXPECT_EQ(env.countEffectPlays("game_start_btn"), 1);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_MAIN);

    // The scene changes only when the press animation is over, so the test waits for it, for 60
    // frames at most.
    ASSERT_TRUE(framesUntilScene(SCENE_MANAGER_SHOW_SECOND_LOADING, 60));
    EXPECT_EQ(SceneManager::getInstance()->getComeFormScene(), SCENE_MANAGER_SHOW_MAIN);
    EXPECT_GE(countMusic(AudioOperation::Op::STOP), 1);
    // The old window goes a little after the scene change; title must not be used from here on.
    frames(2);
    EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_MAIN), nullptr);
    EXPECT_GE(env.countHostCalls("hideOptAD"), 1);

    // The second loading bar alone takes 125 frames, so 600 leaves ample room.
    ASSERT_TRUE(framesUntilScene(SCENE_MANAGER_SHOW_GATE, 600));
}

TEST_F(MainWindowTest, MusicRestartsUnlessComingFromTheGate)
{
    struct Case {
        SCENE_MANAGER_SHOW_TYPE comeFrom;
        bool restarts;
    };
    // Coming from the gate is the one case in which the track already playing is left alone.
    for (const Case& c : {Case{SCENE_MANAGER_SHOW_NONE, true}, Case{SCENE_MANAGER_SHOW_MAIN, true},
                          Case{SCENE_MANAGER_SHOW_GATE, false}, Case{SCENE_MANAGER_SHOW_PHOTO, true}}) {
        // Stopped first because the previous case may have left the title music playing, and
        // playMusic does not replace a running track.
        SoundManage::getInstance()->stopMusic();
        SoundManage::getInstance()->playMusic(RES_SOUND_ID_MUSIC_PLAY);
        env.clearRecords();
        ASSERT_NE(showTitle(c.comeFrom), nullptr);
        const int restarted = c.restarts ? 1 : 0;
        // The title has to stop the running track before it can start its own, so a restart shows
        // as one stop and one play.
        EXPECT_EQ(countMusic(AudioOperation::Op::STOP), restarted) << "come-from " << c.comeFrom;
        EXPECT_EQ(countMusic(AudioOperation::Op::PLAY, "music_mian"), restarted) << "come-from " << c.comeFrom;
        EXPECT_EQ(countMusic(AudioOperation::Op::PLAY, "music_play"), 0) << "come-from " << c.comeFrom;
    }
}

TEST_F(MainWindowTest, SoundSwitchShowsItsStateAndTurnsSoundBackOn)
{
    // Switched off before the title is built, so that the window has to pick its buttons from the
    // saved state.
    SoundManage::getInstance()->setSoundOn(false);
    MainWindow* title = showTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->getSoundOnButton()->isVisible());
    ASSERT_TRUE(title->getSoundOffButton()->isVisible());
    EXPECT_EQ(countMusic(AudioOperation::Op::PLAY), 0);

    env.clearRecords();
    // The start button is still in its entrance here, yet the sound switch already answers taps.
    tap(worldCentre(title->getSoundOffButton()));
    frames(1);
    EXPECT_TRUE(SoundManage::getInstance()->isSoundOn());
    // The default passed is the opposite of the expected value, here and in the check after
    // switching off, so a value that was never stored would fail.
    EXPECT_TRUE(engine::platform::KeyValueStore::getInstance().getBoolForKey("IS_SOUND_ON", false));
    EXPECT_TRUE(title->getSoundOnButton()->isVisible());
    EXPECT_FALSE(title->getSoundOffButton()->isVisible());
    // On the title the coming scene is 1, whose music is music_play.
    EXPECT_EQ(countMusic(AudioOperation::Op::PLAY, "music_play"), 1);

    env.clearRecords();
    tap(worldCentre(title->getSoundOnButton()));
    frames(1);
    EXPECT_FALSE(SoundManage::getInstance()->isSoundOn());
    EXPECT_FALSE(engine::platform::KeyValueStore::getInstance().getBoolForKey("IS_SOUND_ON", true));
    EXPECT_TRUE(title->getSoundOffButton()->isVisible());
    EXPECT_GE(countMusic(AudioOperation::Op::STOP), 1);
}

TEST_F(MainWindowTest, OptAdIsAskedForOverTheIconOnlyWhenTheHostHasOne)
{
    for (const bool available : {false, true}) {
        // Removes the answer offered in the previous round.
        env.hosts().unregisterAll();
        env.offer("canShowOptAD", "()Z", engine::platform::HostValue(available));
        env.clearRecords();
        ASSERT_NE(showTitle(), nullptr);
        // With the frame run by showTitle this makes 21, short of the 30 that half a second takes
        // at 60 frames per second. The 20 after the check bring it to 41, well past it.
        frames(20);
        EXPECT_EQ(env.countHostCalls("showOptAD"), 0) << "asked before half a second";
        frames(20);
        const engine::platform::HostCall* call = lastHostCall("showOptAD");
        // The call must be there exactly when the host has an ad. ASSERT stops the test on a
        // mismatch, before the arguments are compared.
        ASSERT_EQ(call != nullptr, available);
        if (call != nullptr) {
            // The icon's rectangle from the layout, on a frame of one pixel per design unit.
            const std::vector<engine::platform::HostValue> expected = {
                engine::platform::HostValue(80), engine::platform::HostValue(238), engine::platform::HostValue(110),
                engine::platform::HostValue(110)};
            EXPECT_EQ(call->args, expected);
        }
    }
}

TEST_F(MainWindowTest, BackKeyHandsOverToTheHostsExitFlow)
{
    ASSERT_NE(showTitleSpunIn(), nullptr);
    engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
    // Another key must not start the exit flow.
    events.dispatchKey(engine::KeyCode::ENTER, false);
    EXPECT_EQ(env.countHostCalls("ExitAD"), 0);
    // Pressing and releasing give one ExitAD together, not two: the handler acts on the release,
    // as the log line confirms.
    events.dispatchKey(engine::KeyCode::BACK, true);
    events.dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(env.countHostCalls("ExitAD"), 1);
    EXPECT_TRUE(env.logged("MainWindow::onKeyReleased 1"));
}

TEST_F(MainWindowTest, MiniGameButtonHidesTheOptAdAndLeavesTheTitleSafely)
{
    MainWindow* title = showTitleSpunIn();
    ASSERT_NE(title, nullptr);
    engine::Scene* titleScene = runningScene();
    env.clearRecords();
    // The button's actions are stopped and its scale is set to 1, so the centre worked out below
    // is still right when the touch arrives.
    title->getMiniGameButton()->stopAllActions();
    title->getMiniGameButton()->setScale(1.0f);
    tap(worldCentre(title->getMiniGameButton()));
    frames(1);
    EXPECT_EQ(env.countEffectPlays("effect_button"), 1);
    EXPECT_EQ(env.countHostCalls("hideOptAD"), 1);
    // The start button behind it is untouched.
    EXPECT_EQ(env.countEffectPlays("game_start_btn"), 0);
    EXPECT_NE(runningScene(), titleScene) << "the mini-game area is pushed over the title";
    // Ends the mini-game area without a game having been played. The same title scene must come
    // back, which shows that it was kept and not rebuilt.
    MiniGTools::getInstance()->returnGameMainScene(MiniGame::RESULT_NOT_PLAYED);
    frames(1);
    EXPECT_EQ(runningScene(), titleScene);
}

TEST_F(MainWindowTest, PictureRenderIsTheWindowSized)
{
    MainWindow* title = showTitleSpunIn();
    ASSERT_NE(title, nullptr);
    engine::RenderTexture* picture = title->getPictureRender();
    ASSERT_NE(picture, nullptr);
    // The picture is read back as an image, so the size checked is that of the real pixels: the
    // full 640 by 960 design area.
    const engine::render::Image image = picture->newImage();
    EXPECT_EQ(image.getWidth(), 640);
    EXPECT_EQ(image.getHeight(), 960);
}

} // namespace
