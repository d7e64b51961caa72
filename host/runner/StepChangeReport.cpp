#include "host/runner/StepChangeReport.h"

#include <cmath>

namespace host {

namespace {

double rounded(double ms)
{
    return std::round(ms * 1000.0) / 1000.0;
}

} // namespace

std::optional<TraceEvent> StepChangeReport::add(double cpuMs, double mainThreadMs, int scene, std::uint64_t frame,
                                                std::uint64_t mainThreadDecodes)
{
    std::optional<TraceEvent> done;
    const bool changed = scene_ && *scene_ != scene;
    if (watch_ && (changed || frame - watch_->startFrame >= FRAMES_WATCHED)) {
        done = finish();
    }
    if (changed) {
        watch_ = Watch{*scene_, scene, frame, frame, -1, -1, frame, decodes_, 0};
    }
    scene_ = scene;
    decodes_ = mainThreadDecodes;
    if (watch_) {
        watch_->decodes = mainThreadDecodes - watch_->decodesBefore;
    }
    if (watch_ && cpuMs > watch_->worstMs) {
        watch_->worstMs = cpuMs;
        watch_->worstFrame = frame;
    }
    if (watch_ && mainThreadMs > watch_->worstMainThreadMs) {
        watch_->worstMainThreadMs = mainThreadMs;
        watch_->worstMainThreadFrame = frame;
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
        .set("cpuMsMax", rounded(watch_->worstMs))
        .set("worstFrame", std::int64_t(watch_->worstFrame))
        .set("mainThreadMsMax", rounded(watch_->worstMainThreadMs))
        .set("worstMainThreadFrame", std::int64_t(watch_->worstMainThreadFrame))
        .set("mainThreadDecodes", std::int64_t(watch_->decodes));
    watch_.reset();
    return event;
}

} // namespace host
