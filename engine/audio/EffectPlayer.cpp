#include "engine/audio/detail/EffectPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine::audio {
namespace {

constexpr int FIRST_CHANNEL_COUNT = 16;
// Far more than a scene ever plays at once; a bound keeps a runaway caller from eating memory.
constexpr int MOST_CHANNELS = 256;

int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::uint8_t panLevel(float level)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0f, 1.0f) * 255.0f));
}

} // namespace

EffectPlayer::EffectPlayer()
{
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(FIRST_CHANNEL_COUNT)));
    int outputChannels = 0;
    Mix_QuerySpec(&output_.freq, &output_.format, &outputChannels);
    output_.channels = static_cast<Uint8>(outputChannels);
}

EffectPlayer::~EffectPlayer()
{
    Mix_HaltChannel(-1);
}

bool EffectPlayer::preload(const std::string& fullPath)
{
    if (effects_.contains(fullPath) || decoder_.has(fullPath)) {
        return true;
    }
    auto source = std::make_unique<OggEffectSource>(fullPath, output_);
    if (!source->isOpen()) {
        return loadWithMixer(fullPath) != nullptr;
    }
    decoder_.start(fullPath, std::move(source));
    return true;
}

Mix_Chunk* EffectPlayer::load(const std::string& fullPath)
{
    if (!preload(fullPath)) {
        return nullptr;
    }
    if (!decoder_.has(fullPath)) {
        return effects_.at(fullPath).chunk.get();
    }
    std::optional<OggEffectSource::Samples> samples = decoder_.take(fullPath);
    if (!samples) {
        // Whatever the background decoder stumbled on, the mixer answers as it always has.
        return loadWithMixer(fullPath);
    }
    LoadedEffect effect{std::move(*samples), nullptr};
    // The chunk only points at the samples, which the cache entry keeps beside it.
    effect.chunk.reset(Mix_QuickLoad_RAW(effect.samples.data(), static_cast<Uint32>(effect.samples.size())));
    return keep(fullPath, std::move(effect));
}

Mix_Chunk* EffectPlayer::loadWithMixer(const std::string& fullPath)
{
    ChunkPtr chunk(Mix_LoadWAV(fullPath.c_str()));
    // The mixer accepts a stream that breaks off before its first sample; the channels then
    // refuse it, which would read as every channel being busy, at every play.
    if (chunk && chunk->alen == 0) {
        Mix_SetError("it holds no sound");
        return nullptr;
    }
    return keep(fullPath, LoadedEffect{{}, std::move(chunk)});
}

Mix_Chunk* EffectPlayer::keep(const std::string& fullPath, LoadedEffect effect)
{
    if (!effect.chunk) {
        return nullptr;
    }
    return effects_.emplace(fullPath, std::move(effect)).first->second.chunk.get();
}

int EffectPlayer::freeChannel()
{
    int channel = Mix_GroupAvailable(-1);
    const int count = static_cast<int>(channels_.size());
    if (channel >= 0 || count >= MOST_CHANNELS) {
        return channel;
    }
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(count * 2, MOST_CHANNELS))));
    return Mix_GroupAvailable(-1);
}

bool EffectPlayer::play(Mix_Chunk* chunk, unsigned handle, bool loop, float pan, float gain, float effectsVolume)
{
    const int channel = freeChannel();
    if (channel < 0) {
        return false;
    }
    // Panning stays on a channel until replaced, so every play sets it (full both sides = none).
    Mix_SetPanning(channel, panLevel(1.0f - pan), panLevel(1.0f + pan));
    Mix_Volume(channel, mixerVolume(effectsVolume * gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        return false;
    }
    channels_[static_cast<std::size_t>(channel)] = ChannelUse{handle, gain};
    return true;
}

int EffectPlayer::channelOf(unsigned handle) const
{
    if (handle == 0) {
        return -1;
    }
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].handle == handle) {
            return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
        }
    }
    return -1;
}

void EffectPlayer::stop(unsigned handle)
{
    if (const int channel = channelOf(handle); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void EffectPlayer::pause(unsigned handle)
{
    if (const int channel = channelOf(handle); channel >= 0) {
        Mix_Pause(channel);
    }
}

void EffectPlayer::resume(unsigned handle)
{
    if (const int channel = channelOf(handle); channel >= 0) {
        Mix_Resume(channel);
    }
}

void EffectPlayer::stopAll()
{
    Mix_HaltChannel(-1);
}

void EffectPlayer::pauseAll()
{
    Mix_Pause(-1);
}

void EffectPlayer::resumeAll()
{
    Mix_Resume(-1);
}

void EffectPlayer::unload(const std::string& fullPath)
{
    decoder_.forget(fullPath);
    // Freeing a chunk halts every channel that plays it.
    effects_.erase(fullPath);
}

void EffectPlayer::applyVolume(float effectsVolume)
{
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        Mix_Volume(static_cast<int>(channel), mixerVolume(effectsVolume * channels_[channel].gain));
    }
}

} // namespace engine::audio
