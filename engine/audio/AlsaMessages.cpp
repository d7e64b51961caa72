#include "engine/audio/detail/AlsaMessages.h"

#include "engine/platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace engine::audio {
namespace {

constexpr const char* LIBRARY = "libasound.so.2";
constexpr const char* SET_HANDLER = "snd_lib_error_set_handler";

// ALSA's snd_lib_error_handler_t.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using SetHandler = int (*)(ErrorHandler handler);

void toLog(const char* file, int line, const char* function, int, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    platform::logf("alsa", "%s:%d (%s) %s", file != nullptr ? file : "?", line, function != nullptr ? function : "?",
                   text);
}

// A browser has no ALSA, and a web build without dynamic linking aborts on any dlopen.
void* openLibrary()
{
#ifdef __EMSCRIPTEN__
    return nullptr;
#else
    return dlopen(LIBRARY, RTLD_LAZY);
#endif
}

SetHandler setHandlerOf(void* library)
{
    return library != nullptr ? reinterpret_cast<SetHandler>(dlsym(library, SET_HANDLER)) : nullptr;
}

} // namespace

AlsaMessages::AlsaMessages() : library_(openLibrary())
{
    if (SetHandler set = setHandlerOf(library_)) {
        set(&toLog);
    }
}

AlsaMessages::~AlsaMessages()
{
    if (SetHandler set = setHandlerOf(library_)) {
        set(nullptr);
    }
    if (library_ != nullptr) {
        dlclose(library_);
    }
}

} // namespace engine::audio
