/*
 * Turns input calls into lines of a replayable text script. A command first goes through
 * advanceTo(), which writes the gap since the last one, so calls must come in frame order.
 */
#include "host/runner/Recorder.h"

#include <cstdio>

namespace host {

bool Recorder::open(const std::string& path)
{
    out_.open(path, std::ios::out | std::ios::trunc);
    if (out_.is_open()) {
        out_ << "# recorded session: replay with cakeshop --script FILE\n";
    }
    return out_.is_open();
}

void Recorder::advanceTo(std::uint64_t frame)
{
    // After a command at frame 100, one at 130 writes "frames 30" first; a second at 130 adds no
    // gap and replays in the same frame.
    if (frame > frame_) {
        out_ << "frames " << (frame - frame_) << '\n';
        frame_ = frame;
    }
}

void Recorder::touch(std::uint64_t frame, TouchPhase phase, engine::Vec2 at, int finger)
{
    const char* verb = phase == TouchPhase::Down ? "down" : phase == TouchPhase::Move ? "move" : "up";
    char line[96];
    // Nine significant digits carry a float through text unchanged.
    if (finger == 0) {
        std::snprintf(line, sizeof line, "%s %.9g %.9g", verb, at.x, at.y);
    } else {
        std::snprintf(line, sizeof line, "%s %.9g %.9g %d", verb, at.x, at.y, finger);
    }
    command(frame, line);
}

void Recorder::command(std::uint64_t frame, const std::string& line)
{
    if (!out_.is_open()) {
        return;
    }
    advanceTo(frame);
    out_ << line << '\n';
}

void Recorder::finish(std::uint64_t frame)
{
    if (out_.is_open()) {
        advanceTo(frame);
        out_.flush();
    }
}

} // namespace host
