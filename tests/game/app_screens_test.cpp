// The screens' own behaviour: toggles, the exit question, the laugh, the result screens.
#include "engine/display/text.h"
#include "screens/ExitScreen_Mossbury.h"
#include "screens/Welcome_Mossbury.h"
#include "tests/game/app_fixture.h"

namespace {

using SC = SoundController_Mossbury;

// These tests press controls by their dotted paths and read the results from static flags, clip
// frames, shown text, loudness and the host's counters. The sound flags outlive the screens: each
// new screen sets its toggles from them, and the sound controller follows them. Timed behaviour is
// checked by counting ticks, so the tick numbers depend on one another. Values that decide what
// start-up shows are set before start(), while scores are set after it because the menu clears
// them.
TEST_F(AppTest, TogglesKeepTheirStateAcrossScreens) {
    start();
    click("soundBn.s1");
    EXPECT_TRUE(Mossbury::musicOff);
    EXPECT_EQ(clip("soundBn")->currentFrame(), 2);
    click("BtnPlay");
    EXPECT_EQ(clip("soundBn")->currentFrame(), 2) << "the tutorial's toggle shows off";
    EXPECT_TRUE(musicSounding(SC::MUSIC_INGAME1)) << "the level music starts";
    EXPECT_EQ(musicLoudness(SC::MUSIC_INGAME1), 0) << "but stays silent";
    click("soundBnEffects.s3");
    EXPECT_TRUE(Mossbury::soundOff);
    click("btnStart");
    EXPECT_EQ(loudness(SC::SOUND_CLICK), 0);
    back();  // back on the menu: a new menu, its toggles made from the flags
    EXPECT_EQ(clip("soundBn")->currentFrame(), 2);
    EXPECT_EQ(clip("soundBnEffects")->currentFrame(), 2);
    click("soundBn.s2");
    EXPECT_FALSE(Mossbury::musicOff);
    EXPECT_EQ(clip("soundBn")->currentFrame(), 1) << "switching on stays on";
    EXPECT_DOUBLE_EQ(musicLoudness(SC::MUSIC_WELCOME), 0.16);
    click("soundBnEffects.s4");
    EXPECT_FALSE(Mossbury::soundOff);
    EXPECT_EQ(sc().soundVolume(), 1);
}

TEST_F(AppTest, AnUncompletedPressOnAToggleChangesNothing) {
    start();
    press("soundBn.s1");
    // The release lands away from the toggle, so the press is not completed and neither flag nor
    // frame may change.
    app.stage().pointerUp(780, 20);
    EXPECT_FALSE(Mossbury::musicOff);
    EXPECT_EQ(clip("soundBn")->currentFrame(), 1);
    click("soundBnEffects.s1");  // the effects toggle's own s1 does nothing
    EXPECT_FALSE(Mossbury::soundOff);
}

TEST_F(AppTest, ExitQuestionAnswersOnlyOnceThePanelHasArrived) {
    start();
    back();
    back();  // a second press while it is up does nothing
    int exits = 0;
    // Counted by type among all children, because exitQuestion() returns one pointer and would not
    // reveal a second question underneath.
    for (int i = 0; i < root->numChildren(); ++i)
        exits += dynamic_cast<ExitScreen_Mossbury*>(root->childAt(i)) != nullptr;
    EXPECT_EQ(exits, 1);
    ASSERT_NE(root->exitQuestion(), nullptr);
    EXPECT_EQ(root->childAt(root->numChildren() - 1), static_cast<engine::DisplayObject*>(root->exitQuestion()));
    // The panel starts above the stage at y -240 and the patch fully transparent. Both are
    // compared again after 16 ticks, when they must be at 265 and 0.9.
    EXPECT_EQ(find("exitpopup")->y, -240);
    EXPECT_EQ(find("blackPatch")->alpha, 0);
    ticks(12);  // half a second: still sliding in
    // Both buttons can already be found, but must not answer while the panel moves, not even with
    // the click sound.
    click("btnYes");
    click("btnNo");
    EXPECT_FALSE(app.services().exited());
    EXPECT_NE(root->exitQuestion(), nullptr);
    EXPECT_FALSE(sounding(SC::SOUND_CLICK));
    click("BtnPlay");  // the patch takes presses meant for the menu
    EXPECT_EQ(root->shownScreen(), "welcome");
    // With the 12 ticks before, this makes 16, or two thirds of a second at 24 ticks per second.
    ticks(4);
    EXPECT_TRUE(root->exitQuestion()->canClick);
    EXPECT_DOUBLE_EQ(find("exitpopup")->y, 265);
    EXPECT_DOUBLE_EQ(find("blackPatch")->alpha, 0.9);
    click("btnNo");
    EXPECT_EQ(root->exitQuestion(), nullptr);
    EXPECT_TRUE(sounding(SC::SOUND_CLICK));
    // Answering no also makes the host show its popup, once.
    EXPECT_EQ(host->popups, 1);
    back();  // a new question
    // The new question slides in from the start again, so it needs its own 16 ticks before it
    // answers.
    ticks(16);
    click("btnYes");
    EXPECT_TRUE(app.services().exited());
}

TEST_F(AppTest, TheBabyLaughsFromTick7ToFrame96) {
    start();
    ticks(6);
    EXPECT_FALSE(sounding(SC::SOUND_LAUGH));
    ticks(1);
    EXPECT_TRUE(sounding(SC::SOUND_LAUGH));
    auto* baby = clip("animBaby");
    while (baby->currentFrame() < 95) ticks(1);
    EXPECT_TRUE(sounding(SC::SOUND_LAUGH));
    ticks(1);
    EXPECT_FALSE(sounding(SC::SOUND_LAUGH));
    while (baby->currentFrame() != 2) ticks(1);  // 102 goes back to 2 and plays on, silently
    // One pass from frame 2 to 102 takes 100 ticks, so 120 ticks go through the whole loop once
    // more, including the place where the laugh first began.
    ticks(120);
    EXPECT_TRUE(baby->isPlaying());
    EXPECT_FALSE(sounding(SC::SOUND_LAUGH));
}

TEST_F(AppTest, LeavingTheMenuStopsTheLaughAtOnce) {
    start();
    ticks(10);
    ASSERT_TRUE(sounding(SC::SOUND_LAUGH));
    click("BtnInstruction");
    EXPECT_FALSE(sounding(SC::SOUND_LAUGH));
    EXPECT_TRUE(sounding(SC::SOUND_CLICK));
    int laughs = 0;
    // The log of starts shows that the laugh was not started a second time, which a check of the
    // present sound alone would miss.
    for (const auto& s : app.sound().starts()) laughs += s.asset == "LaughSound_Mossbury";
    EXPECT_EQ(laughs, 1);
}

// The ratings are those of levels 1 to 4; frame and star are what the win screen makes of them.
struct RatingCase {
    int ratings[4];
    int frame;
    double star;
};

void PrintTo(const RatingCase& c, std::ostream* os) {
    *os << c.ratings[0] << "," << c.ratings[1] << "," << c.ratings[2] << "," << c.ratings[3] << " -> frame " << c.frame;
}

class WinRating : public AppTest, public ::testing::WithParamInterface<RatingCase> {};

// Ratings 1, 1, 1, 2 average 1.25 and give 2; 2, 3, 3, 3 average 2.75 and give 3. A whole average
// stays as it is, so four ones give 1.
TEST_P(WinRating, AverageRoundedUp) {
    const RatingCase& c = GetParam();
    Mossbury::currentLevel = 4;
    start();
    click("BtnPlay");
    click("btnStart");
    // What the four levels leave behind when their pop-ups open (the menu zeroed them).
    for (int i = 0; i < 4; ++i) {
        Mossbury::starCount += c.ratings[i];
        // The totals add up to 1000.75 * 10 = 10007.5, shown as 10007. Cutting each total first
        // would give 10006, so the fraction must be dropped after adding.
        Mossbury::totalScore(i + 1) = 1000.75 * (i + 1);
    }
    root->endLevel(1);
    ASSERT_EQ(root->shownScreen(), "win");
    EXPECT_EQ(clip("mySmiley")->currentFrame(), c.frame);
    EXPECT_EQ(Mossbury::star, c.star);
    auto* score = dynamic_cast<engine::Text*>(find("finalScore"));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->text(), "10007") << "the sum of the totals, fraction cut off";
}

INSTANTIATE_TEST_SUITE_P(App, WinRating,
                         ::testing::Values(RatingCase{{1, 1, 1, 2}, 2, 2}, RatingCase{{1, 1, 1, 1}, 1, 1},
                                           RatingCase{{3, 3, 3, 3}, 3, 3}, RatingCase{{2, 3, 3, 3}, 3, 3},
                                           RatingCase{{2, 2, 2, 2}, 2, 2}));

TEST_F(AppTest, LoseScreenShowsTheLostPictureAndTheTotalsSoFar) {
    Mossbury::currentLevel = 2;
    start();
    click("BtnPlay");
    click("btnStart");
    // Written once the level runs, since the menu would clear it. The screen adds both totals:
    // 1300 + 400 = 1700.
    Mossbury::totalScore1 = 1300;  // level 1 won with its bonus
    Mossbury::totalScore2 = 400;   // level 2 lost: its score alone
    root->endLevel(0);
    ASSERT_EQ(root->shownScreen(), "lose");
    // Frames 1 to 3 show the win ratings, and frame 4 is the picture for a lost game.
    EXPECT_EQ(clip("mySmiley")->currentFrame(), 4);
    EXPECT_EQ(dynamic_cast<engine::Text*>(find("finalScore"))->text(), "1700");
    EXPECT_EQ(Mossbury::currentLevel, 1);
    EXPECT_FALSE(find("BtnMoreGame")->visible);
    EXPECT_FALSE(find("imgLinks")->visible);
    ticks(120);
    EXPECT_EQ(host->backBtnAsks, 2) << "the host is asked every 60 ticks";
    click("BtnPlayAgain");
    EXPECT_EQ(sc().currentMusicIndex, SC::MUSIC_WELCOME);
    // Going back to the menu must also stop the old track, not just start the new one over it.
    EXPECT_FALSE(musicSounding(SC::MUSIC_GAMEOVER));
    EXPECT_TRUE(sounding(SC::SOUND_CLICK));
}

TEST_F(AppTest, LinkControlsStayHiddenWhileLinksAreOff) {
    start();
    EXPECT_FALSE(find("BtnMoreGame")->visible);
    click("BtnCredit");
    EXPECT_FALSE(find("btnUrl")->visible);
    EXPECT_FALSE(find("btnUrl1")->visible);
    // This control is clicked as well, to show that with links off a click opens no page.
    click("ourURL");
    EXPECT_TRUE(app.services().openedUrls.empty());
    click("BtnBack");
    click("BtnPlay");
    EXPECT_FALSE(find("circleLogo")->visible);
}

TEST_F(AppTest, LinkControlsOpenTheirPagesOnceShown) {
    // Set before start() so that the menu made there already shows its link button.
    Mossbury::isOutGoingLinks = true;  // a build with links on
    start();
    ticks(1);  // the more-games button rests on its frame 2, where it listens
    click("BtnMoreGame");
    EXPECT_TRUE(sounding(SC::SOUND_CLICK));
    click("BtnPlay");
    click("circleLogo.btnLogo");
    ASSERT_EQ(app.services().openedUrls.size(), 2u);
    // No portal is chosen in this test, so these two pages show that start-up selected GP: its
    // more-games page is GPMore and its main site is MRWLogo.
    EXPECT_EQ(app.services().openedUrls[0], "https://example.org/mossbury/store/android/maker") << "GPMore";
    EXPECT_EQ(app.services().openedUrls[1], "https://example.org/mossbury/family/") << "MRWLogo";
}

TEST_F(AppTest, ResultLinkRowOpensEachButtonsGame) {
    Mossbury::isOutGoingLinks = true;
    start();
    click("BtnPlay");
    click("btnStart");
    root->endLevel(0);
    ASSERT_EQ(root->shownScreen(), "lose");
    ASSERT_TRUE(find("imgLinks")->visible);
    click("imgLinks.gameLink1");
    click("imgLinks.gameLink2");
    click("imgLinks.zippakid");  // acts on the press
    root->setPortal("APPS");  // the second game has no page on that store
    click("imgLinks.gameLink2");
    // One entry per click, in order: two game pages, then the more-games page. The last click
    // repeats gameLink2 under APPS and falls back to that store's more-games page, so the portal
    // is read at the click and not when the row is made.
    EXPECT_EQ(app.services().openedUrls,
              (std::vector<std::string>{"https://example.org/mossbury/store/android/game002",
                                        "https://example.org/mossbury/store/android/game003",
                                        "https://example.org/mossbury/store/android/maker",
                                        "https://example.org/mossbury/store/ios/maker"}));
}

}  // namespace
