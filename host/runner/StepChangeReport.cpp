#include "host/runner/StepChangeReport.h"

#include <cmath>

namespace host {

std::optional<TraceEvent> StepChangeReport::add(double cpuMs, int scene, std::uint64_t frame)
{
    std::optional<TraceEvent> done;
    const bool changed = scene_ && *scene_ != scene;
    if (watch_ && (changed || frame - watch_->startFrame >= FRAMES_WATCHED)) {
        done = finish();
    }
    if (changed) {
        watch_ = Watch{*scene_, scene, frame, frame, -1};
    }
    scene_ = scene;
    if (watch_ && cpuMs > watch_->worstMs) {
        watch_->worstMs = cpuMs;
        watch_->worstFrame = frame;
    }
    return done;
}

std::optional<TraceEvent> StepChangeReport::finish()
{
    if (!watch_) {
        return std::nullopt;
    }
    TraceEvent event("stepChange");
    event.set("scene", watch_->scene)
        .set("from", watch_->from)
        .set("startFrame", std::int64_t(watch_->startFrame))
        .set("cpuMsMax", std::round(watch_->worstMs * 1000.0) / 1000.0)
        .set("worstFrame", std::int64_t(watch_->worstFrame));
    watch_.reset();
    return event;
}

} // namespace host
