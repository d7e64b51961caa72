// The stats of a period: the median, 95th percentile and largest CPU time of its frames, the
// frames drawn, the largest draw calls and triangles of one frame, the mean share of the surface
// the drawn frames redrew, and the memory held.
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
    // 100 frames of 0.01 .. 1.00 ms; the last one is not drawn (a catch-up step). Frames 1 and 51
    // are drawn whole, the others redraw a tenth of the surface: 11.8 % on average over 99.
    for (int i = 1; i <= 100; ++i) {
        const bool drawn = i != 100;
        engine::render::FrameStats frame;
        if (drawn) {
            frame.drawCalls = std::size_t(i % 7);
            frame.triangles = std::size_t(i * 2);
            frame.redrawnShare = i % 50 == 1 ? 1.0 : 0.1;
        }
        report.add(i * 0.01, frame, drawn);
    }
    const TraceEvent event = report.takeEvent();
    EXPECT_EQ(withoutMemory(event.toJson(5)),
              "{\"frame\":5,\"event\":\"stats\",\"frames\":99,\"cpuMsMedian\":0.5,"
              "\"cpuMsP95\":0.95,\"cpuMsMax\":1,\"drawCalls\":6,\"triangles\":198,\"redrawnPercent\":11.8}");
    EXPECT_NE(report.getText().find("99 fps"), std::string::npos) << report.getText();
    EXPECT_NE(report.getText().find("12 % redrawn"), std::string::npos) << report.getText();

    EXPECT_TRUE(report.isEmpty());
    engine::render::FrameStats whole;
    whole.drawCalls = 1;
    whole.triangles = 2;
    whole.redrawnShare = 1.0;
    report.add(3.0, whole, true);
    EXPECT_EQ(withoutMemory(report.takeEvent().toJson(6)),
              "{\"frame\":6,\"event\":\"stats\",\"frames\":1,\"cpuMsMedian\":3,"
              "\"cpuMsP95\":3,\"cpuMsMax\":3,\"drawCalls\":1,\"triangles\":2,\"redrawnPercent\":100}");
}

} // namespace
} // namespace host
