// The sound controller's rules over a recording output.
#include "engine/app/headless_app.h"
#include "tests/game/app_fixture.h"

namespace {

using SC = SoundController_Mossbury;

class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override { controller = std::make_unique<SC>(testAssetRoot() + "/assets/sounds"); }
    // Counts the starts recorded so far, not what sounds now, so a sound that was stopped still
    // counts. That tells a restart from a sound that simply went on.
    int startsOf(const std::string& asset) {
        int n = 0;
        for (const auto& s : app.sound().starts()) n += s.asset == asset;
        return n;
    }
    engine::HeadlessApp app;  // installs the recording output the controller plays into
    // Declared after app so that it is destroyed first, while the output it plays into still
    // exists.
    std::unique_ptr<SC> controller;
};

TEST_F(SoundControllerTest, PreparesEveryAssetWithItsFactorAndLoop) {
    EXPECT_TRUE(controller->loadErrors().empty()) << controller->loadErrors();
    EXPECT_DOUBLE_EQ(controller->music(SC::MUSIC_YOUWIN)->customVolumeMax, 0.5);
    EXPECT_TRUE(controller->music(SC::MUSIC_GAMEOVER)->isLooping);
    EXPECT_DOUBLE_EQ(controller->sound(SC::SOUND_MILK)->customVolumeMax, 4);
    EXPECT_TRUE(controller->sound(SC::SOUND_SOB)->isLooping);
    EXPECT_FALSE(controller->sound(SC::SOUND_CLICK)->isLooping);
    EXPECT_EQ(controller->sound(SC::SOUND_CARROT)->asset(), "CarrotSound_Mossbury");
    EXPECT_EQ(controller->sound(SC::SOUND_APPLE)->asset(), "AppleSound_Mossbury");
    // A number outside the table, at either end, gives null, so a caller with an unchecked number
    // must test the result.
    EXPECT_EQ(controller->sound(65), nullptr);
    EXPECT_EQ(controller->music(-1), nullptr);
}

TEST_F(SoundControllerTest, OneShotRestartsAndLoopGoesOn) {
    controller->playSound(SC::SOUND_CLICK);
    // Let the click get under way: without these ticks its position would be 0 whether or not it
    // was restarted.
    app.tick(3);
    controller->playSound(SC::SOUND_CLICK);
    EXPECT_EQ(startsOf("ClickSound_Mossbury"), 2);
    EXPECT_EQ(controller->sound(SC::SOUND_CLICK)->channel()->positionMs(), 0) << "from its beginning";
    controller->playSound(SC::SOUND_LAUGH);
    controller->playSound(SC::SOUND_LAUGH);
    controller->playSound(SC::SOUND_LAUGH);
    EXPECT_EQ(startsOf("LaughSound_Mossbury"), 1);
    // A loop is one start with a large play count, so the last recorded start is still the laugh's
    // single one after three calls.
    EXPECT_EQ(app.sound().starts().back().plays, 9999);
    controller->stopSound(SC::SOUND_LAUGH);
    EXPECT_FALSE(controller->sound(SC::SOUND_LAUGH)->sounding());
    controller->stopSound(SC::SOUND_TYPE);  // never started: harmless
    // Stopping leaves the index alone: it keeps the last sound played, even after a stop for
    // another number.
    EXPECT_EQ(controller->currentSoundIndex, SC::SOUND_LAUGH);
}

TEST_F(SoundControllerTest, MutingAndRaisingEffects) {
    controller->playSound(SC::SOUND_MILK);
    // The channel gets the set volume times the sound's own factor: 0.6 at the start, times 4, is
    // 2.4.
    EXPECT_DOUBLE_EQ(controller->sound(SC::SOUND_MILK)->channel()->volume(), 0.6 * 4);
    controller->setSoundVolume(0);
    EXPECT_EQ(controller->sound(SC::SOUND_MILK)->channel()->volume(), 0);
    controller->playSound(SC::SOUND_CLICK);  // started while muted: silent where it is
    EXPECT_EQ(controller->sound(SC::SOUND_CLICK)->channel()->volume(), 0);
    // The setter takes percent and reaches channels already playing: 100 becomes 1, giving 1 * 4
    // for the milk and 1 * 1 for the click.
    controller->setSoundVolume(100);
    EXPECT_DOUBLE_EQ(controller->sound(SC::SOUND_MILK)->channel()->volume(), 4);
    EXPECT_DOUBLE_EQ(controller->sound(SC::SOUND_CLICK)->channel()->volume(), 1);
    controller->setSoundVolume(-5);
    EXPECT_EQ(controller->soundVolume(), 0);
    controller->setSoundVolume(250);  // effects have no upper bound
    EXPECT_DOUBLE_EQ(controller->soundVolume(), 2.5);
}

TEST_F(SoundControllerTest, MusicVolumeLeavesTheTrackRunning) {
    controller->playMusic(SC::MUSIC_WELCOME);
    EXPECT_DOUBLE_EQ(controller->music(SC::MUSIC_WELCOME)->channel()->volume(), 0.6 * 0.4);
    controller->setMusicVolume(0);
    // The track's position must move on while it is silent; a controller that stopped it at volume
    // 0 would need a second start to bring it back.
    app.tick(12);
    controller->setMusicVolume(40);
    EXPECT_EQ(startsOf("WelcomeSound_Mossbury"), 1) << "brought back, not restarted";
    EXPECT_DOUBLE_EQ(controller->music(SC::MUSIC_WELCOME)->channel()->volume(), 0.16);
    EXPECT_GT(controller->music(SC::MUSIC_WELCOME)->channel()->positionMs(), 0);
    // Music is capped, so 150 percent gives 1, where effects let 250 through as 2.5.
    controller->setMusicVolume(150);
    EXPECT_DOUBLE_EQ(controller->musicVolume(), 1);
}

TEST_F(SoundControllerTest, PlayMusicOnTheCurrentTrack) {
    controller->playMusic(SC::MUSIC_WELCOME);
    controller->playMusic(SC::MUSIC_WELCOME);
    EXPECT_EQ(startsOf("WelcomeSound_Mossbury"), 1) << "sounding: not restarted";
    controller->stopMusic(SC::MUSIC_GAMEOVER);  // the number is not consulted
    EXPECT_FALSE(controller->music(SC::MUSIC_WELCOME)->sounding());
    EXPECT_EQ(controller->currentMusicIndex, SC::MUSIC_WELCOME);
    // The index still names this track although it was stopped, so being current is not enough to
    // skip the start: it must also be sounding.
    controller->playMusic(SC::MUSIC_WELCOME);
    EXPECT_EQ(startsOf("WelcomeSound_Mossbury"), 2) << "stopped: started again";
    controller->playMusic(SC::MUSIC_YOUWIN);
    EXPECT_FALSE(controller->music(SC::MUSIC_WELCOME)->sounding());
    EXPECT_DOUBLE_EQ(controller->music(SC::MUSIC_YOUWIN)->channel()->volume(), 0.6 * 0.5);
    EXPECT_EQ(controller->currentMusicIndex, SC::MUSIC_YOUWIN);
}

TEST_F(SoundControllerTest, NoChannelMeansSilentAndNotSounding) {
    // With no channel to be had, a start leaves the entry's channel null, so channel() needs a
    // check before use.
    app.sound().setChannelLimit(0);
    controller->playSound(SC::SOUND_DROP);
    controller->playMusic(SC::MUSIC_INGAME2);
    EXPECT_EQ(controller->sound(SC::SOUND_DROP)->channel(), nullptr);
    EXPECT_FALSE(controller->music(SC::MUSIC_INGAME2)->sounding());
    app.sound().setChannelLimit(64);
    controller->playMusic(SC::MUSIC_INGAME2);
    EXPECT_TRUE(controller->music(SC::MUSIC_INGAME2)->sounding()) << "asked again, it starts";
}

TEST(SoundControllerLoading, AMissingFolderIsOneMessageAndSilence) {
    engine::HeadlessApp app;
    SC controller("/nonexistent/sounds");
    EXPECT_NE(controller.loadErrors().find("/nonexistent/sounds/WelcomeSound_Mossbury.ogg"), std::string::npos)
        << controller.loadErrors();
    // The first missing file is named and the others are counted: 1 + 71 makes 72 assets, so
    // adding or removing one changes this number.
    EXPECT_NE(controller.loadErrors().find("71 more"), std::string::npos) << controller.loadErrors();
    controller.playMusic(SC::MUSIC_WELCOME);
    EXPECT_FALSE(controller.music(SC::MUSIC_WELCOME)->sounding());
}

}  // namespace
