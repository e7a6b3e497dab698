#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/sound/sdl_sound_output.h"

using engine::SdlSoundOutput;

namespace {

std::string fixture(const char* name) { return std::string(MOSSBURY_SOURCE_DIR) + "/tests/sdl/fixtures/" + name; }

template <class Pred>
bool waitFor(Pred p, int ms = 3000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (p()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return p();
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

TEST(SampleScaling, AmplifiesWithClippingNeverWrapping) {
    struct Case {
        double gain;
        int16_t in, out;
    } cases[] = {
        {0.5, 32767, 16384}, {0.5, -32768, -16384}, {0.5, 3, 2},
        {1, 32767, 32767},   {1, -32768, -32768},   {1, -5, -5},
        {2, 16000, 32000},   {2, 20000, 32767},     {2, -20000, -32768},
        {4, 8000, 32000},    {4, 16384, 32767},     {4, -16384, -32768},
        {4, 32767, 32767},   {4, -32768, -32768},   {0, 32767, 0},
    };
    for (const auto& c : cases) {
        int16_t s = c.in;
        engine::scaleSamples(&s, 1, c.gain);
        EXPECT_EQ(s, c.out) << c.in << " x " << c.gain;
    }
    float f[] = {0.5f, -0.3f, 0.1f};
    engine::scaleSamples(f, 3, 4);
    EXPECT_FLOAT_EQ(f[0], 1);
    EXPECT_FLOAT_EQ(f[1], -1);
    EXPECT_FLOAT_EQ(f[2], 0.4f);
}

class MixerOutput : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        out = std::make_unique<SdlSoundOutput>();
        if (out->silent()) GTEST_SKIP() << "SDL's dummy audio driver did not open";
        ASSERT_EQ(out->load("square", fixture("square.ogg")), "");
        ASSERT_EQ(out->load("blip", fixture("blip.ogg")), "");
    }
    std::unique_ptr<SdlSoundOutput> out;
};

TEST_F(MixerOutput, PlaysStopsAndTracksPositionThroughPauses) {
    auto ch = out->play("square", 1, 1);
    ASSERT_TRUE(ch);
    EXPECT_TRUE(ch->sounding());
    ASSERT_TRUE(waitFor([&] { return ch->positionMs() >= 50; }));

    out->pauseAll(true);
    double held = ch->positionMs();
    sleepMs(80);
    EXPECT_NEAR(ch->positionMs(), held, 2) << "paused playback holds its place";
    EXPECT_TRUE(ch->sounding());
    out->pauseAll(false);
    EXPECT_TRUE(waitFor([&] { return ch->positionMs() > held + 20; }));

    ch->stop();
    EXPECT_FALSE(ch->sounding());
    double at = ch->positionMs();
    sleepMs(30);
    EXPECT_EQ(ch->positionMs(), at);
}

TEST_F(MixerOutput, RepeatsCountPositionWithinTheCurrentPlay) {
    auto loop = out->play("blip", 9999, 1);  // 50 ms a play
    ASSERT_TRUE(loop);
    sleepMs(130);
    EXPECT_TRUE(loop->sounding());
    EXPECT_LT(loop->positionMs(), 50);
    auto once = out->play("blip", 1, 1);
    ASSERT_TRUE(waitFor([&] { return !once->sounding(); }));
    EXPECT_TRUE(loop->sounding());
}

TEST_F(MixerOutput, OldHandleDoesNotControlALaterPlaybackOnItsChannel) {
    auto first = out->play("blip", 1, 1);  // 50 ms
    ASSERT_TRUE(first);
    ASSERT_TRUE(waitFor([&] { return !first->sounding(); })) << "a one-shot runs out";
    auto second = out->play("square", 9999, 1);  // the lowest free channel: the same one
    ASSERT_TRUE(second);
    first->stop();
    first->setVolume(0);
    EXPECT_TRUE(second->sounding());
    EXPECT_FALSE(first->sounding());

    second->stop();
    auto third = out->play("square", 1, 1);
    second->stop();
    EXPECT_TRUE(third->sounding()) << "a stopped handle is retired too";
}

// A sound is read again as it is first played: only the bytes that were checked reach the
// decoder, so a file replaced since (even by a good sound) is not played.
TEST_F(MixerOutput, AFileChangedAfterItsCheckIsNotPlayed) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("mixer_reread_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* name : {"kept.ogg", "swapped.ogg"}) fs::copy_file(fixture("blip.ogg"), dir / name);
    ASSERT_EQ(out->load("kept", (dir / "kept.ogg").string()), "");
    ASSERT_EQ(out->load("swapped", (dir / "swapped.ogg").string()), "");
    fs::copy_file(fixture("square.ogg"), dir / "swapped.ogg", fs::copy_options::overwrite_existing);
    EXPECT_EQ(out->play("swapped", 1, 1), nullptr);
    EXPECT_NE(out->play("kept", 1, 1), nullptr);
    fs::remove_all(dir);
}

// ... and the reserved one beside them: free while they are all busy, one sound at a time.
TEST_F(MixerOutput, SixtyFourChannelsThenNoneUntilStopAll) {
    auto kept = out->playReserved("square", 9999, 0.01);
    ASSERT_TRUE(kept);
    std::vector<std::shared_ptr<engine::SoundChannel>> chans;
    for (int i = 0; i < SdlSoundOutput::kChannels; ++i) {
        chans.push_back(out->play("square", 9999, 0.01));
        ASSERT_TRUE(chans.back()) << "channel " << i;
    }
    EXPECT_EQ(out->play("blip", 1, 1), nullptr);
    EXPECT_TRUE(kept->sounding());
    auto next = out->playReserved("square", 9999, 0.01);
    ASSERT_TRUE(next) << "the reserved channel was taken";
    EXPECT_FALSE(kept->sounding()) << "its last sound goes on";
    chans.push_back(next);
    out->stopAll();
    for (auto& c : chans) EXPECT_FALSE(c->sounding());
    EXPECT_NE(out->play("blip", 1, 1), nullptr);
}

TEST_F(MixerOutput, BadFilesAndUnknownAssets) {
    std::string missing = fixture("missing.ogg");
    std::string err = out->load("x", missing);
    EXPECT_NE(err.find(missing), std::string::npos) << err;
    EXPECT_NE(err.find("not found"), std::string::npos) << err;

    std::string broken = fixture("broken.ogg");
    err = out->load("y", broken);
    EXPECT_NE(err.find(broken), std::string::npos) << err;
    EXPECT_NE(err.find("cannot decode"), std::string::npos) << err;

    EXPECT_EQ(out->play("y", 1, 1), nullptr);
    EXPECT_EQ(out->play("never-loaded", 1, 1), nullptr);
}

namespace {

std::mutex mixMutex;
std::vector<int16_t> mixed;

void capture(void*, Uint8* stream, int len) {
    std::lock_guard<std::mutex> lock(mixMutex);
    auto* s = reinterpret_cast<int16_t*>(stream);
    mixed.insert(mixed.end(), s, s + len / 2);
}

// Share of the audible samples that sit at the int16 limits, and the loudest one.
std::pair<double, int> loudness() {
    std::lock_guard<std::mutex> lock(mixMutex);
    int audible = 0, atLimit = 0, peak = 0;
    for (int16_t v : mixed) {
        int a = std::abs(int(v));
        peak = std::max(peak, a);
        if (a < 2000) continue;
        ++audible;
        if (a >= 32700) ++atLimit;
    }
    return {audible ? double(atLimit) / audible : 0, peak};
}

}  // namespace

TEST_F(MixerOutput, VolumeAboveOneAmplifiesAndClipsInTheMix) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    if (format != AUDIO_S16SYS) GTEST_SKIP() << "device mixes in another sample format";

    // The fixture is a square wave at half scale: four times that wraps to near zero
    // unless it is clipped.
    struct Case {
        double volume;
        double minAtLimit, maxAtLimit;
        int minPeak, maxPeak;
    } cases[] = {
        {4, 0.7, 1.0, 32700, 32768},
        {1, 0.0, 0.01, 12000, 26000},
        {0.5, 0.0, 0.0, 6000, 13000},
    };
    for (const auto& c : cases) {
        {
            std::lock_guard<std::mutex> lock(mixMutex);
            mixed.clear();
        }
        Mix_SetPostMix(capture, nullptr);
        auto ch = out->play("square", 1, c.volume);
        ASSERT_TRUE(ch);
        ASSERT_TRUE(waitFor([&] {
            std::lock_guard<std::mutex> lock(mixMutex);
            return mixed.size() > 44100;  // half a second of stereo
        }));
        ch->stop();
        Mix_SetPostMix(nullptr, nullptr);
        auto [atLimit, peak] = loudness();
        EXPECT_GE(atLimit, c.minAtLimit) << "volume " << c.volume;
        EXPECT_LE(atLimit, c.maxAtLimit) << "volume " << c.volume;
        EXPECT_GE(peak, c.minPeak) << "volume " << c.volume;
        EXPECT_LE(peak, c.maxPeak) << "volume " << c.volume;
    }
}

TEST_F(MixerOutput, SilencingRampsDownToNothingRatherThanCutting) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    if (format != AUDIO_S16SYS) GTEST_SKIP() << "device mixes in another sample format";
    auto ch = out->play("square", 9999, 1);
    ASSERT_TRUE(ch);
    sleepMs(60);
    {
        std::lock_guard<std::mutex> lock(mixMutex);
        mixed.clear();
    }
    Mix_SetPostMix(capture, nullptr);
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> lock(mixMutex);
        return mixed.size() > 4096;
    }));
    out->silenceAll();
    EXPECT_FALSE(ch->sounding());
    sleepMs(60);  // buffers of silence after it
    Mix_SetPostMix(nullptr, nullptr);
    std::lock_guard<std::mutex> lock(mixMutex);
    size_t last = mixed.size();
    while (last > 0 && mixed[last - 1] == 0) --last;
    ASSERT_GT(last, 4096u);
    ASSERT_LT(last, mixed.size()) << "silence follows";
    // The square wave sounds at half scale until the end's ramp: its last samples are quiet.
    int tail = 0;
    for (size_t i = last - 64; i < last; ++i) tail = std::max(tail, std::abs(int(mixed[i])));
    EXPECT_LT(tail, 1500) << "the last sound before silence is cut, not ramped";
    int body = 0;
    for (size_t i = 0; i < 1024; ++i) body = std::max(body, std::abs(int(mixed[i])));
    EXPECT_GT(body, 12000);
}

TEST_F(MixerOutput, AnOutputLeftOpenLetsTheNextPlayOnTheSameDevice) {
    out->leaveDeviceOpen();
    out.reset();
    out = std::make_unique<SdlSoundOutput>();
    ASSERT_FALSE(out->silent());
    ASSERT_EQ(out->load("square", fixture("square.ogg")), "");
    {
        std::lock_guard<std::mutex> lock(mixMutex);
        mixed.clear();
    }
    Mix_SetPostMix(capture, nullptr);
    auto ch = out->play("square", 1, 1);
    ASSERT_TRUE(ch);
    bool heard = waitFor([&] {
        std::lock_guard<std::mutex> lock(mixMutex);
        return std::count_if(mixed.begin(), mixed.end(), [](int16_t v) { return std::abs(int(v)) > 12000; }) > 2048;
    });
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_TRUE(heard) << "the device mixes the new output's sound";
}

// A long sound (a track) plays from its file as it sounds, one at a time; a second long one
// while it plays is decoded and sounds beside it.
TEST_F(MixerOutput, LongSoundsStreamOneAtATime) {
    const std::string tracks = std::string(MOSSBURY_SOURCE_DIR) + "/assets/sounds/";
    ASSERT_EQ(out->load("welcome", tracks + "WelcomeSound_Mossbury.ogg"), "");
    ASSERT_EQ(out->load("win", tracks + "WinSound_Mossbury.ogg"), "");
    auto track = out->play("welcome", 9999, 0.5);
    ASSERT_TRUE(track);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "streamed";
    EXPECT_TRUE(track->sounding());
    auto second = out->play("win", 1, 0.5);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->sounding());
    EXPECT_TRUE(track->sounding());
    out->pauseAll(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    out->pauseAll(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    ASSERT_TRUE(waitFor([&] { return track->positionMs() >= 50; }));
    track->stop();
    EXPECT_FALSE(track->sounding());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(second->sounding());
    auto again = out->play("welcome", 1, 0.5);
    ASSERT_TRUE(again);
    track->setVolume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64) << "an old handle does not control the new stream";
    out->stopAll();
    EXPECT_FALSE(again->sounding());
    EXPECT_FALSE(second->sounding());
}

