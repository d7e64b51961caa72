/*
 * Swaps in a log sink that appends to a list and restores the old sink on destruction, so nested
 * captures must end in reverse order.
 */
#pragma once

#include "engine/platform/Log.h"

#include <string>
#include <vector>

namespace engine::testing {

// Records every log line ("[tag] text") while it lives, then puts the previous sink back.
class LogCapture {
public:
    LogCapture()
        : previous_(platform::Log::setSink([this](std::string_view tag, std::string_view text) {
              lines_.push_back("[" + std::string(tag) + "] " + std::string(text));
          }))
    {
    }
    ~LogCapture() { platform::Log::setSink(previous_); }
    // The installed sink holds this object's address, so the object must stay where it was built.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& part) const
    {
        for (const std::string& line : lines_) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    // Declared before previous_, so the list exists before the sink that fills it is installed.
    std::vector<std::string> lines_;
    platform::Log::Sink previous_;
};

} // namespace engine::testing
