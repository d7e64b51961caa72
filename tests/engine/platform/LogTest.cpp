/*
 * Checks that log lines reach whichever sink is installed and that an over-long formatted line is
 * cut.
 */
#include "engine/platform/Log.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine::platform {
namespace {

TEST(LogTest, LinesGoToTheInstalledSinkAndTheOldSinkComesBack)
{
    std::vector<std::string> outer;
    const Log::Sink previous = Log::setSink([&](std::string_view tag, std::string_view text) {
        outer.push_back(std::string(tag) + ":" + std::string(text));
    });
    {
        // The capture must give the sink back at its closing brace: outer may see only "after",
        // none of the captured lines.
        testing::LogCapture capture;
        log("audio", "missing Sound/a.ogg");
        logf("game", "IsNativeWithPop = %d", 1);
        EXPECT_EQ(capture.lines(),
                  (std::vector<std::string>{"[audio] missing Sound/a.ogg", "[game] IsNativeWithPop = 1"}));
    }
    log("files", "after");
    Log::setSink(previous);
    EXPECT_EQ(outer, std::vector<std::string>{"files:after"});
}

TEST(LogTest, LongFormattedLinesAreCutNotOverflowed)
{
    testing::LogCapture capture;
    const std::string longText(10000, 'x');
    logf("t", "%s", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    // The prefix "[t] " adds 4 characters to 4095 of the 10000, so 4099.
    EXPECT_EQ(capture.lines()[0].size(), std::string("[t] ").size() + 4095);
}

} // namespace
} // namespace engine::platform
