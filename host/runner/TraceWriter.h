#pragma once

#include "host/runner/TraceEvent.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace host {

// Writes trace events, one JSON object per line, stamped with the frame the director is on.
// Without a file it writes nothing (a window session without --trace).
class TraceWriter {
public:
    TraceWriter() = default;
    // False when the file cannot be opened.
    bool open(const std::string& path);
    bool isOpen() const { return out_.is_open(); }
    void setFrameSource(std::function<std::uint64_t()> frame) { frame_ = std::move(frame); }
    void write(const TraceEvent& event);
    void flush();

private:
    std::ofstream out_;
    std::function<std::uint64_t()> frame_;
};

} // namespace host
