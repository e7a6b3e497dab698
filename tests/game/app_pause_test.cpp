// Pause over the still picture, resume, focus and the back key.
#include "engine/display/bitmap.h"
#include "game/Container_Mossbury.h"
#include "screens/PauseScreen_Mossbury.h"
#include "tests/game/app_fixture.h"

namespace {

using SC = SoundController_Mossbury;

// Each PauseTest begins inside level 1 with its music playing, then pauses by a direct call or by
// losing focus, and checks the pause layer, the static flags and what can be heard. A pause covers
// the running level with a picture of it and turns the volumes to 0 while the track plays on.
// Resuming removes the picture and restores the volumes as far as the sound flags allow. The last
// two tests start from the menu instead, where there is no level to pause.
class PauseTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        click("BtnPlay");
        click("btnStart");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on from the
        // wrong screen.
        ASSERT_EQ(root->shownScreen(), "level");
    }
    // Counts just the bitmaps directly under the pause screen. It is also used after resuming, so
    // the pause screen object must outlive its time on display.
    int snapshots() {
        int n = 0;
        for (int i = 0; i < root->pause()->numChildren(); ++i)
            if (dynamic_cast<engine::Bitmap*>(root->pause()->childAt(i))) ++n;
        return n;
    }
};

TEST_F(PauseTest, DeactivationPausesOnceOverOneStillPicture) {
    app.deactivate();  // the host's forward and the root's own listener: two pauses in a row
    ASSERT_TRUE(root->pauseShown());
    // The last child is drawn on top, so the pause layer must come after the level.
    EXPECT_EQ(root->childAt(root->numChildren() - 1), static_cast<engine::DisplayObject*>(root->pause()));
    EXPECT_EQ(snapshots(), 1);
    auto* picture = dynamic_cast<engine::Bitmap*>(root->pause()->childAt(0));
    ASSERT_NE(picture, nullptr) << "the picture lies under the buttons";
    EXPECT_EQ(picture->image->width, 800);
    EXPECT_EQ(picture->image->height, 480);
    EXPECT_TRUE(Mossbury::Paused);
    EXPECT_EQ(root->GameState, "pause");
    EXPECT_EQ(sc().musicVolume(), 0);
    EXPECT_EQ(sc().soundVolume(), 0);
    EXPECT_EQ(musicLoudness(SC::MUSIC_INGAME1), 0);
    EXPECT_TRUE(musicSounding(SC::MUSIC_INGAME1)) << "the music goes on, silent";
}

TEST_F(PauseTest, StillPictureHoldsTheLevelAsItWasWhenPaused) {
    engine::DisplayObject* spinner = find("spinner");
    ASSERT_NE(spinner, nullptr);
    // Moved with no tick before the pause, so the picture must be drawn from the level's state at
    // the call.
    spinner->x = 100;
    root->pauseGame();
    auto* picture = dynamic_cast<engine::Bitmap*>(root->pause()->childAt(0));
    ASSERT_NE(picture, nullptr);
    auto at = [&](int x) { return picture->image->at(x, 240); };
    const uint32_t wheel = at(100), ground = at(250);
    // If both points had the same colour, the comparisons below would pass without showing
    // anything.
    ASSERT_NE(wheel, ground);
    spinner->x = 250;
    ticks(5);
    EXPECT_EQ(at(100), wheel) << "the level moves on beneath its picture";
    EXPECT_EQ(at(250), ground);
    root->pauseGame();  // the second call of a double pause draws the level again
    // The spinner now stands at 250, so the wheel's colour appears there. The new picture replaces
    // the old one, as the count of one confirms.
    EXPECT_EQ(at(250), wheel);
    EXPECT_EQ(snapshots(), 1);
}

TEST_F(PauseTest, RegainingFocusStaysSilentUntilResumed) {
    app.deactivate();
    // Getting focus back must not lift the mute while the pause layer is up; that is left to
    // resuming.
    app.activate();
    EXPECT_EQ(musicLoudness(SC::MUSIC_INGAME1), 0);
    EXPECT_EQ(sc().soundVolume(), 0);
    back();  // resumes, with the click
    EXPECT_FALSE(root->pauseShown());
    EXPECT_FALSE(Mossbury::Paused);
    EXPECT_EQ(root->GameState, "play");
    EXPECT_EQ(root->shownScreen(), "level");
    // The product is 0.16, the loudness the other tests expect for music that is switched on.
    EXPECT_DOUBLE_EQ(musicLoudness(SC::MUSIC_INGAME1), 0.4 * 0.4);
    EXPECT_TRUE(sounding(SC::SOUND_CLICK));
    EXPECT_DOUBLE_EQ(loudness(SC::SOUND_CLICK), 1.0) << "the click starts at 0 and is raised";
    EXPECT_EQ(snapshots(), 0);
}

// The button goes by the Paused flag and not by whether the layer is shown: the same click is
// ignored while the flag is false and resumes once it is true.
TEST_F(PauseTest, PlayButtonResumesOnlyWhilePaused) {
    root->pauseGame();
    Mossbury::Paused = false;  // the level cleared it, as the back key does
    click("btnPlay");
    EXPECT_TRUE(root->pauseShown());
    Mossbury::Paused = true;
    click("btnPlay");
    EXPECT_FALSE(root->pauseShown());
}

// Resuming must take the volumes from the off flags, not simply raise them. The second round
// checks this again when the pause came from losing focus.
TEST_F(PauseTest, ResumingKeepsSwitchedOffSoundSilent) {
    Mossbury::musicOff = true;
    Mossbury::soundOff = true;
    root->pauseGame();
    root->unpauseGame();
    EXPECT_EQ(musicLoudness(SC::MUSIC_INGAME1), 0);
    EXPECT_EQ(loudness(SC::SOUND_CLICK), 0);
    app.deactivate();
    app.activate();
    root->unpauseGame();
    EXPECT_EQ(musicLoudness(SC::MUSIC_INGAME1), 0);
}

// While isLevelUp is set there is no pause layer, so regaining focus itself restores both volumes,
// and the back key leaves for the menu instead of resuming.
TEST_F(PauseTest, LevelUpOnlyMutesAndTheBackKeyLeaves) {
    Mossbury::isLevelUp = true;
    app.deactivate();
    EXPECT_FALSE(root->pauseShown());
    EXPECT_FALSE(Mossbury::Paused);
    EXPECT_EQ(musicLoudness(SC::MUSIC_INGAME1), 0);
    app.activate();
    EXPECT_DOUBLE_EQ(musicLoudness(SC::MUSIC_INGAME1), 0.16);
    EXPECT_EQ(sc().soundVolume(), 1);
    back();
    EXPECT_EQ(root->shownScreen(), "welcome");
    EXPECT_EQ(Mossbury::currentLevel, 1);
}

// Losing focus after closing must change nothing: no pause layer appears and the music volume
// stays at 0.6.
TEST_F(PauseTest, CloseThenLosingFocusEndsWithoutPausing) {
    root->goingToClose = true;
    root->closeGame();
    app.deactivate();
    EXPECT_TRUE(app.services().exited());
    EXPECT_FALSE(root->pauseShown());
    EXPECT_DOUBLE_EQ(sc().musicVolume(), 0.6) << "not even muted";
}

TEST_F(PauseTest, PauseCloseButtonEndsTheApp) {
    root->pauseGame();
    click("btnClose");
    EXPECT_TRUE(app.services().exited());
    // The button has to set this flag itself, unlike the test above, which sets it by hand.
    EXPECT_TRUE(root->goingToClose);
}

TEST_F(AppTest, LosingFocusOutsideALevelOnlyMutes) {
    start();
    app.deactivate();
    EXPECT_FALSE(root->pauseShown());
    EXPECT_EQ(root->GameState, "menu");
    EXPECT_EQ(musicLoudness(SC::MUSIC_WELCOME), 0);
    app.activate();
    EXPECT_DOUBLE_EQ(musicLoudness(SC::MUSIC_WELCOME), 0.16);
}

TEST_F(AppTest, BackKeyWaitsForTheHostToPlay) {
    start();
    // The root is on its menu, where the back key would bring up the exit question, but the host's
    // state blocks it.
    host->GameState = "menu";
    back();
    EXPECT_EQ(root->exitQuestion(), nullptr);
}

}  // namespace
