/*
 * Pins down the answers given to host queries: the defaults with nothing set, the texts that count
 * as booleans, and the way a set of overrides is taken or refused as a whole. setOverrides reports
 * a refusal by returning false and writing a reason into error, and the query methods then show
 * what was kept.
 */
#include "host/app/HostAnswers.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using host::HostAnswers;

TEST(HostAnswers, WithoutOverridesNoAdIsLoadedOrAllowed)
{
    const HostAnswers answers;
    for (const char* query : {"isNativeLoaded", "isNativeWithPop", "canShowOptAD"}) {
        EXPECT_FALSE(answers.answerBool(query)) << query;
    }
    // An empty result means no override was set, which differs from an override that holds a text.
    EXPECT_FALSE(answers.overriddenText("getCaptureImgPath"));
    EXPECT_FALSE(answers.answer("showPopAD")) << "a void method answers nothing";
}

TEST(HostAnswers, BooleansAcceptOneZeroTrueFalseInAnyCase)
{
    // nullopt marks a text that is no boolean, so a refusal stays distinct from a plain false. The
    // case " 1" shows that surrounding space is not trimmed.
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {{"1", true},           {"0", false},       {"true", true},      {"FALSE", false},    {"True", true},
                 {"yes", std::nullopt}, {"", std::nullopt}, {"2", std::nullopt}, {" 1", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(HostAnswers::parseBool(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(HostAnswers, OverridesReplaceTheDefaults)
{
    HostAnswers answers;
    std::string error;
    ASSERT_TRUE(answers.setOverrides(
        {{"isNativeLoaded", "1"}, {"canShowOptAD", "true"}, {"getCaptureImgPath", "/tmp/a picture.jpg"}}, error))
        << error;
    EXPECT_TRUE(answers.answerBool("isNativeLoaded"));
    EXPECT_TRUE(answers.answerBool("canShowOptAD"));
    // Not named in the set, so it keeps its default.
    EXPECT_FALSE(answers.answerBool("isNativeWithPop"));
    EXPECT_EQ(answers.overriddenText("getCaptureImgPath"), "/tmp/a picture.jpg");
}

TEST(HostAnswers, BadOverridesAreRefusedWithAReasonAndChangeNothing)
{
    const struct {
        std::map<std::string, std::string> overrides;
        const char* reasonPart;
    } cases[] = {
        {{{"isNativeLoded", "1"}}, "not a host query"},
        {{{"showPopAD", "1"}}, "not a host query"},
        {{{"isNativeLoaded", "maybe"}}, "expected 1, 0, true or false"},
        {{{"isNativeWithPop", "1"}, {"canShowOptAD", "sometimes"}}, "canShowOptAD"},
    };
    for (const auto& c : cases) {
        HostAnswers answers;
        std::string error;
        EXPECT_FALSE(answers.setOverrides(c.overrides, error));
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
        // This matters for the last case: its isNativeWithPop entry is valid by itself, yet must
        // still read false because canShowOptAD beside it is refused.
        EXPECT_FALSE(answers.answerBool("isNativeWithPop")) << "a refused set keeps none of its answers";
    }
}

} // namespace
