#include "game/platform/QorJni.h"

#include "game/util/HostPixels.h"
#include "tests/support/DeviceMetrics.h"
#include "tests/support/GameTestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>

using engine::platform::HostValue;
using test_support::ints;

namespace {

QorJni& jni()
{
    return *QorJni::getInstance();
}

TEST(QorJniTest, EveryCallNamesTheHostMethodAndSignatureOfTheContract)
{
    struct Case {
        std::function<void()> call;
        const char* method;
        const char* signature;
        std::vector<HostValue> args;
    };
    const Case cases[] = {
        {[] { jni().showBannerAD(); }, "showBannerAD", "()V", {}},
        {[] { jni().hideBannerAD(); }, "hideBannerAD", "()V", {}},
        {[] { jni().share(); }, "share", "()V", {}},
        {[] { jni().comment(); }, "comment", "()V", {}},
        {[] { jni().shareToEmail("my cake"); }, "sendEmail", "(Ljava/lang/String;)V", {std::string("my cake")}},
        {[] { jni().shareToEmail(nullptr); }, "sendEmail", "(Ljava/lang/String;)V", {std::string()}},
        {[] { jni().getCaptureImgPath(); }, "getCaptureImgPath", "()Ljava/lang/String;", {}},
        {[] { jni().ShowUmEvent("minigame_fish"); },
         "censusEventTimes",
         "(Ljava/lang/String;)V",
         {std::string("minigame_fish")}},
        {[] { jni().showPopAD(); }, "showPopAD", "()V", {}},
        {[] { jni().IsNativeWithPop(); }, "isNativeWithPop", "()Z", {}},
        {[] { jni().ShowNativeAdWithRect(-1, 2, 3, -1, 0); }, "showNativeAdWithRect", "(IIIII)V",
         ints({-1, 2, 3, -1, 0})},
        {[] { jni().HaveNativeAd(); }, "isNativeLoaded", "()Z", {}},
        {[] { jni().IsContentPending(); }, "isContentPending", "()Z", {}},
        {[] { jni().ShowNativeAdForLoading(); }, "showNativeAdForLoading", "()V", {}},
        {[] { jni().HideNativeAd(); }, "hideNativeAd", "()V", {}},
        {[] { jni().ExitAD(); }, "ExitAD", "()V", {}},
        {[] { jni().FlushCapturePicture("/tmp/cake.jpg"); },
         "flushCameraEnviroment",
         "(Ljava/lang/String;)V",
         {std::string("/tmp/cake.jpg")}},
        {[] { jni().CanShowOptAD(); }, "canShowOptAD", "()Z", {}},
        {[] { jni().hideOptAD(); }, "hideOptAD", "()V", {}},
        {[] { jni().showParentsMail(); }, "showParentsMail", "()V", {}},
        {[] { jni().showOnLoadAd(); }, "showOnLoadAds", "()V", {}},
    };
    test_support::GameTestEnvironment env;
    for (const Case& c : cases) {
        env.hostCalls.clear();
        c.call();
        const engine::platform::HostCall call = env.singleHostCall();
        EXPECT_EQ(call.className, "com/cakeshop/app/AppActivity") << c.method;
        EXPECT_EQ(call.methodName, c.method);
        EXPECT_EQ(call.signature, c.signature) << c.method;
        EXPECT_EQ(call.args, c.args) << c.method;
        EXPECT_FALSE(call.found) << c.method;
    }
}

TEST(QorJniTest, QueriesAnswerTheDefaultsWhenTheHostHasNoAnswer)
{
    test_support::GameTestEnvironment env;
    EXPECT_FALSE(jni().IsNativeWithPop());
    EXPECT_FALSE(jni().HaveNativeAd());
    EXPECT_FALSE(jni().CanShowOptAD());
    EXPECT_FALSE(jni().IsContentPending());
    EXPECT_EQ(jni().getCaptureImgPath(), "");
    EXPECT_FALSE(jni().isIOS());

    // A host that answers null, or a type the query does not expect.
    env.offer("getCaptureImgPath", "()Ljava/lang/String;", std::monostate{});
    env.offer("isNativeLoaded", "()Z", std::string("yes"));
    EXPECT_EQ(jni().getCaptureImgPath(), "");
    EXPECT_FALSE(jni().HaveNativeAd());
}

TEST(QorJniTest, QueriesPassOnTheHostsAnswer)
{
    test_support::GameTestEnvironment env;
    env.offer("getCaptureImgPath", "()Ljava/lang/String;", std::string("/sdcard/DCIM/cake.jpg"));
    env.offer("isNativeWithPop", "()Z", true);
    // An int also serves as a bool answer: 1 reads as true here, and 0 on the next line as false.
    env.offer("isNativeLoaded", "()Z", 1);
    env.offer("canShowOptAD", "()Z", 0);
    EXPECT_EQ(jni().getCaptureImgPath(), "/sdcard/DCIM/cake.jpg");
    EXPECT_TRUE(jni().IsNativeWithPop());
    EXPECT_TRUE(jni().HaveNativeAd());
    EXPECT_FALSE(jni().CanShowOptAD());
    // Offered under another signature: not the method of the contract.
    env.hosts().unregisterAll();
    // The signature is part of the lookup. The ()Z method offered above had to go first, or it
    // would still answer true.
    env.offer("isNativeWithPop", "()I", 1);
    EXPECT_FALSE(jni().IsNativeWithPop());
}

TEST(QorJniTest, DesignRectanglesAreScaledToTheFramePixels)
{
    // Declared before the environment, so it is destroyed after it. The expected values follow
    // from a scale of 1080 / 640 = 1.6875.
    const game_test::PhoneMetrics phone;
    test_support::GameTestEnvironment env;
    jni().showNativeWithRect(engine::Rect(0, 0, 640, 960));
    EXPECT_EQ(env.singleHostCall().args, ints({0, 0, 1080, 1620, 0}));

    env.hostCalls.clear();
    jni().showOptAD(10, 100, 200, 50);
    const engine::platform::HostCall call = env.singleHostCall();
    EXPECT_EQ(call.methodName, "showOptAD");
    EXPECT_EQ(call.signature, "(IIII)V");
    // The scaled values are 16.875, 168.75, 337.5 and 84.375; their fractions are cut off, not
    // rounded.
    EXPECT_EQ(call.args, ints({16, 168, 337, 84}));
}

TEST(QorJniTest, HostIntsAreTruncatedAndKeptInRange)
{
    // toHostInt cuts towards zero, so -1.9 gives -1 and not -2. Values beyond the int range stop
    // at its ends and NaN becomes 0, because a plain cast of such doubles is undefined in C++.
    const std::pair<double, int> cases[] = {
        {1.9, 1}, {-1.9, -1}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {std::nan(""), 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(qor::toHostInt(value), expected) << value;
    }
    // toDevicePixels cuts towards zero too, but a value just short of a whole number counts as
    // that number: 1619.9998 gives 1620 and -0.9999 gives -1. At 1619.99 and -0.99 the gap is too
    // wide, so they give 1619 and 0.
    const std::pair<double, int> pixels[] = {
        {1619.9998, 1620}, {16.875, 16}, {1619.99, 1619}, {-0.9999, -1}, {-0.99, 0}, {1e12, INT_MAX},
    };
    for (const auto& [value, expected] : pixels) {
        EXPECT_EQ(qor::toDevicePixels(value), expected) << value;
    }
}

TEST(QorJniTest, OnePopUpIsAllowedPerRun)
{
    // A local object starts with its allowance unused, whereas the shared instance could carry
    // state over from earlier calls.
    QorJni limiter;
    EXPECT_FALSE(limiter.getPopAdShowStatus());
    EXPECT_TRUE(limiter.CheckPopAdShow());
    EXPECT_TRUE(limiter.getPopAdShowStatus());
    EXPECT_FALSE(limiter.CheckPopAdShow());
    // The status follows the latest check, so the refused second check turns it back to false.
    EXPECT_FALSE(limiter.getPopAdShowStatus());
    EXPECT_FALSE(limiter.CheckPopAdShow());

    QorJni reset;
    // After this call the allowance counts as used: even the first check is refused.
    reset.ResetPopAdLimit();
    EXPECT_FALSE(reset.getPopAdShowStatus());
    EXPECT_FALSE(reset.CheckPopAdShow());
}

} // namespace
