#pragma once

namespace engine::audio {

// While one lives, the ALSA library's own messages (a machine without a sound card prints a dozen
// "ALSA lib ... cannot find card" lines while SDL looks for a device) go to the engine's log, kept
// in the trace and shown only with --verbose, instead of straight to the terminal. The library is
// found at run time; without it nothing happens. Main thread only: ALSA's default printer is back
// once the device is open, for whatever the audio thread may say later.
class AlsaMessages {
public:
    AlsaMessages();
    ~AlsaMessages();
    AlsaMessages(const AlsaMessages&) = delete;
    AlsaMessages& operator=(const AlsaMessages&) = delete;

private:
    void* library_ = nullptr;
};

} // namespace engine::audio
