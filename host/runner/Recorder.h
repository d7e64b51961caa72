#pragma once

#include "host/runner/ScriptWorld.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace host {

// Writes a person's input as a script that replays it frame for frame: the inputs of one frame
// as instant commands, the frames between them as "frames N".
class Recorder {
public:
    bool open(const std::string& path);
    bool isOpen() const { return out_.is_open(); }
    // frame: the frame the input is dispatched in (before the director runs it).
    void touch(std::uint64_t frame, TouchPhase phase, engine::Vec2 at, int finger);
    void command(std::uint64_t frame, const std::string& line);
    // Ends the script at the frame the session ended on.
    void finish(std::uint64_t frame);

private:
    void advanceTo(std::uint64_t frame);

    std::ofstream out_;
    std::uint64_t frame_ = 0;
};

} // namespace host
