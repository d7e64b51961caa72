#pragma once

#include "host/runner/TraceEvent.h"

#include <cstddef>
#include <string>
#include <vector>

namespace host {

// What the frames of one period (a second) cost: the `stats` trace event of `--stats` and the
// text a window shows in its corner.
class FrameStatsReport {
public:
    // One frame: milliseconds of the game's own CPU; its draw calls and triangles (0 when it drew nothing).
    void add(double cpuMs, std::size_t drawCalls, std::size_t triangles, bool drawn);
    bool isEmpty() const { return cpuMs_.empty(); }
    // The "stats" event of the frames added since the last one; starts the next period.
    TraceEvent takeEvent();
    // The last period taken, two short lines; empty before the first.
    const std::string& getText() const { return text_; }

private:
    std::vector<double> cpuMs_;
    std::size_t framesDrawn_ = 0;
    std::size_t drawCalls_ = 0;
    std::size_t triangles_ = 0;
    std::string text_;
};

} // namespace host
