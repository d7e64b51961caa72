#include "game/shell/WindowBase.h"

#include "engine/ui/ui.h"
#include "game/data/Player.h"
#include "game/minigames/MiniGTools.h"
#include "tests/support/ShellFixture.h"

namespace shell_test {
namespace {

// A station as the game's stations are made: its layout, the standard buttons, the well-done
// animation, and a back key that acts once while the buttons are shown.
class StationWindow : public WindowBase {
public:
    static StationWindow* create() { return engine::createAutoreleased<StationWindow>(); }

    // Base first, then the layout, since the buttons are looked up inside it; false comes back if
    // either fails. The layout has to hold Button_OK and Button_Return, because listeners are
    // attached to both directly.
    bool init() override
    {
        if (!WindowBase::init()) {
            return false;
        }
        engine::ui::Widget* root = engine::ui::LayoutReader::createWidgetFromFile("UI/Station.json");
        if (root == nullptr) {
            return false;
        }
        addChild(root);
        setMLayout(root);
        btnReturn_ = engine::ui::Helper::seekWidgetByName(root, "Button_Return");
        btnNext_ = engine::ui::Helper::seekWidgetByName(root, "Button_Next");
        btnOK_ = engine::ui::Helper::seekWidgetByName(root, "Button_OK");
        panelAd_ = engine::ui::Helper::seekWidgetByName(root, "Panel_bg");
        // OK is routed to the base class's own callback, so tapping it exercises the shared way to
        // the next scene. Return only counts.
        btnOK_->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { btnOKCallBack(sender, type); });
        btnReturn_->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
            // A tap sends a began and an ended event; counting only the ended one makes a whole
            // tap add 1.
            returns += type == engine::ui::TouchEventType::ENDED ? 1 : 0;
        });
        initSkAni();
        return true;
    }

    engine::RenderTexture* getPictureRender() override { return nullptr; }
    bool nextComesBackWithReturn() const override { return nextWithReturn; }

    void onKeyReleased(engine::KeyCode key, engine::Event*) override
    {
        // Clearing the flag makes the key act once: a second press does nothing until the buttons
        // are shown again. The key is ignored for the same reason while an animation has them
        // hidden.
        if (key == engine::KeyCode::BACK && isShowBtn_) {
            isShowBtn_ = false;
            ++backs;
        }
    }

    engine::ui::Widget* okButton() const { return btnOK_; }
    engine::ui::Widget* returnButton() const { return btnReturn_; }
    engine::ui::Widget* nextButton() const { return btnNext_; }
    engine::ui::Widget* adPanel() const { return panelAd_; }

    int returns = 0;
    int backs = 0;
    bool nextWithReturn = true;
};

class WindowBaseTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The player is at ingredient selection; its Next leads to fruit cutting.
        SceneManager* scenes = SceneManager::getInstance();
        scenes->setCurScene(3);
        scenes->setPreScene(2);
        scenes->setNextScene(4);
        Player::getInstance()->setMiniFlag(false);
        window = StationWindow::create();
        ASSERT_NE(window, nullptr);
        window->setWindowType(EWINDOW_SELECT_MATERIAL);
        runningScene()->addChild(window);
        frames(1);
    }

    // Sends press and release, as a real key does; the station acts on the release.
    void pressBack()
    {
        engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
        events.dispatchKey(engine::KeyCode::BACK, true);
        events.dispatchKey(engine::KeyCode::BACK, false);
    }

    static int currentScene() { return SceneManager::getInstance()->getCurScene(); }

    // Held by the running scene it is added to, so the fixture does not delete it.
    StationWindow* window = nullptr;
};

// 40 frames are about 0.67 s, which leaves some 10 frames after the 30 that the animation takes.
constexpr int WELL_DONE_FRAMES = 40; // the fixture's "animation" lasts 0.5 s

TEST_F(WindowBaseTest, WellDoneHidesTheButtonsSwallowsTouchesThenOffersOK)
{
    window->playWellDonwAni();
    frames(1);
    EXPECT_TRUE(window->getWellDoneAni()->isVisible());
    EXPECT_FALSE(window->returnButton()->isVisible());
    EXPECT_FALSE(window->nextButton()->isVisible());
    EXPECT_FALSE(window->isShowBtn());
    // The swallowing layer is up while the animation runs, so a touch meant for a button
    // underneath ends there.
    EXPECT_TRUE(window->getSwallowLayout()->isVisible());

    // Taps where the hidden button lies. Neither the touch nor the back key may get through, as
    // leaving now would cut the animation short.
    tap(window->returnButton()->getPosition());
    pressBack();
    EXPECT_EQ(window->returns, 0);
    EXPECT_EQ(window->backs, 0);

    frames(WELL_DONE_FRAMES);
    EXPECT_TRUE(window->okButton()->isVisible());
    EXPECT_FALSE(window->getSwallowLayout()->isVisible());
    // Unlike the other animations, this one stops at scene 3 and waits for the child to tap OK.
    EXPECT_EQ(currentScene(), 3);
    EXPECT_EQ(env.countEffectPlays("item_welldone"), 1);
    EXPECT_EQ(env.countEffectPlays("effect_great"), 1); // the animation's own "sound" event
    EXPECT_EQ(env.countEffectPlays("effect_firework"), 1);
    // At least one, because the count covers the whole sequence so far and not a single call.
    EXPECT_GE(env.countHostCalls("hideBannerAD"), 1);

    // Cleared so that the hideNativeAd counted below can only come from the tap on OK.
    env.hostCalls.clear();
    tap(window->okButton()->getPosition());
    EXPECT_EQ(env.countEffectPlays("effect_button"), 1);
    EXPECT_EQ(currentScene(), 4);
    EXPECT_FALSE(window->okButton()->isVisible());
    EXPECT_EQ(env.countHostCalls("hideNativeAd"), 1);
}

TEST_F(WindowBaseTest, TheFireworksBurstFourTimesOneSecondApart)
{
    // Bursts fall at 0, 1, 2 and 3 s. The first frame shows one, 180 frames more bring the total
    // to four, and another 180 add none. Despite the method's name, the current scene is still 3
    // at the end.
    window->playFireworksPartActionAndGoToNextScene();
    frames(1);
    EXPECT_EQ(env.countEffectPlays("effect_firework"), 1);
    frames(60 * 3);
    EXPECT_EQ(env.countEffectPlays("effect_firework"), 4);
    frames(60 * 3);
    EXPECT_EQ(env.countEffectPlays("effect_firework"), 4);
    EXPECT_EQ(currentScene(), 3);
}

TEST_F(WindowBaseTest, TheOtherAnimationsMoveOnByThemselves)
{
    struct Case {
        const char* name;
        std::function<void(WindowBase&)> play;
        // How often effect_great is expected; only the "great" animation plays it.
        int greatSounds;
    };
    const Case table[] = {{"frozen", [](WindowBase& w) { w.playFrozenAni(); }, 0},
                          {"great", [](WindowBase& w) { w.playGreatAni(); }, 1},
                          {"not frozen", [](WindowBase& w) { w.playNotFrozenAni(); }, 0}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // All cases share one window and each ends at scene 4, so the scene numbers are set back
        // before the next one.
        SceneManager::getInstance()->setCurScene(3);
        SceneManager::getInstance()->setNextScene(4);
        env.audioOps.clear();
        env.hostCalls.clear();
        c.play(*window);
        // No frame has run yet: the banner is hidden inside the call itself, before the animation
        // moves.
        EXPECT_EQ(env.countHostCalls("hideBannerAD"), 1);
        frames(WELL_DONE_FRAMES);
        EXPECT_EQ(currentScene(), 4);
        EXPECT_EQ(env.countHostCalls("hideNativeAd"), 1);
        EXPECT_EQ(env.countEffectPlays("effect_great"), c.greatSounds);
        EXPECT_FALSE(window->okButton()->isVisible());
    }
}

TEST_F(WindowBaseTest, WithoutAutoNextAnyAnimationGivesTheButtonsBack)
{
    // With auto-next off, the well-done animation also gives back Return and Next instead of
    // offering OK, and the scene stays at 3.
    window->setAutoNext(false);
    const std::function<void(WindowBase&)> plays[] = {[](WindowBase& w) { w.playWellDonwAni(); },
                                                      [](WindowBase& w) { w.playFrozenAni(); }};
    for (const auto& play : plays) {
        // The second animation starts from the buttons that the first one gave back, so this also
        // covers two in a row on the same window.
        play(*window);
        frames(WELL_DONE_FRAMES);
        EXPECT_EQ(currentScene(), 3);
        EXPECT_TRUE(window->returnButton()->isVisible());
        EXPECT_TRUE(window->nextButton()->isVisible());
        EXPECT_TRUE(window->isShowBtn());
        EXPECT_FALSE(window->okButton()->isVisible());
        EXPECT_FALSE(window->getSwallowLayout()->isVisible());
    }
    // The returned buttons arm the back key again, and two presses still count as one.
    pressBack();
    pressBack();
    EXPECT_EQ(window->backs, 1);
}

TEST_F(WindowBaseTest, AWindowWhoseOwnFlowShowsNextGetsOnlyReturnBack)
{
    for (bool nextWithReturn : {false, true}) {
        window->nextWithReturn = nextWithReturn;
        window->hideBtnReturnAndNext();
        window->showBtnReturnAndNext();
        EXPECT_TRUE(window->returnButton()->isVisible());
        EXPECT_EQ(window->nextButton()->isVisible(), nextWithReturn) << nextWithReturn;
    }
}

struct AdCase {
    const char* name;
    EWINDOW_TYPE type;
    // The status getPopAdShowStatus() must report when the case runs.
    bool popJustAllowed;
    // The next two are the answers the host is made to give.
    bool nativeLoaded;
    bool nativeWithPop;
    bool shows;
};

TEST_F(WindowBaseTest, TheNativeAdAfterWellDoneFollowsTheHostsAnswers)
{
    const AdCase table[] = {
        // Right after a pop-up: every window needs an ad that goes with pop-ups.
        {"selection after a pop-up, with pop", EWINDOW_SELECT_MATERIAL, true, true, true, true},
        {"selection after a pop-up, without pop", EWINDOW_SELECT_MATERIAL, true, true, false, false},
        {"stirring after a pop-up, with pop", EWINDOW_STIR, true, true, true, true},
        // Otherwise a loaded ad is enough, except for stirring and baking.
        {"selection, loaded", EWINDOW_SELECT_MATERIAL, false, true, false, true},
        {"selection, none loaded", EWINDOW_SELECT_MATERIAL, false, false, true, false},
        {"stirring without pop", EWINDOW_STIR, false, true, false, false},
        {"baking with pop", EWINDOW_MAKE, false, true, true, true},
        {"baking, none loaded", EWINDOW_MAKE, false, false, true, false},
        {"eating never", EWINDOW_EAT, false, true, true, false},
    };
    // The rows with popJustAllowed set must come first in the table. This one check turns the
    // status on, the reset in the loop turns it off at the first row that needs that, and nothing
    // turns it on again.
    QorJni* jni = QorJni::getInstance();
    ASSERT_TRUE(jni->CheckPopAdShow()) << "the pop-up budget was spent before this test";
    bool popAllowed = true;
    for (const AdCase& c : table) {
        SCOPED_TRACE(c.name);
        if (popAllowed && !c.popJustAllowed) {
            jni->ResetPopAdLimit();
            popAllowed = false;
        }
        ASSERT_EQ(jni->getPopAdShowStatus(), c.popJustAllowed);
        // "()Z" is the JNI signature of a method that takes nothing and returns a boolean.
        env.offer("isNativeLoaded", "()Z", c.nativeLoaded);
        env.offer("isNativeWithPop", "()Z", c.nativeWithPop);
        // A new station for each row, because showing an ad moves the panel and the next row must
        // start from the layout's own position.
        StationWindow* station = StationWindow::create();
        station->setWindowType(c.type);
        runningScene()->addChild(station);
        env.hostCalls.clear();
        env.logLines.clear();

        station->playWellDonwAni();
        // Checked without running a frame: the ad is chosen and requested within the call.
        EXPECT_EQ(env.countHostCalls("showNativeAdWithRect"), c.shows ? 1 : 0);
        EXPECT_EQ(env.countHostCalls("hideBannerAD"), 1);
        // The line is expected in every row, even where the window type or the lack of a loaded ad
        // settles the matter.
        EXPECT_TRUE(env.logged(c.nativeWithPop ? "IsNativeWithPop = 1" : "IsNativeWithPop = 0"));
        if (c.shows) {
            // The panel moves just above the OK button: 120 + 80 / 2 + 10.
            EXPECT_FLOAT_EQ(station->adPanel()->getPositionY(), 170.0f);
            // The second number is the panel's new y, so the rectangle has to be taken after the
            // panel has moved.
            const std::vector<engine::platform::HostValue> rect{20, 170, 600, 265, 0};
            for (const auto& call : env.hostCalls) {
                if (call.methodName == "showNativeAdWithRect") {
                    EXPECT_EQ(call.args, rect);
                }
            }
        }
        station->removeFromParent();
    }
}

TEST_F(WindowBaseTest, AMiniGameStartedFromAStationLeadsToTheNextStation)
{
    engine::Director& director = engine::Director::getInstance();
    window->gotoMiniGameScene();
    // A second request while the first is under way opens no second area.
    window->gotoMiniGameScene();
    frames(59);
    EXPECT_EQ(director.getSceneCount(), 1u);
    frames(2);
    EXPECT_EQ(director.getSceneCount(), 2u);
    EXPECT_TRUE(MiniGTools::getInstance()->isVisiting());
    EXPECT_TRUE(Player::getInstance()->getMiniFlag());

    // The area reports any result and pops its scene.
    env.hostCalls.clear();
    MiniGTools::getInstance()->returnGameMainScene(2);
    EXPECT_EQ(env.countHostCalls("hideNativeAd"), 1);
    EXPECT_EQ(currentScene(), 3);
    frames(3);
    EXPECT_EQ(director.getSceneCount(), 1u);
    EXPECT_EQ(currentScene(), 4);
    EXPECT_FALSE(Player::getInstance()->getMiniFlag());
}

TEST_F(WindowBaseTest, ACoinNotificationWithoutATripOnlyRestartsTheMusic)
{
    // The same notification, but the mini flag is off, so the station must not leave scene 3.
    engine::NotificationCenter::getInstance().postNotification(WindowBase::MINI_GAME_NOTIFICATION);
    frames(10);
    EXPECT_EQ(currentScene(), 3);
    bool playedMusic = false;
    for (const auto& op : env.audioOps) {
        playedMusic |= op.kind == engine::audio::AudioOperation::Kind::MUSIC &&
                       op.op == engine::audio::AudioOperation::Op::PLAY &&
                       op.file.find("music_play") != std::string::npos;
    }
    EXPECT_TRUE(playedMusic);
}

TEST_F(WindowBaseTest, ElasticActionsEndAtTheirScales)
{
    engine::Node* appearing = engine::Node::create();
    engine::Node* leaving = engine::Node::create();
    window->addChild(appearing);
    window->addChild(leaving);
    appearing->setVisible(false);
    int appeared = 0;
    int left = 0;
    window->NodeElasticAppear(
        appearing, [&appeared] { ++appeared; }, 0.5f);
    window->NodeElasticDisAppear(
        leaving, [&left] { ++left; }, 0.0f);
    EXPECT_TRUE(appearing->isVisible());
    // Visible at once but at scale 0, so nothing is seen during the 0.5 s delay.
    EXPECT_FLOAT_EQ(appearing->getScale(), 0.0f);
    frames(30); // 0.5 s: the disappearing bounce (0.38 s) is over, the other still waits
    EXPECT_EQ(left, 1);
    EXPECT_FLOAT_EQ(leaving->getScaleX(), 0.0f);
    // Disappearing only shrinks the node to nothing; its visible flag stays set.
    EXPECT_TRUE(leaving->isVisible());
    EXPECT_EQ(appeared, 0);
    frames(45); // 0.75 s more: the appearing bounce (0.7 s) is over
    // 75 frames in all are 1.25 s, just past the 0.5 s delay plus the 0.7 s bounce.
    EXPECT_EQ(appeared, 1);
    EXPECT_FLOAT_EQ(appearing->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(appearing->getScaleY(), 1.0f);

    // A null node is ignored by all three calls, and its callback never runs: the count is still 1
    // a second later.
    window->NodeElasticAppear(
        nullptr, [&appeared] { ++appeared; }, 0.0f);
    window->PulseNode(nullptr, 1.0f, 1.2f, 0.5f, true, true);
    window->ButtonAction(nullptr);
    frames(60);
    EXPECT_EQ(appeared, 1);
}

TEST_F(WindowBaseTest, PulseAndSquash)
{
    engine::Node* pulsing = engine::Node::create();
    engine::Node* once = engine::Node::create();
    engine::Node* squashed = engine::Node::create();
    for (engine::Node* node : {pulsing, once, squashed}) {
        window->addChild(node);
    }
    window->PulseNode(pulsing, 1.0f, 1.2f, 0.25f, true, true);
    // Differs from the call above only in the first flag: true keeps the pulse going, false runs
    // it once.
    window->PulseNode(once, 1.0f, 1.2f, 0.25f, false, true);
    window->ButtonAction(squashed);
    frames(6); // 0.1 s: the first squash step
    EXPECT_NEAR(squashed->getScaleX(), 1.2f, 1e-3f);
    EXPECT_NEAR(squashed->getScaleY(), 0.8f, 1e-3f);
    frames(30);
    EXPECT_FLOAT_EQ(squashed->getScaleX(), 1.0f);
    // After 36 frames, 0.6 s, the single pulse has ended and rests at 1.2; it does not return to
    // 1.0. The repeating one still has its action.
    EXPECT_FLOAT_EQ(once->getScale(), 1.2f);
    EXPECT_EQ(once->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pulsing->getNumberOfRunningActions(), 1u);
}

} // namespace
} // namespace shell_test
