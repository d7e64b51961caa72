/*
 * Checks the table through which the game calls methods of its host by class name, method name and
 * signature. A call looks up all three, runs the registered function if there is one, and reports
 * the call to the observer whether or not it was found. The result is optional: no value means
 * missing or failed, while an empty HostValue is a real answer, and hostValueOr turns either into
 * the caller's default. The registry is a singleton, so the fixture empties it before and after
 * each test.
 */
#include "engine/platform/HostMethodRegistry.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace engine::platform {
namespace {

constexpr const char* ACTIVITY = "org/cakeshop/AppActivity";

// Every call the registry sees, recorded through its observer seam.
class HostMethodRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Methods left by other code would make a lookup succeed where a test expects it to fail.
        registry().unregisterAll();
        previous_ = registry().setCallObserver([this](const HostCall& call) { calls_.push_back(call); });
    }
    void TearDown() override
    {
        // The observer holds this fixture's address, so it must be taken off before the fixture is
        // destroyed.
        registry().setCallObserver(previous_);
        registry().unregisterAll();
    }
    static HostMethodRegistry& registry() { return HostMethodRegistry::getInstance(); }

    std::vector<HostCall> calls_;
    HostMethodRegistry::CallObserver previous_;
};

TEST_F(HostMethodRegistryTest, ARegisteredMethodAnswersAndIsRecorded)
{
    std::vector<HostValue> received;
    // The signature is in JNI form: five ints in, void out. The function writes to a local
    // variable, which works because it is called only while this test runs; TearDown then drops
    // it.
    registry().registerMethod(ACTIVITY, "showNativeAdWithRect", "(IIIII)V", [&](const std::vector<HostValue>& args) {
        received = args;
        return HostValue{};
    });
    registry().registerMethod(ACTIVITY, "isNativeLoaded", "()Z", [](const auto&) { return HostValue{true}; });

    const std::vector<HostValue> rect{0, 0, 1080, 1620, 0};
    // A void method answers with an empty HostValue, which differs from the missing optional of an
    // unknown method.
    EXPECT_EQ(registry().call(ACTIVITY, "showNativeAdWithRect", "(IIIII)V", rect), HostValue{});
    // The default is false, so true can only have come from the method.
    EXPECT_TRUE(hostValueOr(registry().call(ACTIVITY, "isNativeLoaded", "()Z"), false));
    EXPECT_EQ(received, rect);

    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[0].methodName, "showNativeAdWithRect");
    EXPECT_EQ(calls_[0].args, rect);
    EXPECT_TRUE(calls_[0].found);
}

TEST_F(HostMethodRegistryTest, AMissingMethodIsSkippedAnswersTheDefaultAndIsReportedMissing)
{
    registry().registerMethod(ACTIVITY, "getCaptureImgPath", "()Ljava/lang/String;",
                              [](const auto&) { return HostValue{std::string("/tmp/p.jpg")}; });
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
    };
    // The rows miss in turn by the method, by the signature alone and by the class alone, so no
    // part of the key may be left out of the lookup.
    const Case missing[] = {
        {ACTIVITY, "isNativeWithPop", "()Z"},
        {ACTIVITY, "getCaptureImgPath", "()V"},
        {"org/other/Activity", "getCaptureImgPath", "()Ljava/lang/String;"},
    };
    for (const Case& c : missing) {
        // Cleared for each row so that the size check below counts this call only.
        calls_.clear();
        const std::optional<HostValue> result = registry().call(c.className, c.method, c.signature, {1});
        EXPECT_FALSE(result.has_value()) << c.method << c.signature;
        // The same empty result yields whatever default the caller passes, here a bool and then a
        // string.
        EXPECT_FALSE(hostValueOr(result, false));
        EXPECT_EQ(hostValueOr(result, std::string()), "");
        ASSERT_EQ(calls_.size(), 1u);
        EXPECT_FALSE(calls_[0].found);
        EXPECT_EQ(calls_[0].signature, c.signature);
    }
}

TEST_F(HostMethodRegistryTest, AnAnswerOfAnotherTypeOrNullFallsBackToTheDefault)
{
    registry().registerMethod(ACTIVITY, "getCaptureImgPath", "()Ljava/lang/String;",
                              [](const auto&) { return HostValue{}; });
    // The answer is the integer 1 where a bool is wanted. It is not converted: the default false
    // comes back, not true.
    registry().registerMethod(ACTIVITY, "canShowOptAD", "()Z", [](const auto&) { return HostValue{1}; });
    EXPECT_EQ(hostValueOr(registry().call(ACTIVITY, "getCaptureImgPath", "()Ljava/lang/String;"), std::string()), "");
    EXPECT_FALSE(hostValueOr(registry().call(ACTIVITY, "canShowOptAD", "()Z"), false));
}

TEST_F(HostMethodRegistryTest, AThrowingMethodIsContainedAndLogged)
{
    registry().registerMethod(ACTIVITY, "share", "()V",
                              [](const auto&) -> HostValue { throw std::runtime_error("no activity"); });
    testing::LogCapture capture;
    // The exception stops inside call(), and the caller sees the same empty result as for a
    // missing method.
    EXPECT_FALSE(registry().call(ACTIVITY, "share", "()V").has_value());
    EXPECT_TRUE(capture.contains("no activity"));
}

TEST_F(HostMethodRegistryTest, MethodsMayCallAndReplaceMethods)
{
    registry().registerMethod(ACTIVITY, "outer", "()I", [](const auto&) {
        // The function replaces its own entry while it is still running, so the registry must keep
        // the running one usable until it returns, and must allow changes and calls from within a
        // call.
        registry().registerMethod(ACTIVITY, "outer", "()I", [](const auto&) { return HostValue{2}; });
        // inner was never registered, so the default 40 is used and the first call gives 41. The
        // replacement answers from the second call on, with 2.
        return HostValue{hostValueOr(registry().call(ACTIVITY, "inner", "()I"), 40) + 1};
    });
    EXPECT_EQ(hostValueOr(registry().call(ACTIVITY, "outer", "()I"), 0), 41);
    EXPECT_EQ(hostValueOr(registry().call(ACTIVITY, "outer", "()I"), 0), 2);
    registry().unregisterMethod(ACTIVITY, "outer", "()I");
    EXPECT_FALSE(registry().hasMethod(ACTIVITY, "outer", "()I"));
}

} // namespace
} // namespace engine::platform
