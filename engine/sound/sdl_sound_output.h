#pragma once
// SDL_mixer behind the SoundOutput interface: 44.1 kHz stereo, 64 channels for play() and a
// 65th for playReserved() alone. Assets are checked when loaded, then read again (the same
// bytes, or refused) and decoded when first played; a long one plays as a stream, one at a
// time. The mixer and its device are opened
// when the first sound is loaded (or silent() is asked). Without an audio device it runs
// silent (headless machines need SDL_AUDIODRIVER=dummy for a device that plays nothing).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sound/sound_output.h"

namespace engine {

class SdlSoundOutput : public SoundOutput {
public:
    SdlSoundOutput();
    ~SdlSoundOutput() override;
    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    std::string load(const std::string& asset, const std::string& path) override;
    std::shared_ptr<SoundChannel> play(const std::string& asset, int plays, double volume) override;
    std::shared_ptr<SoundChannel> playReserved(const std::string& asset, int plays, double volume) override;
    void stopAll() override;
    void pauseAll(bool paused) override;
    bool silent() const override;

    // Ends at once what sounds, ramped down to silence over one buffer of the device so it
    // does not click; the playbacks are over as if stopped.
    void silenceAll();
    // For the end of the process: when destroyed, the output silences and frees its sounds
    // but leaves the device open for the process's end to close. Closing it waits for the
    // device's thread to play two more buffers (about 50 ms) of nothing. A later output in
    // the same process takes the device over.
    void leaveDeviceOpen();

    static constexpr int kChannels = 64;
    static constexpr int kReserved = kChannels;  // the channel index kept aside

private:
    std::shared_ptr<SoundChannel> playOn(int ch, const std::string& asset, int plays, double volume);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Multiplies samples by a gain, clipping at the format's limits instead of wrapping.
void scaleSamples(int16_t* samples, size_t count, double gain);
void scaleSamples(float* samples, size_t count, double gain);

}  // namespace engine
