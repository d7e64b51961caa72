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

Log::Sink& installedSink()
{
    static Log::Sink sink;
    return sink;
}
} // namespace

void Log::write(std::string_view tag, std::string_view text)
{
    Sink sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = installedSink();
    }
    // Called outside the lock: a sink may itself log.
    if (sink) {
        sink(tag, text);
        return;
    }
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(text.size()),
                 text.data());
}

Log::Sink Log::setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    Sink previous = std::move(installedSink());
    installedSink() = std::move(sink);
    return previous;
}

void logf(std::string_view tag, const char* format, ...)
{
    char buffer[4096];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) {
        return;
    }
    const auto size = std::min(static_cast<std::size_t>(length), sizeof buffer - 1);
    Log::write(tag, std::string_view(buffer, size));
}

} // namespace engine::platform
