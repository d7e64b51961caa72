#pragma once

#include <functional>
#include <string_view>

namespace engine::platform {

// How much a line matters: a warning is something missing or failing (a file, a picture, a
// device); the rest tells what the program does.
enum class LogLevel { INFO, WARNING };

// The debug log. Every line goes to one sink: stderr as "[tag] text" unless the host or a test
// installs another. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(std::string_view tag, std::string_view text)>;
    using LevelSink = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;

    static void write(std::string_view tag, std::string_view text, LogLevel level = LogLevel::INFO);
    // An empty sink restores stderr. Returns the sink it replaces (empty for stderr); a sink that
    // heard levels comes back as one that takes every line as information.
    static Sink setSink(Sink sink);
    // The same, for a sink that also hears each line's level.
    static LevelSink setLevelSink(LevelSink sink);
};

inline void log(std::string_view tag, std::string_view text)
{
    Log::write(tag, text);
}

inline void warn(std::string_view tag, std::string_view text)
{
    Log::write(tag, text, LogLevel::WARNING);
}

// printf-style; lines longer than 4 KB are cut.
void logf(std::string_view tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void warnf(std::string_view tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace engine::platform
