#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {
class SoundChannel;
}

// Volume and pan of a playback.
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

// One audio asset and its playback: at most one channel at a time.
class CustomSound {
public:
    explicit CustomSound(std::string asset = "") : asset_(std::move(asset)) {}

    void setCustomVolume(double v = 1) { customVolumeMax = v; }
    void setLoop(bool loop) { isLooping = loop; }
    // Starts the asset with the master volume `st`.
    void playSound(const SoundTransform& st);
    void stopSound();
    // v in percent of the master volume, times the asset's factor.
    void setVolume(double v);

    const std::string& asset() const { return asset_; }
    const std::shared_ptr<engine::SoundChannel>& channel() const { return _channel; }
    // Set and still sounding (a one-shot that ran out keeps its channel, but is silent).
    bool sounding() const;

    bool isLooping = false;
    double customVolumeMax = 1;

private:
    std::string asset_;
    std::shared_ptr<engine::SoundChannel> _channel;
    std::optional<SoundTransform> _transform;
};
