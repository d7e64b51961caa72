/*
 * Writes each event as one line to the file that open() emptied, with frame 0 until a frame source
 * is set, and drops events while no file is open.
 */
#include "host/runner/TraceWriter.h"

namespace host {

bool TraceWriter::open(const std::string& path)
{
    out_.open(path, std::ios::out | std::ios::trunc);
    return out_.is_open();
}

void TraceWriter::write(const TraceEvent& event)
{
    if (!out_.is_open()) {
        return;
    }
    out_ << event.toJson(frame_ ? frame_() : 0) << '\n';
}

void TraceWriter::flush()
{
    if (out_.is_open()) {
        out_.flush();
    }
}

} // namespace host
