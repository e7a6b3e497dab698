/*
 * Plays sounds on paper only: channels hold elapsed time, which moves when advanceMs is called,
 * and each successful start is logged in starts_. An asset must be loaded before it can be played,
 * and setLength must come before the play that is to use that length. Both play functions go
 * through start(), which applies the channel limit. Channels that have ended are swept out before
 * a new start and after time advances.
 */
#include "engine/sound/recording_sound_output.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/vorbis_check.h"

namespace engine {

// One started sound. It takes its length at the start, so a later setLength doesn't change it, and
// it ends after length times plays: 100 ms played 3 times sounds for 300 ms.
class RecordingSoundOutput::Channel : public SoundChannel {
public:
    // Fewer than one play counts as one. A length of 0 makes a channel that is never sounding.
    Channel(std::string asset, int plays, double volume, double lengthMs)
        : asset_(std::move(asset)), plays_(std::max(plays, 1)), volume_(clampVolume(volume)),
          lengthMs_(std::max(lengthMs, 0.0)) {}

    void setVolume(double v) override { volume_ = clampVolume(v); }
    double volume() const override { return volume_; }
    // Gives the place within the current repeat: 250 ms into a 100 ms sound is 50. A stopped
    // channel keeps the place where it stopped, and one that ran out reports its full length.
    double positionMs() const override {
        if (!sounding()) return stopped_ ? stoppedAt_ : lengthMs_;
        return lengthMs_ > 0 ? std::fmod(elapsedMs_, lengthMs_) : 0;
    }
    // The tick clock adds 1000/24 ms steps: a microsecond of slack lets 24 of them make 1 s.
    bool sounding() const override { return !stopped_ && elapsedMs_ < lengthMs_ * plays_ - 1e-3; }
    void stop() override {
        if (stopped_) return;
        // Must come before the flag is set, since positionMs() would then return the old
        // stoppedAt_.
        stoppedAt_ = positionMs();
        stopped_ = true;
    }

    void advance(double ms) { elapsedMs_ += ms; }
    const std::string& asset() const { return asset_; }
    bool reserved = false;  // on the channel kept aside

private:
    // Negative, infinite and NaN volumes become 0; there is no upper limit.
    static double clampVolume(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

    std::string asset_;
    int plays_;
    double volume_;
    double lengthMs_;
    double elapsedMs_ = 0;
    double stoppedAt_ = 0;
    bool stopped_ = false;
};

RecordingSoundOutput::Asset* RecordingSoundOutput::find(const std::string& name) {
    auto it = std::find_if(assets_.begin(), assets_.end(), [&](const Asset& a) { return a.name == name; });
    return it == assets_.end() ? nullptr : &*it;
}

const RecordingSoundOutput::Asset* RecordingSoundOutput::find(const std::string& name) const {
    return const_cast<RecordingSoundOutput*>(this)->find(name);
}

std::string RecordingSoundOutput::load(const std::string& asset, const std::string& path) {
    if (std::string err = checkSoundFile(path); !err.empty()) return err;
    // Loading a known name again keeps its entry, and with it the length set earlier.
    if (!find(asset)) assets_.push_back({asset});
    return "";
}

// Drops only this object's share of a channel; a caller that still holds one can go on asking it
// for its position.
void RecordingSoundOutput::sweep() {
    std::erase_if(channels_, [](const std::shared_ptr<Channel>& c) { return !c->sounding(); });
}

std::shared_ptr<SoundChannel> RecordingSoundOutput::play(const std::string& asset, int plays,
                                                         double volume) {
    return start(asset, plays, volume, false);
}

std::shared_ptr<SoundChannel> RecordingSoundOutput::playReserved(const std::string& asset, int plays,
                                                                 double volume) {
    return start(asset, plays, volume, true);
}

// Returns null for an asset that isn't loaded or when the ordinary channels are used up.
std::shared_ptr<RecordingSoundOutput::Channel> RecordingSoundOutput::start(const std::string& asset, int plays,
                                                                           double volume, bool reserved) {
    const Asset* a = find(asset);
    if (!a) return nullptr;
    // Ended channels must go first, or they would count against the limit.
    sweep();
    auto kept = std::find_if(channels_.begin(), channels_.end(), [](const auto& c) { return c->reserved; });
    // A reserved start replaces the previous reserved channel and ignores the limit. That channel
    // isn't counted for ordinary starts either: with a limit of 8, eight ordinary sounds can run
    // beside it.
    if (reserved && kept != channels_.end()) {
        (*kept)->stop();
        channels_.erase(kept);
    } else if (!reserved && static_cast<int>(channels_.size()) - (kept != channels_.end()) >= limit_) {
        return nullptr;
    }
    auto ch = std::make_shared<Channel>(asset, plays, volume, a->lengthMs);
    ch->reserved = reserved;
    channels_.push_back(ch);
    // Logs the play count as requested but the volume after clamping.
    starts_.push_back({asset, plays, ch->volume()});
    return ch;
}

void RecordingSoundOutput::stopAll() {
    // Stopped before being dropped, so that handles held by callers also report the end.
    for (auto& c : channels_) c->stop();
    channels_.clear();
}

void RecordingSoundOutput::setLength(const std::string& asset, double ms) {
    if (Asset* a = find(asset)) a->lengthMs = ms;
}

void RecordingSoundOutput::advanceMs(double ms) {
    // While paused, time passed in is discarded and not made up later.
    if (paused_ || ms <= 0) return;
    for (auto& c : channels_) c->advance(ms);
    sweep();
}

std::vector<RecordingSoundOutput::Sounding> RecordingSoundOutput::sounding() const {
    std::vector<Sounding> out;
    for (const auto& c : channels_)
        if (c->sounding()) out.push_back({c->asset(), c->volume()});
    return out;
}

bool RecordingSoundOutput::loaded(const std::string& asset) const { return find(asset) != nullptr; }

std::unique_ptr<SoundOutput> makeRecordingSoundOutput() {
    return std::make_unique<RecordingSoundOutput>();
}

}  // namespace engine
