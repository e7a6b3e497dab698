/*
 * Drives a RecordingSoundOutput through loading, starting, timing and stopping sounds, and checks
 * what it reports. The Loaded fixture puts one Ogg file on disk, loads it under three asset names
 * and sets two lengths before a test body runs. Tests then start sounds, move time with advanceMs
 * and compare the channel handles with the output's own lists: sounding() for what plays now,
 * starts() for what was begun. The last test skips the fixture, since it needs files that fail to
 * load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/sound/recording_sound_output.h"

namespace fs = std::filesystem;
using engine::RecordingSoundOutput;

namespace {

// Each test runs in its own process under ctest -j: a folder each, so no test reads a file
// another is rewriting.
fs::path testDir() {
    // The process id keeps the folders of parallel test processes apart; within one process each
    // call gives the same path.
    return fs::path(testing::TempDir()) / ("mossbury_sound_test_" + std::to_string(::getpid()));
}

// A file of the given bytes in the test folder.
std::string writeFile(const std::string& name, const std::string& bytes) {
    fs::path dir = testDir();
    fs::create_directories(dir);
    fs::path p = dir / name;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the path is returned. Binary mode keeps them unchanged on platforms that translate line
    // ends.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
}

struct Loaded : testing::Test {
    void SetUp() override {
        std::ifstream in(std::string(MOSSBURY_SOURCE_DIR) + "/tests/sdl/fixtures/blip.ogg", std::ios::binary);
        std::string ogg = writeFile("ok.ogg", std::string(std::istreambuf_iterator<char>(in), {}));
        // All three names share one file, as only the names and the lengths set below matter here.
        // A failed assertion in SetUp keeps the test body from running.
        for (const char* a : {"click", "cry", "music"}) ASSERT_EQ(out.load(a, ogg), "");
        // Fixed lengths make the timing sums in the tests independent of how long the fixture file
        // really is.
        out.setLength("click", 100);
        out.setLength("cry", 400);
    }
    RecordingSoundOutput out;
};

}  // namespace

TEST_F(Loaded, LoudnessIsKeptAsGivenAboveOneAndFloorsAtZero) {
    auto ch = out.play("cry", 9999, 4);
    ASSERT_TRUE(ch);
    EXPECT_DOUBLE_EQ(ch->volume(), 4);
    ch->setVolume(0.16);
    ASSERT_EQ(out.sounding().size(), 1u);
    EXPECT_EQ(out.sounding()[0].asset, "cry");
    EXPECT_DOUBLE_EQ(out.sounding()[0].volume, 0.16);
    ch->setVolume(-1);
    EXPECT_DOUBLE_EQ(ch->volume(), 0);
    EXPECT_TRUE(ch->sounding()) << "a muted channel still plays on, silently";
    // The start record keeps the volume given to play, 4, although the channel has since been set
    // to 0.16 and then 0.
    ASSERT_EQ(out.starts().size(), 1u);
    EXPECT_EQ(out.starts()[0].plays, 9999);
    EXPECT_DOUBLE_EQ(out.starts()[0].volume, 4);
}

TEST_F(Loaded, OneShotRunsOutAfterItsLengthAndRepeatsForItsPlays) {
    auto once = out.play("click", 1, 1);
    auto thrice = out.play("click", 3, 1);
    out.advanceMs(99);
    EXPECT_TRUE(once->sounding());
    EXPECT_NEAR(once->positionMs(), 99, 1e-9);
    out.advanceMs(1);
    EXPECT_FALSE(once->sounding());
    EXPECT_TRUE(thrice->sounding());
    out.advanceMs(50);
    EXPECT_NEAR(thrice->positionMs(), 50, 1e-9) << "position counts within the current play";
    // 50 + 149 puts the clock 199 ms past the first play's end, 299 in all; three plays of 100 ms
    // end at 300, so one more millisecond finishes them.
    out.advanceMs(149);
    EXPECT_TRUE(thrice->sounding());
    out.advanceMs(1);
    EXPECT_FALSE(thrice->sounding());
    EXPECT_TRUE(out.sounding().empty());
}

TEST_F(Loaded, PausedOutputHoldsPositions) {
    auto ch = out.play("click", 1, 1);
    out.pauseAll(true);
    out.advanceMs(500);
    EXPECT_TRUE(ch->sounding());
    EXPECT_EQ(ch->positionMs(), 0);
    out.pauseAll(false);
    // The 500 ms spent paused count for nothing, so the click still needs its whole 100 ms to run
    // out.
    out.advanceMs(100);
    EXPECT_FALSE(ch->sounding());
}

TEST_F(Loaded, StopAndStopAllSilenceEvenWhenHandlesWereDropped) {
    auto kept = out.play("cry", 9999, 1);
    out.play("music", 9999, 0.16);  // handle dropped: it plays on
    out.advanceMs(10);
    EXPECT_EQ(out.sounding().size(), 2u);
    kept->stop();
    EXPECT_FALSE(kept->sounding());
    EXPECT_EQ(out.sounding().size(), 1u);
    // A fresh start gives stopAll both a held channel and the music, whose handle is gone, to
    // silence.
    auto again = out.play("cry", 9999, 1);
    out.stopAll();
    EXPECT_FALSE(again->sounding());
    EXPECT_TRUE(out.sounding().empty());
    kept->stop();  // stopping twice is harmless
}

TEST_F(Loaded, ChannelLimitRefusesStartsUntilOneIsFree) {
    out.setChannelLimit(2);
    auto a = out.play("click", 1, 1);
    auto b = out.play("cry", 1, 1);
    EXPECT_TRUE(a && b);
    EXPECT_EQ(out.play("music", 1, 1), nullptr);
    EXPECT_EQ(out.starts().size(), 2u) << "a refused start sounds nothing";
    // Only the click's 100 ms are over; the cry lasts 400 and still holds its channel, so exactly
    // one of the two is free.
    out.advanceMs(100);  // the click runs out
    EXPECT_NE(out.play("music", 1, 1), nullptr);
}

// The reserved channel is free however busy the others are, takes none of theirs, and a
// start there ends the one before.
TEST_F(Loaded, TheReservedChannelStandsApartFromTheLimit) {
    out.setChannelLimit(1);
    auto kept = out.playReserved("cry", 1, 1);
    auto click = out.play("click", 1, 1);
    ASSERT_TRUE(kept && click) << "the reserved channel took the only shared one";
    EXPECT_EQ(out.play("music", 1, 1), nullptr);
    auto next = out.playReserved("music", 1, 1);
    ASSERT_TRUE(next) << "the reserved channel was refused while the shared ones were busy";
    EXPECT_FALSE(kept->sounding()) << "two sounds on the reserved channel";
    EXPECT_TRUE(click->sounding());
    // The click and the music remain; the cry ended when the music took the reserved channel.
    EXPECT_EQ(out.sounding().size(), 2u);
}

TEST_F(Loaded, UnknownAssetGetsNoChannel) {
    EXPECT_EQ(out.play("nothing", 1, 1), nullptr);
    EXPECT_FALSE(out.loaded("nothing"));
    EXPECT_TRUE(out.loaded("click"));
}

TEST(SoundLoad, BadFilesGiveAnErrorNamingTheFileAndTheFault) {
    fs::path dir = testDir();
    // A directory with a sound file's name: the path exists but cannot be read as a file.
    fs::create_directories(dir / "folder.ogg");
    struct Case {
        std::string path, expect;
    } cases[] = {
        {(dir / "missing.ogg").string(), "not found"},
        {writeFile("empty.ogg", ""), "empty"},
        {writeFile("wave.ogg", "RIFF\x24\0\0\0WAVEfmt "), "not an Ogg/Vorbis"},
        {writeFile("short.ogg", "Og"), "not an Ogg/Vorbis"},
        {writeFile("junk.ogg", std::string("OggS\0\2", 6) + "and then no Ogg page at all"), "cannot decode sound file: not a Vorbis stream"},
        {(dir / "folder.ogg").string(), "folder"},
    };
    for (const auto& c : cases) {
        // A new output for each case, so no earlier load can affect what loaded("x") answers.
        RecordingSoundOutput out;
        std::string err = out.load("x", c.path);
        EXPECT_NE(err.find(c.path), std::string::npos) << err;
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        EXPECT_FALSE(out.loaded("x")) << c.path;
    }
}
