/*
 * Sends the renderer's messages to the log as warnings, either every time or once per key.
 */
#include "engine/render/detail/LogOnce.h"

#include "engine/platform/Log.h"

#include <mutex>
#include <set>

namespace engine::render {

void logOnce(const std::string& key, const std::string& text)
{
    static std::mutex mutex;
    static std::set<std::string> seen;
    {
        // Held for the lookup alone: a log sink that itself calls logOnce would otherwise
        // deadlock.
        const std::lock_guard lock(mutex);
        if (!seen.insert(key).second) {
            return;
        }
    }
    logRender(text);
}

void logRender(const std::string& text)
{
    platform::warn("render", text);
}

} // namespace engine::render
