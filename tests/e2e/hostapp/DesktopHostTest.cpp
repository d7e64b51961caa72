#include "host/app/DesktopHost.h"

#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "game/platform/QorJni.h"
#include "tests/support/HeadlessGL.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::platform::HostCall;
using engine::platform::HostMethodRegistry;
using host::DesktopHost;
using host::HostAnswers;
using host::NativeAdOverlay;

// Fills the test scene, so a cream pixel shows that nothing is drawn over that point.
constexpr engine::Color4B CREAM{0xFF, 0xF4, 0xE0, 0xFF};
// A 1080 x 1920 phone: the canvas is 640 x 1137.78 design units, 1.6875 pixels a unit.
constexpr engine::Size PHONE{1080, 1920};
constexpr engine::Size CANVAS{640, 1137.7778f};
constexpr float PIXELS_PER_UNIT = 1.6875f;

HostAnswers answersWith(const std::map<std::string, std::string>& overrides)
{
    HostAnswers answers;
    std::string error;
    // A refused override fails the test with its reason, but the answers are still returned and
    // the test goes on.
    EXPECT_TRUE(answers.setOverrides(overrides, error)) << error;
    return answers;
}

bool isPanel(engine::Color4B c)
{
    // Close to white, with red and blue nearly equal. Cream cannot pass: its blue is 224, and red
    // lies 31 above it.
    return c.r > 235 && c.g > 235 && c.b > 230 && std::abs(int(c.r) - int(c.b)) < 8;
}

bool isCream(engine::Color4B c)
{
    // Up to 5 steps of difference a channel are accepted, which leaves room for rounding while
    // drawing.
    return std::abs(int(c.r) - CREAM.r) < 6 && std::abs(int(c.g) - CREAM.g) < 6 && std::abs(int(c.b) - CREAM.b) < 6;
}

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pictures_ = fs::temp_directory_path() / "cakeshop-desktop-host-test";
        fs::remove_all(pictures_);
        // The lambda holds this fixture's address, so it must not stay registered after the test.
        // What the call returns is kept and handed back in TearDown.
        observer_ =
            HostMethodRegistry::getInstance().setCallObserver([this](const HostCall& call) { calls_.push_back(call); });
    }
    void TearDown() override
    {
        // The host goes first, while the fixture's other members still exist, among them the GL
        // screen of the derived fixture.
        host_.reset();
        HostMethodRegistry::getInstance().setCallObserver(observer_);
        fs::remove_all(pictures_);
    }

    DesktopHost& install(const std::map<std::string, std::string>& overrides = {})
    {
        // On a second call the assignment destroys the old host before install() runs on the new
        // one, so the old host cannot take away the methods the new one has just offered.
        host_ = std::make_unique<DesktopHost>(answersWith(overrides), host::CapturePaths(pictures_.string()));
        host_->install();
        return *host_;
    }

    fs::path pictures_;
    std::vector<HostCall> calls_;
    HostMethodRegistry::CallObserver observer_;
    std::unique_ptr<DesktopHost> host_;
};

TEST_F(DesktopHostTest, EveryBridgeMethodIsOffered)
{
    install();
    QorJni* jni = QorJni::getInstance();
    jni->showBannerAD();
    jni->hideBannerAD();
    jni->share();
    jni->comment();
    jni->shareToEmail("hello");
    jni->getCaptureImgPath();
    jni->ShowUmEvent("event");
    jni->showPopAD();
    jni->IsNativeWithPop();
    jni->ShowNativeAdWithRect(1, 2, 3, 4, 0);
    jni->HaveNativeAd();
    jni->ShowNativeAdForLoading();
    jni->HideNativeAd();
    jni->ExitAD();
    jni->FlushCapturePicture("/tmp/p.jpg");
    jni->CanShowOptAD();
    jni->showOptAD(1, 2, 3, 4);
    jni->hideOptAD();
    jni->showParentsMail();
    jni->showOnLoadAd();
    // Twenty calls are made above, so a call added to the list changes this number too. A wrong
    // count stops the test before the loop.
    ASSERT_EQ(calls_.size(), 20u);
    for (const HostCall& call : calls_) {
        EXPECT_TRUE(call.found) << call.methodName << " " << call.signature;
    }
}

TEST_F(DesktopHostTest, RemovingTheHostTakesItsMethodsAway)
{
    install();
    host_.reset();
    // Drops what was recorded so far, so that the one call below is the only entry.
    calls_.clear();
    QorJni::getInstance()->showBannerAD();
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_FALSE(calls_[0].found);
}

TEST_F(DesktopHostTest, QueriesAnswerNoAdUnlessOverridden)
{
    install();
    QorJni* jni = QorJni::getInstance();
    EXPECT_FALSE(jni->HaveNativeAd());
    EXPECT_FALSE(jni->IsNativeWithPop());
    EXPECT_FALSE(jni->CanShowOptAD());

    // Replaces the first host. The keys are the host's own method names, so isNativeLoaded answers
    // HaveNativeAd, and both "1" and "true" mean yes.
    install({{"isNativeLoaded", "1"}, {"isNativeWithPop", "true"}, {"canShowOptAD", "1"}});
    EXPECT_TRUE(jni->HaveNativeAd());
    EXPECT_TRUE(jni->IsNativeWithPop());
    EXPECT_TRUE(jni->CanShowOptAD());
}

TEST_F(DesktopHostTest, CapturePathIsANewPictureInTheCakeShopFolder)
{
    install();
    const std::string first = QorJni::getInstance()->getCaptureImgPath();
    const std::string second = QorJni::getInstance()->getCaptureImgPath();
    EXPECT_EQ(first, (pictures_ / "Cake Shop" / "cake-0001.jpg").string());
    EXPECT_EQ(second, (pictures_ / "Cake Shop" / "cake-0002.jpg").string());

    // An override is returned as given, without a folder or a number of the host's own.
    install({{"getCaptureImgPath", "/tmp/given.jpg"}});
    EXPECT_EQ(QorJni::getInstance()->getCaptureImgPath(), "/tmp/given.jpg");
}

TEST_F(DesktopHostTest, ExitAdAsksOnlyOnTheTitle)
{
    DesktopHost& desktop = install();
    int quits = 0;
    desktop.setQuitHandler([&] { ++quits; });
    // With the title not shown, ExitAD must neither open the question nor quit.
    desktop.setTitleShownQuery([] { return false; });
    QorJni::getInstance()->ExitAD();
    EXPECT_FALSE(desktop.getExitConfirmation().isShown()) << "a mini-game closing its pop-up asks nothing";
    EXPECT_EQ(quits, 0);
}

TEST(NativeAdOverlayMath, PixelsBecomeDesignUnitsBothFromTheBottomLeft)
{
    // The expected values are pixels divided by 1.6875: 540 gives 320, 960 gives 568.8889 and 168
    // gives 99.5556. A height of -1 takes what is left above y, so from 960 of 1920 pixels another
    // 960 remain, again 568.8889 units. An x of -1 becomes 0.
    const struct {
        int x, y, w, h;
        engine::Rect expected;
    } cases[] = {
        // the whole screen
        {0, 0, 1080, 1920, {0, 0, 640, 1137.7778f}},
        // the bottom-left quarter
        {0, 0, 540, 960, {0, 0, 320, 568.8889f}},
        // 16 and 168 pixels in (9.5 and 99.6 units), 320 x 200 units
        {16, 168, 540, 337, {9.4815f, 99.5556f, 320, 199.7037f}},
        // -1 leaves a field to the host: the whole width, or up to the top
        {-1, 960, -1, -1, {0, 568.8889f, 640, 568.8889f}},
        {0, 0, 540, -1, {0, 0, 320, 1137.7778f}},
    };
    for (const auto& c : cases) {
        const engine::Rect r = NativeAdOverlay::pixelsToDesign(c.x, c.y, c.w, c.h, PHONE, CANVAS);
        // The expected values are rounded to four decimals, so a hundredth of a unit is allowed.
        EXPECT_NEAR(r.origin.x, c.expected.origin.x, 0.01f) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_NEAR(r.origin.y, c.expected.origin.y, 0.01f) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_NEAR(r.size.width, c.expected.size.width, 0.01f) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_NEAR(r.size.height, c.expected.size.height, 0.01f) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

// The ad frame on a phone-sized headless screen.
class NativeAdFrameTest : public DesktopHostTest {
protected:
    void SetUp() override
    {
        // Runs before the GL check because the base TearDown hands back the observer that is saved
        // here.
        DesktopHostTest::SetUp();
        if (!gl_.isReady()) {
            CAKESHOP_WITHOUT_GL("no headless GL ES 2.0 context");
        }
        showScene();
    }

    void showScene()
    {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(CREAM));
        engine::Director::getInstance().runWithScene(scene);
        // Draws once so that the scene is on screen before a test reads a pixel.
        gl_.renderFrames(1);
    }

    // A pixel at a point in design units.
    engine::Color4B at(float x, float y) { return gl_.pixelAt(int(x * PIXELS_PER_UNIT), int(y * PIXELS_PER_UNIT)); }

    void frame()
    {
        // Comes before the drawing, so what the host changes here is already in the pixels read
        // next.
        host_->afterFrame();
        gl_.renderFrames(1);
    }

    test_support::HeadlessGL gl_{PHONE, CANVAS};
};

TEST_F(NativeAdFrameTest, ALoadedAdIsFramedWhereThePhoneWouldPutIt)
{
    install({{"isNativeLoaded", "1"}});
    // 100 units up from the bottom, 320 x 200 units, where the game's own rectangle lies.
    QorJni::getInstance()->ShowNativeAdWithRect(0, 168, 540, 337, 0);
    frame();
    // The rectangle covers x from 0 to 320 and y from 99.6 to 299.3 units. The first point lies
    // inside it; the next three lie below, above and to the right.
    EXPECT_TRUE(isPanel(at(160, 200))) << "inside the frame";
    EXPECT_TRUE(isCream(at(160, 50))) << "below the frame";
    EXPECT_TRUE(isCream(at(160, 360))) << "above the frame";
    EXPECT_TRUE(isCream(at(480, 200))) << "right of the frame";
    EXPECT_TRUE(host_->getNativeAd().isShown());

    QorJni::getInstance()->HideNativeAd();
    // The screen keeps its old pixels until another frame is drawn.
    frame();
    EXPECT_TRUE(isCream(at(160, 200))) << "hidden again";
}

TEST_F(NativeAdFrameTest, NoFrameWhenNoAdIsLoaded)
{
    // No override is given, so no ad counts as loaded, and both ways of showing one must leave the
    // screen alone.
    install();
    QorJni::getInstance()->ShowNativeAdWithRect(0, 168, 540, 337, 0);
    QorJni::getInstance()->ShowNativeAdForLoading();
    frame();
    EXPECT_FALSE(host_->getNativeAd().isShown());
    // This height, about 938 units, is inside the loading ad when one is loaded, as the next test
    // shows.
    EXPECT_TRUE(isCream(at(160, CANVAS.height - 200)));
}

TEST_F(NativeAdFrameTest, TheLoadingAdTakesTheUpperScreenAndFollowsANewScene)
{
    install({{"isNativeLoaded", "1"}});
    QorJni::getInstance()->ShowNativeAdForLoading();
    frame();
    EXPECT_TRUE(isPanel(at(320, CANVAS.height - 200)));
    EXPECT_TRUE(isCream(at(320, 200))) << "the lower screen stays free for the bar";

    // A frame tied to the first scene would disappear with it and leave cream at this point.
    showScene();
    frame();
    EXPECT_TRUE(isPanel(at(320, CANVAS.height - 200))) << "the frame stays over the scene that replaced the first";
}

// The exit question drawn over the title: the tick leaves only after its delay, the cross and a
// second back key stay, and nothing under the card hears a touch.
using ExitQuestionTest = NativeAdFrameTest;

// The tick on the left and the cross on the right, as the game's own yes/no questions have them.
constexpr engine::Vec2 TICK{CANVAS.width / 2 - 110, CANVAS.height / 2};
constexpr engine::Vec2 CROSS{CANVAS.width / 2 + 110, CANVAS.height / 2};
// On the tick's disc, clear of its strokes.
constexpr engine::Vec2 TICK_DISC{TICK.x - 30, TICK.y + 30};

void tap(engine::Vec2 at)
{
    engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
    // The points are already in design units, so nothing is converted. Both phases use finger 0
    // and arrive without a frame between them.
    events.dispatchTouch(engine::TouchPhase::Began, 0, at);
    events.dispatchTouch(engine::TouchPhase::Ended, 0, at);
}

bool isMint(engine::Color4B c)
{
    // Needs red below 18 together with green above 202, so no shade of grey can pass.
    return std::abs(int(c.r) - 0x06) < 12 && std::abs(int(c.g) - 0xD6) < 12 && std::abs(int(c.b) - 0xA0) < 12;
}

TEST_F(ExitQuestionTest, TheTickLeavesOnlyAfterItsDelay)
{
    DesktopHost& desktop = install();
    int quits = 0;
    int touchesBelow = 0;
    desktop.setQuitHandler([&] { ++quits; });
    desktop.setTitleShownQuery([] { return true; });
    auto* below = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it, so a touch that the card lets through would show in
    // touchesBelow.
    below->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++touchesBelow > 0; };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(below, 1);

    QorJni::getInstance()->ExitAD();
    frame();
    ASSERT_TRUE(desktop.getExitConfirmation().isShown());
    EXPECT_FALSE(isMint(at(TICK_DISC.x, TICK_DISC.y))) << "the tick waits in grey";
    tap(TICK);
    EXPECT_EQ(quits, 0) << "a tap at once does not leave";

    // The delay is turned into frames at 60 a second. int() may drop part of a frame, and the two
    // extra frames make sure that the delay is over.
    gl_.renderFrames(int(host::ExitConfirmation::ACCEPT_DELAY * 60) + 2);
    EXPECT_TRUE(isMint(at(TICK_DISC.x, TICK_DISC.y))) << "the tick turns mint when it takes a tap";
    tap(TICK);
    // Exactly one: the early tap was neither counted nor kept for later.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(touchesBelow, 0) << "the card takes every touch while shown";
    // The listener refers to a local variable of this test, so it must be gone before the test
    // returns.
    engine::Director::getInstance().getEventDispatcher().removeEventListener(below);
}

TEST_F(ExitQuestionTest, TheCrossAndASecondBackKeyStay)
{
    DesktopHost& desktop = install();
    int quits = 0;
    desktop.setQuitHandler([&] { ++quits; });
    desktop.setTitleShownQuery([] { return true; });

    QorJni::getInstance()->ExitAD();
    frame();
    tap(CROSS);
    // The state changes with the tap itself, while the pixel below needs another frame before the
    // card is gone from the screen.
    EXPECT_FALSE(desktop.getExitConfirmation().isShown());
    frame();
    EXPECT_TRUE(isCream(at(CROSS.x, CROSS.y))) << "the card is gone";

    QorJni::getInstance()->ExitAD();
    EXPECT_TRUE(desktop.getExitConfirmation().isShown());
    // No frame is drawn between the two calls: the question opens and closes at once, and closing
    // it this way does not quit.
    QorJni::getInstance()->ExitAD();
    EXPECT_FALSE(desktop.getExitConfirmation().isShown()) << "the back key again closes the question";
    EXPECT_EQ(quits, 0);
}

} // namespace
