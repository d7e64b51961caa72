#pragma once

#include <functional>
#include <string_view>

namespace engine::platform {

// The debug log. Every line goes to one sink: stderr as "[tag] text" unless the host or a test
// installs another. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(std::string_view tag, std::string_view text)>;

    static void write(std::string_view tag, std::string_view text);
    // An empty sink restores stderr. Returns the sink it replaces (empty for stderr).
    static Sink setSink(Sink sink);
};

inline void log(std::string_view tag, std::string_view text)
{
    Log::write(tag, text);
}

// printf-style; lines longer than 4 KB are cut.
void logf(std::string_view tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace engine::platform
