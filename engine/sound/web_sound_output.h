#pragma once
// Web Audio behind the SoundOutput interface: each asset decoded once with decodeAudioData
// (a file the page is still fetching, listed in Module.mbPendingFiles, when it arrives),
// every playback (at most 64, and one on the channel kept aside) a buffer source through its
// own gain node (gains above 1 amplify; the output clips). Browsers only let sound start after a user gesture, so the context is
// resumed on the first touch, click or key; until then playbacks wait, silent, where they are.
#include <memory>
#include <string>

#include "engine/sound/sound_output.h"

namespace engine {

class WebSoundOutput : public SoundOutput {
public:
    WebSoundOutput();
    std::string load(const std::string& asset, const std::string& path) override;
    std::shared_ptr<SoundChannel> play(const std::string& asset, int plays, double volume) override;
    std::shared_ptr<SoundChannel> playReserved(const std::string& asset, int plays, double volume) override;
    void stopAll() override;
    void pauseAll(bool paused) override;
    bool silent() const override { return !available_; }

    static constexpr int kChannels = 64;

private:
    std::shared_ptr<SoundChannel> start(const std::string& asset, int plays, double volume, bool reserved);
    bool available_ = false;
};

}  // namespace engine
