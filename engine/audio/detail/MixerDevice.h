#pragma once

namespace engine::audio {

// The opened sound device and mixer, closed on destruction. Opens the real device; when there is
// none, SDL's "dummy" driver, so everything still runs (silently) on machines without sound.
class MixerDevice {
public:
    MixerDevice();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool isOpen() const { return open_; }

private:
    bool openWithCurrentDriver();
    bool openSilently();
    void close();

    bool open_ = false;
};

} // namespace engine::audio
