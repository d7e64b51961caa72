#pragma once

#include "engine/render/Renderer.h"
#include "host/runner/TraceEvent.h"

#include <cstddef>
#include <string>
#include <vector>

namespace host {

// What the frames of one period (a second) cost: the `stats` trace event of `--stats` and the
// text a window shows in its corner.
class FrameStatsReport {
public:
    // One frame: milliseconds of the game's own CPU; what the renderer counted (empty when it drew nothing).
    void add(double cpuMs, const engine::render::FrameStats& frame, bool drawn);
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
    double redrawnShares_ = 0; // summed over the frames drawn
    std::string text_;
};

} // namespace host
