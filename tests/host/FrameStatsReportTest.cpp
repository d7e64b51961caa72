// The stats of a period: the median, 95th percentile and largest CPU time of its frames, the
// frames drawn, the largest draw calls and triangles of one frame, and the memory held.
#include "host/runner/FrameStatsReport.h"

#include <gtest/gtest.h>
#include <string>

namespace host {
namespace {

// The event's fields before "rssMB" (which depends on the machine); the held megabytes must be there.
std::string withoutMemory(const std::string& json)
{
    const std::size_t at = json.find(",\"rssMB\":");
    EXPECT_NE(at, std::string::npos) << json;
    if (at == std::string::npos) {
        return json;
    }
    EXPECT_GT(std::stod(json.substr(at + 9)), 10.0) << "a test process holds more than 10 MB";
    return json.substr(0, at) + "}";
}

TEST(FrameStatsReport, APeriodReportsItsFramesAndStartsAfresh)
{
    FrameStatsReport report;
    EXPECT_TRUE(report.isEmpty());
    // 100 frames of 0.01 .. 1.00 ms; the last one is not drawn (a catch-up step).
    for (int i = 1; i <= 100; ++i) {
        report.add(i * 0.01, std::size_t(i % 7), std::size_t(i * 2), i != 100);
    }
    const TraceEvent event = report.takeEvent();
    EXPECT_EQ(withoutMemory(event.toJson(5)), "{\"frame\":5,\"event\":\"stats\",\"frames\":99,\"cpuMsMedian\":0.5,"
                                              "\"cpuMsP95\":0.95,\"cpuMsMax\":1,\"drawCalls\":6,\"triangles\":200}");
    EXPECT_NE(report.getText().find("99 fps"), std::string::npos) << report.getText();

    EXPECT_TRUE(report.isEmpty());
    report.add(3.0, 1, 2, true);
    EXPECT_EQ(withoutMemory(report.takeEvent().toJson(6)),
              "{\"frame\":6,\"event\":\"stats\",\"frames\":1,\"cpuMsMedian\":3,"
              "\"cpuMsP95\":3,\"cpuMsMax\":3,\"drawCalls\":1,\"triangles\":2}");
}

} // namespace
} // namespace host
