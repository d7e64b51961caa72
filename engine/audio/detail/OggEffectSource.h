#pragma once

// Without it the header defines callback tables in every file that includes it.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_audio.h>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace engine::audio {

// An Ogg Vorbis effect opened for decoding into the mixer's output format. Opening reads the
// file's headers and builds SDL's format converter, which reads SDL's process-wide state, so it
// happens on the main thread; decoding then touches only this object's own decoder and converter
// (no mixer or SDL global), so it may run on a worker.
class OggEffectSource {
public:
    using Samples = std::vector<std::uint8_t>;

    OggEffectSource(const std::string& fullPath, const SDL_AudioSpec& output);
    OggEffectSource(const OggEffectSource&) = delete;
    OggEffectSource& operator=(const OggEffectSource&) = delete;
    ~OggEffectSource();

    // False when the file is not an Ogg Vorbis stream or its format cannot be converted.
    bool isOpen() const { return converter_ != nullptr; }
    // The whole effect in the output format, ready for Mix_QuickLoad_RAW; nullopt when the stream
    // breaks off (a gap included), changes format half-way, holds no sound, or cancelled became
    // true. Once only, on an open source.
    std::optional<Samples> decode(const std::atomic<bool>& cancelled);

private:
    OggVorbis_File file_{};
    SDL_AudioStream* converter_ = nullptr;
    long rate_ = 0;
    int channels_ = 0;
};

} // namespace engine::audio
