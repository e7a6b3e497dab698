#include "engine/sound/sdl_sound_output.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "engine/sound/ogg_file.h"
#include "engine/sound/sdl_mixer_library.h"
#include "engine/sound/vorbis_check.h"

namespace engine {

void scaleSamples(int16_t* samples, size_t count, double gain) {
    for (size_t i = 0; i < count; ++i) {
        double v = std::round(samples[i] * gain);
        samples[i] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
    }
}

void scaleSamples(float* samples, size_t count, double gain) {
    for (size_t i = 0; i < count; ++i)
        samples[i] = std::clamp(static_cast<float>(samples[i] * gain), -1.0f, 1.0f);
}

namespace {

const MixerLibrary* mix = nullptr;  // once a device is open

// Shared with the mixer thread: SDL_mixer's callbacks are plain functions, so the state
// they touch lives here rather than in the output object.
struct ChannelState {
    std::atomic<uint64_t> generation{0};  // bumped when a playback starts or finishes
    std::atomic<double> gain{1};
};
constexpr int kAllChannels = SdlSoundOutput::kReserved + 1;
std::array<ChannelState, kAllChannels> channelStates;
std::atomic<bool> floatSamples{false};
std::atomic<int> outputChannels{2};

// The one stream (a long sound played from its file's bytes as it sounds, see load()): its
// playbacks are told apart like a channel's.
constexpr int kStream = -1;
std::atomic<uint64_t> streamGeneration{0};
void streamFinished() { streamGeneration.fetch_add(1); }

void channelFinished(int ch) {
    if (ch >= 0 && ch < kAllChannels) channelStates[ch].generation.fetch_add(1);
}

// SDL_mixer's channel volume stops at 128 (= 1); louder assets are scaled here.
void gainEffect(int ch, void* stream, int len, void*) {
    if (ch < 0 || ch >= kAllChannels) return;
    double g = channelStates[ch].gain.load(std::memory_order_relaxed);
    if (g == 1) return;
    if (floatSamples.load(std::memory_order_relaxed))
        scaleSamples(static_cast<float*>(stream), size_t(len) / sizeof(float), g);
    else
        scaleSamples(static_cast<int16_t*>(stream), size_t(len) / sizeof(int16_t), g);
}

// The end of the output: the mix ramps down to silence over one buffer, so what sounds then
// stops without a click, and stays silent.
enum Fade : int { kNoFade, kFading, kFaded };
std::atomic<int> fade{kNoFade};

template <class Sample>
void rampDown(Sample* s, size_t frames, int channels) {
    for (size_t f = 0; f < frames; ++f) {
        double g = 1 - double(f + 1) / double(frames);
        for (int c = 0; c < channels; ++c, ++s) *s = static_cast<Sample>(*s * g);
    }
}

void fadeEffect(int, void* stream, int len, void*) {
    int state = fade.load();
    if (state == kNoFade) return;
    if (state == kFaded) {
        std::memset(stream, 0, size_t(len));  // silence in both sample formats
        return;
    }
    int channels = std::max(1, outputChannels.load());
    if (floatSamples.load())
        rampDown(static_cast<float*>(stream), size_t(len) / sizeof(float) / channels, channels);
    else
        rampDown(static_cast<int16_t*>(stream), size_t(len) / sizeof(int16_t) / channels, channels);
    fade.store(kFaded);
}

double sanitizeVolume(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

// The stream's volume is SDL_mixer's own, in steps of 1/128, and stops at 1.
int streamVolume(double v) { return int(std::lround(std::min(v, 1.0) * MIX_MAX_VOLUME)); }

// A sound is decoded when it is first played; one longer than this plays as a stream.
constexpr double kLongestDecodedMs = 20000;

// Play positions: SDL ticks less the time spent paused.
struct PlayClock {
    bool paused = false;
    uint64_t pausedTotal = 0, pausedSince = 0;

    uint64_t nowMs() const {
        uint64_t now = SDL_GetTicks64();
        return now - pausedTotal - (paused ? now - pausedSince : 0);
    }
    void pause(bool p) {
        if (p == paused) return;
        if (p)
            pausedSince = SDL_GetTicks64();
        else
            pausedTotal += SDL_GetTicks64() - pausedSince;
        paused = p;
    }
};

class SdlChannel : public SoundChannel {
public:
    SdlChannel(std::shared_ptr<const PlayClock> clock, int ch, uint64_t gen, double volume,
               double lengthMs)
        : clock_(std::move(clock)), ch_(ch), gen_(gen), volume_(volume), lengthMs_(lengthMs),
          startMs_(clock_->nowMs()) {}

    void setVolume(double v) override {
        volume_ = sanitizeVolume(v);
        if (!mine()) return;
        if (ch_ == kStream)
            mix->VolumeMusic(streamVolume(volume_));
        else
            channelStates[ch_].gain.store(volume_);
    }
    double volume() const override { return volume_; }
    double positionMs() const override {
        if (!mine()) return stoppedAt_ >= 0 ? stoppedAt_ : lengthMs_;
        double t = double(clock_->nowMs() - startMs_);
        return lengthMs_ > 0 ? std::fmod(t, lengthMs_) : 0;
    }
    bool sounding() const override { return mine() && (ch_ == kStream ? mix->PlayingMusic() : mix->Playing(ch_)); }
    void stop() override {
        if (!mine()) return;
        stoppedAt_ = positionMs();
        // Its finish callback retires this handle.
        ch_ == kStream ? mix->HaltMusic() : mix->HaltChannel(ch_);
    }

private:
    // A later playback may reuse the SDL channel; this handle then controls nothing.
    bool mine() const {
        return (ch_ == kStream ? streamGeneration : channelStates[ch_].generation).load() == gen_;
    }

    std::shared_ptr<const PlayClock> clock_;
    int ch_;
    uint64_t gen_;
    double volume_;
    double lengthMs_;
    uint64_t startMs_;
    double stoppedAt_ = -1;
};

}  // namespace

struct SdlSoundOutput::Impl {
    // The device is opened when the first sound is loaded: a run that plays none (the
    // preloader alone, a check of the first frame) never loads the mixer.
    bool tried = false, open = false;
    bool opened();
    double bytesPerMs = 176.4;  // 44.1 kHz stereo 16-bit, corrected to what the device opened with
    // Each sound as its checked file; read again and decoded when first played, unless
    // played as the stream.
    struct Sound {
        std::string path, sha256;
        double lengthMs = 0;
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<std::string, Sound> sounds;
    Mix_Music* stream = nullptr;  // the one playing, or last played
    std::string streamBytes;      // its file, which it plays from
    Mix_Chunk* decoded(Sound& s) {
        if (s.chunk) return s.chunk;
        std::string bytes;
        if (std::string err = rereadSoundFile(s.path, s.sha256, bytes); !err.empty()) {
            std::fprintf(stderr, "mossbury: %s\n", err.c_str());
            return nullptr;
        }
        s.chunk = mix->LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        if (!s.chunk) std::fprintf(stderr, "mossbury: %s: cannot decode sound file: %s\n", s.path.c_str(), Mix_GetError());
        return s.chunk;
    }
    std::shared_ptr<SoundChannel> playStream(const Sound& sound, int plays, double volume) {
        if (stream) mix->FreeMusic(stream);
        stream = nullptr;
        if (std::string err = rereadSoundFile(sound.path, sound.sha256, streamBytes); !err.empty()) {
            std::fprintf(stderr, "mossbury: %s\n", err.c_str());
            return nullptr;
        }
        stream = mix->LoadMUS_RW(SDL_RWFromConstMem(streamBytes.data(), int(streamBytes.size())), 1);
        if (!stream) return nullptr;
        double v = sanitizeVolume(volume);
        mix->VolumeMusic(streamVolume(v));
        uint64_t gen = streamGeneration.fetch_add(1) + 1;
        if (mix->PlayMusic(stream, std::max(plays, 1) - 1) < 0) return nullptr;
        if (clock->paused) mix->PauseMusic();
        return std::make_shared<SdlChannel>(clock, kStream, gen, v, sound.lengthMs);
    }
    std::shared_ptr<PlayClock> clock = std::make_shared<PlayClock>();
    bool leaveDevice = false;
};

SdlSoundOutput::SdlSoundOutput() : impl_(std::make_unique<Impl>()) {}

bool SdlSoundOutput::Impl::opened() {
    if (tried) return open;
    tried = true;
    auto fail = [](const std::string& what) {
        static bool told = false;
        if (!told)
            std::fprintf(stderr, "mossbury: no audio device (%s); running without sound\n", what.c_str());
        told = true;
    };
    std::string why;
    mix = mixerLibrary(&why);
    if (!mix) {
        fail(why);
        return false;
    }
    // A device an earlier output left open is taken over as it stands, so closing this one
    // closes it.
    bool leftOpen = mix->QuerySpec(nullptr, nullptr, nullptr) != 0;
    if (!leftOpen && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fail(SDL_GetError());
        return false;
    }
    if (!leftOpen) mix->Init(MIX_INIT_OGG);
    if (!leftOpen && mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        fail(Mix_GetError());
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open = true;
    int freq = 44100, channels = 2;
    Uint16 format = AUDIO_S16SYS;
    mix->QuerySpec(&freq, &format, &channels);
    floatSamples = SDL_AUDIO_ISFLOAT(format);
    outputChannels = channels;
    bytesPerMs = std::max(1.0, freq * channels * (SDL_AUDIO_BITSIZE(format) / 8) / 1000.0);
    mix->AllocateChannels(kAllChannels);
    mix->ChannelFinished(channelFinished);
    mix->HookMusicFinished(streamFinished);
    return true;
}

SdlSoundOutput::~SdlSoundOutput() {
    if (!impl_->open) return;
    silenceAll();
    for (auto& [name, sound] : impl_->sounds)
        if (sound.chunk) mix->FreeChunk(sound.chunk);
    if (impl_->stream) mix->FreeMusic(impl_->stream);
    if (impl_->leaveDevice) return;
    mix->CloseAudio();
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundOutput::silenceAll() {
    if (!impl_->open) return;
    bool sounding = mix->PlayingMusic() && !mix->PausedMusic();
    for (int ch = 0; ch < kAllChannels && !sounding; ++ch) sounding = mix->Playing(ch) && !mix->Paused(ch);
    if (sounding && !impl_->clock->paused) {
        fade = kFading;
        mix->RegisterEffect(MIX_CHANNEL_POST, fadeEffect, nullptr, nullptr);
        // One buffer's worth; a device that has stopped asking for sound is not waited on.
        for (uint64_t until = SDL_GetTicks64() + 200; fade.load() != kFaded && SDL_GetTicks64() < until;)
            SDL_Delay(1);
    }
    mix->HaltChannel(-1);
    mix->HaltMusic();
    mix->ChannelFinished(nullptr);
    mix->HookMusicFinished(nullptr);
    mix->UnregisterEffect(MIX_CHANNEL_POST, fadeEffect);
    fade = kNoFade;
}

void SdlSoundOutput::leaveDeviceOpen() { impl_->leaveDevice = true; }

bool SdlSoundOutput::silent() const { return !impl_->opened(); }

std::string SdlSoundOutput::load(const std::string& asset, const std::string& path) {
    std::string bytes, sha256;
    if (std::string err = checkSoundFile(path, &bytes, &sha256); !err.empty()) return err;
    if (!impl_->opened() || impl_->sounds.count(asset)) return "";
    // Not decoded yet: decoded, a minute of sound is 10 MB, and most are not played on a run.
    // Nor kept: the files are read again as they are first played.
    impl_->sounds[asset] = Impl::Sound{path, std::move(sha256), oggBytesLengthMs(bytes)};
    return "";
}

std::shared_ptr<SoundChannel> SdlSoundOutput::play(const std::string& asset, int plays,
                                                   double volume) {
    if (!impl_->open) return nullptr;
    auto it = impl_->sounds.find(asset);
    if (it == impl_->sounds.end()) return nullptr;
    // A long sound streams, one at a time, at most as loud as it is; else it is decoded.
    if (it->second.lengthMs > kLongestDecodedMs && sanitizeVolume(volume) <= 1 && !mix->PlayingMusic())
        if (auto stream = impl_->playStream(it->second, plays, volume)) return stream;
    // Pick the channel ourselves so the gain is in place before the first sample mixes.
    int ch = 0;
    while (ch < kChannels && mix->Playing(ch)) ++ch;
    if (ch == kChannels) return nullptr;
    return playOn(ch, asset, plays, volume);
}

std::shared_ptr<SoundChannel> SdlSoundOutput::playReserved(const std::string& asset, int plays,
                                                           double volume) {
    if (!impl_->open) return nullptr;
    if (!impl_->sounds.count(asset)) return nullptr;
    mix->HaltChannel(kReserved);
    return playOn(kReserved, asset, plays, volume);
}

std::shared_ptr<SoundChannel> SdlSoundOutput::playOn(int ch, const std::string& asset, int plays,
                                                     double volume) {
    auto it = impl_->sounds.find(asset);
    Mix_Chunk* chunk = it == impl_->sounds.end() ? nullptr : impl_->decoded(it->second);
    if (!chunk) return nullptr;
    double v = sanitizeVolume(volume);
    channelStates[ch].gain.store(v);
    mix->Volume(ch, MIX_MAX_VOLUME);
    mix->RegisterEffect(ch, gainEffect, nullptr, nullptr);
    // Claimed before it starts: a very short chunk may finish before Mix_PlayChannel returns.
    uint64_t gen = channelStates[ch].generation.fetch_add(1) + 1;
    if (mix->PlayChannelTimed(ch, chunk, std::max(plays, 1) - 1, -1) < 0) {
        mix->UnregisterAllEffects(ch);
        return nullptr;
    }
    if (impl_->clock->paused) mix->Pause(ch);
    double lengthMs = double(chunk->alen) / impl_->bytesPerMs;
    return std::make_shared<SdlChannel>(impl_->clock, ch, gen, v, lengthMs);
}


void SdlSoundOutput::stopAll() {
    if (!impl_->open) return;
    mix->HaltChannel(-1);
    mix->HaltMusic();
}

void SdlSoundOutput::pauseAll(bool paused) {
    if (paused == impl_->clock->paused) return;
    impl_->clock->pause(paused);
    if (!impl_->open) return;
    paused ? mix->Pause(-1) : mix->Resume(-1);
    paused ? mix->PauseMusic() : mix->ResumeMusic();
}

}  // namespace engine
