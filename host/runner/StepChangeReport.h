#pragma once

#include "host/runner/TraceEvent.h"

#include <cstdint>
#include <optional>

namespace host {

// The worst frame around each step change: the `stepChange` trace event of `--stats`. A change is
// watched for FRAMES_WATCHED frames from the one after which the current scene differs (its touch
// handler included): the new step's windows build and load in them.
class StepChangeReport {
public:
    static constexpr std::uint64_t FRAMES_WATCHED = 30;

    // One frame: its main-thread CPU milliseconds in the game and the engine, and in all (the GL
    // driver's uploads and drawing too), the scene current after it, its number and the pictures
    // decoded on the main thread since the program started. The event of a change whose watch is
    // over (or is cut short by another change), if any.
    std::optional<TraceEvent> add(double cpuMs, double mainThreadMs, int scene, std::uint64_t frame,
                                  std::uint64_t mainThreadDecodes = 0);
    // The event of the change still watched, if any (the run ends).
    std::optional<TraceEvent> finish();

private:
    struct Watch {
        int from = 0;
        int scene = 0;
        std::uint64_t startFrame = 0;
        std::uint64_t worstFrame = 0;
        double worstMs = -1;
        double worstMainThreadMs = -1;
        std::uint64_t worstMainThreadFrame = 0;
        std::uint64_t decodesBefore = 0;
        std::uint64_t decodes = 0;
    };

    std::optional<int> scene_;
    std::uint64_t decodes_ = 0;
    std::optional<Watch> watch_;
};

} // namespace host
