#include "host/runner/FrameStatsReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace host {

namespace {

// The value at a fraction (0..1) of the sorted values: the nearest rank, so it is one of them.
double percentile(const std::vector<double>& sorted, double fraction)
{
    if (sorted.empty()) {
        return 0.0;
    }
    const auto rank = std::size_t(std::ceil(fraction * double(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Milliseconds to three decimals: enough to tell 10 microseconds apart, short in the trace.
double rounded(double ms)
{
    return std::round(ms * 1000.0) / 1000.0;
}

// The memory the program holds now (its resident set), in megabytes; 0 where the system does not say.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return 0.0;
    }
    const double bytes = double(residentPages) * double(sysconf(_SC_PAGESIZE));
    return std::round(bytes / (1024.0 * 1024.0) * 10.0) / 10.0;
}

} // namespace

void FrameStatsReport::add(double cpuMs, const engine::render::FrameStats& frame, bool drawn)
{
    cpuMs_.push_back(cpuMs);
    drawCalls_ = std::max(drawCalls_, frame.drawCalls);
    triangles_ = std::max(triangles_, frame.triangles);
    if (drawn) {
        ++framesDrawn_;
        redrawnShares_ += frame.redrawnShare;
    }
}

TraceEvent FrameStatsReport::takeEvent()
{
    std::vector<double> sorted = cpuMs_;
    std::sort(sorted.begin(), sorted.end());
    const double median = rounded(percentile(sorted, 0.5));
    const double p95 = rounded(percentile(sorted, 0.95));
    const double max = rounded(sorted.empty() ? 0.0 : sorted.back());
    const double redrawnPercent =
        framesDrawn_ == 0 ? 0.0 : std::round(redrawnShares_ / double(framesDrawn_) * 1000.0) / 10.0;
    TraceEvent event("stats");
    event.set("frames", std::int64_t(framesDrawn_))
        .set("cpuMsMedian", median)
        .set("cpuMsP95", p95)
        .set("cpuMsMax", max)
        .set("drawCalls", std::int64_t(drawCalls_))
        .set("triangles", std::int64_t(triangles_))
        .set("redrawnPercent", redrawnPercent)
        .set("rssMB", residentMegabytes());

    char text[160];
    std::snprintf(text, sizeof text, "%zu fps  cpu %.2f / %.2f / %.2f ms\n%zu draws  %zu triangles  %.0f %% redrawn",
                  framesDrawn_, median, p95, max, drawCalls_, triangles_, redrawnPercent);
    text_ = text;
    cpuMs_.clear();
    framesDrawn_ = drawCalls_ = triangles_ = 0;
    redrawnShares_ = 0;
    return event;
}

} // namespace host
