// The worst frames around each step change (the game's own work, and the main thread's with the GL
// driver's) and the pictures decoded on the main thread in them: watched from the frame that changed the scene for the
// frames its windows build in, cut short by the next change, and the open watch at the end.
#include "host/runner/StepChangeReport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace host {
namespace {

struct Frame {
    double cpuMs;
    int scene;
    double driverMs = 0;            // the GL driver's share of the main thread besides
    std::uint64_t decodesSoFar = 0; // pictures decoded on the main thread since the start
};

// The events of the frames, numbered from 1, and of the end.
std::vector<std::string> play(const std::vector<Frame>& frames)
{
    StepChangeReport report;
    std::vector<std::string> events;
    std::uint64_t number = 0;
    for (const Frame& f : frames) {
        ++number;
        if (const std::optional<TraceEvent> event =
                report.add(f.cpuMs, f.cpuMs + f.driverMs, f.scene, number, f.decodesSoFar)) {
            events.push_back(event->toJson(number));
        }
    }
    if (const std::optional<TraceEvent> event = report.finish()) {
        events.push_back(event->toJson(number));
    }
    return events;
}

TEST(StepChangeReport, TheFirstSceneIsNoChangeAndAStepKeptReportsNothing)
{
    EXPECT_TRUE(play({{9.0, 0}, {1.0, 0}, {20.0, 0}}).empty());
}

TEST(StepChangeReport, AChangeReportsItsWorstFrameOnceItsWatchIsOver)
{
    // Frame 2 enters scene 2; the title decoded 3 pictures before it, the change 2 and its next frame 1.
    std::vector<Frame> frames{{1.0, 0, 0, 3}, {12.5, 2, 0, 5}};
    for (std::uint64_t i = 1; i < StepChangeReport::FRAMES_WATCHED; ++i) {
        frames.push_back({i == 5 ? 14.0 : 1.0, 2, 0, 6}); // frame 7 is the game's worst
    }
    frames[2].driverMs = 20.0;         // frame 3 uploads a picture: the main thread's worst
    frames.push_back({50.0, 2, 0, 9}); // frame 32, after the watch: not the change's
    frames.push_back({1.0, 2, 0, 9});
    const std::vector<std::string> events = play(frames);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "{\"frame\":32,\"event\":\"stepChange\",\"scene\":2,\"from\":0,\"startFrame\":2,"
                         "\"cpuMsMax\":14,\"worstFrame\":7,\"mainThreadMsMax\":21,\"worstMainThreadFrame\":3,"
                         "\"mainThreadDecodes\":3}");
}

TEST(StepChangeReport, AChangeDuringAWatchEndsItAndTheLastIsReportedAtTheEnd)
{
    const std::vector<std::string> events = play({{1.0, 1}, {3.25, 2}, {2.0, 2}, {8.0, 3}, {1.0, 3}});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "{\"frame\":4,\"event\":\"stepChange\",\"scene\":2,\"from\":1,\"startFrame\":2,"
                         "\"cpuMsMax\":3.25,\"worstFrame\":2,\"mainThreadMsMax\":3.25,\"worstMainThreadFrame\":2,"
                         "\"mainThreadDecodes\":0}");
    EXPECT_EQ(events[1], "{\"frame\":5,\"event\":\"stepChange\",\"scene\":3,\"from\":2,\"startFrame\":4,"
                         "\"cpuMsMax\":8,\"worstFrame\":4,\"mainThreadMsMax\":8,\"worstMainThreadFrame\":4,"
                         "\"mainThreadDecodes\":0}");
}

} // namespace
} // namespace host
