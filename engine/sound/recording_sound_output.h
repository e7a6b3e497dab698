#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/sound_output.h"

namespace engine {

// Plays nothing, remembers everything: each start with its asset, plays, volume and
// channel. Positions advance with advanceMs (the headless clock); a one-shot channel stops
// sounding once its asset's length (set by setLength, default 1000 ms) has run out.
class RecordingSoundOutput : public SoundOutput {
public:
    struct Start {
        std::string asset;
        int plays;
        double volume;
    };
    class Channel;

    std::string load(const std::string& asset, const std::string& path) override;
    std::shared_ptr<SoundChannel> play(const std::string& asset, int plays, double volume) override;
    std::shared_ptr<SoundChannel> playReserved(const std::string& asset, int plays, double volume) override;
    void stopAll() override;
    void pauseAll(bool paused) override { paused_ = paused; }
    bool paused() const { return paused_; }

    void setLength(const std::string& asset, double ms);
    void advanceMs(double ms);
    void setChannelLimit(int n) { limit_ = n; }  // further starts get no channel (the reserved one aside)

    const std::vector<Start>& starts() const { return starts_; }
    // Channels still sounding, with their asset and loudness.
    struct Sounding {
        std::string asset;
        double volume;
    };
    std::vector<Sounding> sounding() const;
    bool loaded(const std::string& asset) const;

private:
    struct Asset {
        std::string name;
        double lengthMs = 1000;
    };
    Asset* find(const std::string& name);
    const Asset* find(const std::string& name) const;
    void sweep();  // forgets channels that no longer sound
    std::shared_ptr<Channel> start(const std::string& asset, int plays, double volume, bool reserved);
    std::vector<Asset> assets_;
    std::vector<Start> starts_;
    // Owned here: a playback goes on after the game drops its handle, as on a device.
    std::vector<std::shared_ptr<Channel>> channels_;
    int limit_ = 64;
    bool paused_ = false;
};

}  // namespace engine
