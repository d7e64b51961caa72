#include "engine/audio/AudioEngine.h"

#include "engine/audio/detail/EffectPlayer.h"
#include "engine/audio/detail/MixerDevice.h"
#include "engine/audio/detail/MusicPlayer.h"
#include "engine/platform/platform.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::audio {
namespace {

constexpr const char* TAG = "audio";

using Kind = AudioOperation::Kind;
using Op = AudioOperation::Op;

// NaN counts as silence.
float clampVolume(float volume)
{
    // The negated test also catches NaN, which fails every ordered comparison; `volume <= 0.0f`
    // would let it through.
    if (!(volume > 0.0f)) {
        return 0.0f;
    }
    return std::min(volume, 1.0f);
}

float clampPan(float pan)
{
    // std::clamp would not replace NaN, so it is turned into the centre position first.
    return std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
}

AudioOperation operation(Kind kind, Op op, std::string file = {})
{
    AudioOperation result;
    result.kind = kind;
    result.op = op;
    result.file = std::move(file);
    return result;
}

AudioOperation onAllEffects(Op op)
{
    AudioOperation result = operation(Kind::EFFECT, op);
    result.allEffects = true;
    return result;
}

AudioOperation onEffect(Op op, unsigned handle)
{
    AudioOperation result = operation(Kind::EFFECT, op);
    result.handle = handle;
    return result;
}

AudioOperation volumeChange(Kind kind, float volume)
{
    AudioOperation result = operation(kind, Op::VOLUME);
    result.volume = volume;
    return result;
}

} // namespace

AudioEngine& AudioEngine::getInstance()
{
    static AudioEngine instance;
    return instance;
}

AudioEngine::AudioEngine() = default;

// Defined here, where the player types are complete, because unique_ptr needs the full type to
// delete its object. Members are destroyed in reverse order of declaration, so both players go
// before the device.
AudioEngine::~AudioEngine() = default;

bool AudioEngine::ensureDevice()
{
    if (device_) {
        return true;
    }
    // A failed open is remembered, so later calls return at once instead of retrying until end()
    // clears the flag.
    if (deviceFailed_) {
        return false;
    }
    // Kept in a local until it proves open, so that device_ is set only for a working device and
    // the test above stays valid.
    auto device = std::make_unique<MixerDevice>();
    if (!device->isOpen()) {
        deviceFailed_ = true;
        return false;
    }
    device_ = std::move(device);
    music_ = std::make_unique<MusicPlayer>();
    effects_ = std::make_unique<EffectPlayer>();
    // Volumes set while there were no players reach them here.
    music_->applyVolume(musicVolume_);
    effects_->applyVolume(effectsVolume_);
    return true;
}

void AudioEngine::reportOnce(const std::string& path, const std::string& text)
{
    // insert reports true only for a name not yet in the set. Preload and play share the set, so a
    // file that fails in both is logged once until end() empties it.
    if (reportedFiles_.insert(path).second) {
        platform::warn(TAG, text);
    }
}

std::string AudioEngine::findFile(const std::string& path)
{
    std::string fullPath = platform::FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty()) {
        reportOnce(path, "no such sound file: " + path);
        return fullPath;
    }
    // The decoders read what they are given to its end: a folder, a device or a huge file is
    // refused here, as a damaged sound.
    if (const std::string why = platform::FileUtils::whyUnreadable(fullPath); !why.empty()) {
        reportOnce(path, "cannot read the sound " + fullPath + ": " + why);
        return "";
    }
    return fullPath;
}

void AudioEngine::notify(AudioOperation operation) const
{
    // A copy, so that an observer may replace or remove itself while it runs.
    if (AudioObserver observer = observer_) {
        observer(operation);
    }
}

unsigned AudioEngine::takeHandle()
{
    // 0 means that nothing played, so the counter skips it: after the largest unsigned value comes
    // 1.
    const unsigned handle = nextHandle_++;
    if (nextHandle_ == 0) {
        nextHandle_ = 1;
    }
    return handle;
}

void AudioEngine::setObserver(AudioObserver observer)
{
    observer_ = std::move(observer);
}

void AudioEngine::preloadBackgroundMusic(const std::string& path)
{
    if (ensureDevice()) {
        // findFile has already logged a missing file, so only a failed load is reported here.
        if (const std::string fullPath = findFile(path); !fullPath.empty() && !music_->load(fullPath)) {
            reportOnce(path, "cannot play " + path + ": " + Mix_GetError());
        }
    }
    notify(operation(Kind::MUSIC, Op::PRELOAD, path));
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    if (ensureDevice()) {
        // The new track replaces the old one even when it cannot play.
        music_->stop(false);
        // Cleared before the attempt, so that if the new track fails, later pause and resume
        // reports carry no stale name.
        currentMusic_.clear();
        if (const std::string fullPath = findFile(path); !fullPath.empty()) {
            if (music_->play(fullPath, loop)) {
                currentMusic_ = path;
            } else {
                reportOnce(path, "cannot play " + path + ": " + Mix_GetError());
            }
        }
    }
    AudioOperation played = operation(Kind::MUSIC, Op::PLAY, path);
    played.loop = loop;
    notify(played);
}

void AudioEngine::stopBackgroundMusic(bool releaseData)
{
    // Takes the name and empties the field in one step: the observer still hears which track
    // stopped, and a second stop reports an empty name.
    const std::string stopped = std::exchange(currentMusic_, {});
    if (music_) {
        music_->stop(releaseData);
    }
    notify(operation(Kind::MUSIC, Op::STOP, stopped));
}

void AudioEngine::pauseBackgroundMusic()
{
    if (music_) {
        music_->pause();
    }
    notify(operation(Kind::MUSIC, Op::PAUSE, currentMusic_));
}

void AudioEngine::resumeBackgroundMusic()
{
    if (music_) {
        music_->resume();
    }
    notify(operation(Kind::MUSIC, Op::RESUME, currentMusic_));
}

bool AudioEngine::isBackgroundMusicPlaying() const
{
    return music_ && music_->isPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    musicVolume_ = clampVolume(volume);
    if (music_) {
        music_->applyVolume(musicVolume_);
    }
    // The observer hears the clamped value: a request for 1.5 is reported as 1.
    notify(volumeChange(Kind::MUSIC, musicVolume_));
}

void AudioEngine::preloadEffect(const std::string& path)
{
    if (ensureDevice()) {
        if (const std::string fullPath = findFile(path); !fullPath.empty() && !effects_->preload(fullPath)) {
            reportOnce(path, "cannot play " + path + ": " + Mix_GetError());
        }
    }
    notify(operation(Kind::EFFECT, Op::PRELOAD, path));
}

void AudioEngine::decodeEffectsWithin(double budgetMs)
{
    if (effects_) {
        effects_->decodeWithin(budgetMs);
    }
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    // Clamped up front so that the player and the observer get the same gain.
    gain = clampVolume(gain);
    unsigned handle = 0;
    if (ensureDevice()) {
        if (const std::string fullPath = findFile(path); !fullPath.empty()) {
            if (Mix_Chunk* chunk = effects_->load(fullPath); !chunk) {
                reportOnce(path, "cannot play " + path + ": " + Mix_GetError());
            } else if (effects_->play(chunk, nextHandle_, loop, clampPan(pan), gain, effectsVolume_)) {
                // The player was given nextHandle_, the same value takeHandle now returns.
                // Advancing only after success means a failed play uses up no handle.
                handle = takeHandle();
            } else {
                // Logged each time rather than once per path, since busy channels depend on the
                // moment and not on the file.
                platform::warn(TAG, "every effect channel is busy, not playing " + path);
            }
        }
    }
    AudioOperation played = operation(Kind::EFFECT, Op::PLAY, path);
    played.loop = loop;
    played.handle = handle;
    // This is the effect's own gain, without the effects volume multiplied in.
    played.volume = gain;
    notify(played);
    return handle;
}

void AudioEngine::stopEffect(unsigned handle)
{
    if (effects_) {
        effects_->stop(handle);
    }
    notify(onEffect(Op::STOP, handle));
}

void AudioEngine::pauseEffect(unsigned handle)
{
    if (effects_) {
        effects_->pause(handle);
    }
    notify(onEffect(Op::PAUSE, handle));
}

void AudioEngine::resumeEffect(unsigned handle)
{
    if (effects_) {
        effects_->resume(handle);
    }
    notify(onEffect(Op::RESUME, handle));
}

void AudioEngine::stopAllEffects()
{
    if (effects_) {
        effects_->stopAll();
    }
    notify(onAllEffects(Op::STOP));
}

void AudioEngine::pauseAllEffects()
{
    if (effects_) {
        effects_->pauseAll();
    }
    notify(onAllEffects(Op::PAUSE));
}

void AudioEngine::resumeAllEffects()
{
    if (effects_) {
        effects_->resumeAll();
    }
    notify(onAllEffects(Op::RESUME));
}

void AudioEngine::unloadEffect(const std::string& path)
{
    if (effects_) {
        // Looked up directly instead of through findFile, so that unloading an unknown path logs
        // nothing. The full path is needed because effects are loaded under it.
        if (const std::string fullPath = platform::FileUtils::getInstance().fullPathForFilename(path);
            !fullPath.empty()) {
            effects_->unload(fullPath);
        }
    }
    notify(operation(Kind::EFFECT, Op::UNLOAD, path));
}

void AudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = clampVolume(volume);
    if (effects_) {
        effects_->applyVolume(effectsVolume_);
    }
    notify(volumeChange(Kind::EFFECT, effectsVolume_));
}

void AudioEngine::end()
{
    // The players go before the device, in reverse order of creation, so that what they release is
    // released while it is still open.
    effects_.reset();
    music_.reset();
    device_.reset();
    // Lets the next play or preload try the device again after a failed open. nextHandle_ is
    // deliberately not reset here: handles from before end() do not come round again until the
    // counter wraps.
    deviceFailed_ = false;
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
    currentMusic_.clear();
    reportedFiles_.clear();
}

} // namespace engine::audio
