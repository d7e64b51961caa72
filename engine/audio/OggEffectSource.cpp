/*
 * Decodes an Ogg Vorbis file to 16-bit samples and passes them through an SDL audio stream that
 * converts them to the output format. The constructor only tests the headers and builds the
 * converter. A later decode finishes the opening, feeds the converter block by block until the
 * stream ends, then flushes it and collects everything in one buffer.
 */
#include "engine/audio/detail/OggEffectSource.h"

#include <SDL_endian.h>
#include <cstdio>

namespace engine::audio {
namespace {

std::size_t readFile(void* buffer, std::size_t size, std::size_t count, void* file)
{
    return std::fread(buffer, size, count, static_cast<std::FILE*>(file));
}

int closeFile(void* file)
{
    return std::fclose(static_cast<std::FILE*>(file));
}

// Read straight through: without seeking the decoder does not scan the file's end when it opens.
constexpr ov_callbacks READ_THROUGH = {readFile, nullptr, closeFile, nullptr};

constexpr int SAMPLE_BYTES = 2;
constexpr int SIGNED_SAMPLES = 1;
// Asks for the machine's own byte order, to match the AUDIO_S16SYS input the converter is built
// with.
constexpr int BIG_ENDIAN_SAMPLES = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

} // namespace

OggEffectSource::OggEffectSource(const std::string& fullPath, const SDL_AudioSpec& output)
{
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) {
        return;
    }
    if (ov_test_callbacks(file, &file_, nullptr, 0, READ_THROUGH) != 0) {
        std::fclose(file); // a failed open leaves the file to its caller
        return;
    }
    const vorbis_info* info = ov_info(&file_, -1);
    rate_ = info->rate;
    channels_ = info->channels;
    converter_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                    output.format, output.channels, output.freq);
}

OggEffectSource::~OggEffectSource()
{
    if (converter_) {
        SDL_FreeAudioStream(converter_);
    }
    // Also closes the file through closeFile; after a failed open file_ has no data source, so
    // nothing is closed twice.
    ov_clear(&file_);
}

std::optional<OggEffectSource::Samples> OggEffectSource::decode(const std::atomic<bool>& cancelled)
{
    if (ov_test_open(&file_) != 0) {
        return std::nullopt;
    }
    char buffer[4096];
    while (!cancelled) {
        const long got =
            ov_read(&file_, buffer, sizeof buffer, BIG_ENDIAN_SAMPLES, SAMPLE_BYTES, SIGNED_SAMPLES, nullptr);
        if (got == 0) {
            break;
        }
        const vorbis_info* info = ov_info(&file_, -1);
        // Negative means a gap or damaged data. The converter was built for one rate and channel
        // count, so a chained section in another format cannot go through it.
        if (got < 0 || info->rate != rate_ || info->channels != channels_ ||
            SDL_AudioStreamPut(converter_, buffer, static_cast<int>(got)) != 0) {
            return std::nullopt;
        }
    }
    // The flush releases samples the converter holds back while resampling; without it the size
    // taken below would miss the effect's tail.
    if (cancelled || SDL_AudioStreamFlush(converter_) != 0) {
        return std::nullopt;
    }
    Samples samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(converter_)));
    const int taken = SDL_AudioStreamGet(converter_, samples.data(), static_cast<int>(samples.size()));
    if (taken <= 0) {
        return std::nullopt;
    }
    samples.resize(static_cast<std::size_t>(taken));
    return samples;
}

} // namespace engine::audio
