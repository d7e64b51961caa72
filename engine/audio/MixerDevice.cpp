#include "engine/audio/detail/MixerDevice.h"

#include "engine/audio/detail/AlsaMessages.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>
#include <string>

namespace engine::audio {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_FRAMES = 1024;

} // namespace

MixerDevice::MixerDevice()
{
    const AlsaMessages quietAlsa;
    open_ = openWithCurrentDriver() || openSilently();
    if (!open_) {
        platform::warn("audio", std::string("cannot open the sound device: ") + SDL_GetError());
    }
}

MixerDevice::~MixerDevice()
{
    close();
}

bool MixerDevice::openWithCurrentDriver()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, CHUNK_FRAMES) != 0) {
        // Undone here because close does nothing while open_ is false, and the silent attempt must
        // initialise audio afresh for the dummy driver to be chosen.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool MixerDevice::openSilently()
{
    // Overrides SDL_AUDIODRIVER from the environment only for this one attempt.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openWithCurrentDriver();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    static bool told = false;
    if (opened && !told) {
        told = true;
        std::fputs("audio: no sound device, playing silently\n", stderr);
    }
    return opened;
}

void MixerDevice::close()
{
    if (!open_) {
        return;
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

} // namespace engine::audio
