/*
 * Formats log lines and hands them to one process-wide sink, or to stderr while none is installed.
 * The printf-style functions go through writeFormatted into Log::write, which copies the sink
 * under the mutex and calls the copy after releasing it. setSink wraps a plain sink as a level
 * sink, so the stored sink is replaced in setLevelSink alone.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine::platform {

namespace {
std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

Log::LevelSink& installedSink()
{
    static Log::LevelSink sink;
    return sink;
}

void writeFormatted(LogLevel level, std::string_view tag, const char* format, va_list args)
{
    char buffer[4096];
    // vsnprintf returns the length the whole line needs, not what it stored: a line of 5000
    // characters reports 5000, and the min below cuts it to the 4095 that fit beside the
    // terminator.
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (length < 0) {
        return;
    }
    const auto size = std::min(static_cast<std::size_t>(length), sizeof buffer - 1);
    Log::write(tag, std::string_view(buffer, size), level);
}
} // namespace

void Log::write(std::string_view tag, std::string_view text, LogLevel level)
{
    // A copy, so the callable stays alive if another thread replaces the sink during the call.
    LevelSink sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = installedSink();
    }
    // Called outside the lock: a sink may itself log.
    if (sink) {
        sink(level, tag, text);
        return;
    }
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(text.size()),
                 text.data());
}

Log::Sink Log::setSink(Sink sink)
{
    LevelSink previous =
        setLevelSink(sink ? LevelSink([sink = std::move(sink)](LogLevel, std::string_view tag, std::string_view text) {
            sink(tag, text);
        })
                          : LevelSink());
    if (!previous) {
        return {};
    }
    return [previous = std::move(previous)](std::string_view tag, std::string_view text) {
        previous(LogLevel::INFO, tag, text);
    };
}

Log::LevelSink Log::setLevelSink(LevelSink sink)
{
    std::lock_guard lock(sinkMutex());
    LevelSink previous = std::move(installedSink());
    installedSink() = std::move(sink);
    return previous;
}

void logf(std::string_view tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeFormatted(LogLevel::INFO, tag, format, args);
    va_end(args);
}

void warnf(std::string_view tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeFormatted(LogLevel::WARNING, tag, format, args);
    va_end(args);
}

} // namespace engine::platform
