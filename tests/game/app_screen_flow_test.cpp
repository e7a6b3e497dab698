// The screen flow: from each screen, each control or event, to the next screen.
#include <sstream>
#include <vector>

#include "engine/app/headless_services.h"
#include "engine/display/container.h"
#include "game/Container_Mossbury.h"
#include "game/Step_Mossbury.h"
#include "screens/ExitScreen_Mossbury.h"
#include "screens/PauseScreen_Mossbury.h"
#include "tests/game/app_fixture.h"

namespace {

using SC = SoundController_Mossbury;

// Each table row is a short script that run() turns into clicks, back keys and direct calls on the
// root, followed by checks of the screen, game state, level, music and overlay it ends on. The
// scripts begin after start(), so the menu is the starting point of every row. The tests after the
// table cover what a final screen does not show: scores set back to zero, the app ending, and a
// dropped level whose clips must stop.
struct FlowCase {
    const char* name;
    const char* steps;  // "click X", "back", "won", "lost", "level N" (jump), "pause"
    const char* screen;
    const char* gameState;
    int currentLevel;
    int music;          // the current track, and it must sound
    // Rows without a layer on top leave this out; the others say "pause" or "exit".
    const char* overlay = "";
};

// Winning moves one level on until level 4, where it leads to the win screen and sets the level
// back to 1. Losing, or leaving with the back key, also returns to level 1: "level 3; click
// BtnPlay; back" ends with 1. The game state stays "play" on the instruction, credit and result
// screens and is "menu" only on the menu.
const FlowCase kFlow[] = {
    {"start-up shows the menu", "", "welcome", "menu", 1, SC::MUSIC_WELCOME},
    {"play opens level 1's page", "click BtnPlay", "tutorial", "play", 1, SC::MUSIC_INGAME1},
    {"instruction", "click BtnInstruction", "instruction", "play", 1, SC::MUSIC_WELCOME},
    {"credit", "click BtnCredit", "credit", "play", 1, SC::MUSIC_WELCOME},
    {"instruction back button", "click BtnInstruction; click BtnBack", "welcome", "menu", 1, SC::MUSIC_WELCOME},
    {"credit back key", "click BtnCredit; back", "welcome", "menu", 1, SC::MUSIC_WELCOME},
    {"back key on the menu asks", "back", "welcome", "menu", 1, SC::MUSIC_WELCOME, "exit"},
    {"start plays the level", "click BtnPlay; click btnStart", "level", "play", 1, SC::MUSIC_INGAME1},
    {"won level 1 leads to page 2", "click BtnPlay; click btnStart; won", "tutorial", "play", 2, SC::MUSIC_INGAME2},
    {"won level 3 leads to page 4", "level 3; click BtnPlay; click btnStart; won", "tutorial", "play", 4,
     SC::MUSIC_INGAME4},
    {"won level 4 wins", "level 4; click BtnPlay; click btnStart; won", "win", "play", 1, SC::MUSIC_YOUWIN},
    {"lost level goes to lose", "level 2; click BtnPlay; click btnStart; lost", "lose", "play", 1,
     SC::MUSIC_GAMEOVER},
    {"pause lies over the level", "click BtnPlay; click btnStart; pause", "level", "pause", 1,
     SC::MUSIC_INGAME1, "pause"},
    {"pause play button resumes", "click BtnPlay; click btnStart; pause; click btnPlay", "level", "play", 1,
     SC::MUSIC_INGAME1},
    {"back key on a page leaves for the menu", "level 3; click BtnPlay; back", "welcome", "menu", 1,
     SC::MUSIC_WELCOME},
    {"back key in a level", "level 2; click BtnPlay; click btnStart; back", "welcome", "menu", 1,
     SC::MUSIC_WELCOME},
    {"back key on the win screen", "level 4; click BtnPlay; click btnStart; won; back", "welcome", "menu", 1,
     SC::MUSIC_WELCOME},
    {"play again from the win screen", "level 4; click BtnPlay; click btnStart; won; click BtnPlayAgain",
     "welcome", "menu", 1, SC::MUSIC_WELCOME},
    {"play again from the lose screen", "click BtnPlay; click btnStart; lost; click BtnPlayAgain", "welcome",
     "menu", 1, SC::MUSIC_WELCOME},
};

// The test library finds this by argument type, so it must stay in the namespace of FlowCase. It
// makes a failure print the row's name and script.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name << " (" << c.steps << ")"; }

class ScreenFlow : public AppTest, public ::testing::WithParamInterface<FlowCase> {
protected:
    // An unknown verb fails the case but returns from run() alone, so the checks in the test still
    // follow.
    void run(const std::string& steps) {
        std::istringstream in(steps);
        // An empty script gives no steps at all, which is how the start-up row checks the
        // untouched menu.
        for (std::string step; std::getline(in, step, ';');) {
            std::istringstream words(step);
            std::string verb, arg;
            // Reading by words skips the blank after each ';'. A verb without an argument, such as
            // "won", leaves arg empty.
            words >> verb >> arg;
            if (verb == "click") click(arg);
            else if (verb == "back") back();
            else if (verb == "won") root->endLevel(1);
            else if (verb == "lost") root->endLevel(0);
            else if (verb == "pause") root->pauseGame();
            else if (verb == "level") Mossbury::currentLevel = std::stoi(arg);
            else FAIL() << "unknown step " << step;
            // The screen a step leads to gets one frame before the next step looks for controls in
            // it.
            ticks(1);
        }
    }
};

TEST_P(ScreenFlow, LeadsToTheScreen) {
    const FlowCase& c = GetParam();
    start();
    run(c.steps);
    EXPECT_EQ(root->shownScreen(), c.screen);
    EXPECT_EQ(root->GameState, c.gameState);
    EXPECT_EQ(Mossbury::currentLevel, c.currentLevel);
    EXPECT_EQ(sc().currentMusicIndex, c.music);
    EXPECT_TRUE(musicSounding(c.music));
    // Both overlays are compared in every row, so a layer that appears where none is expected
    // fails as well.
    EXPECT_EQ(root->pauseShown(), std::string(c.overlay) == "pause");
    EXPECT_EQ(root->exitQuestion() != nullptr, std::string(c.overlay) == "exit");
    // Exactly one screen (or the level) is shown, under any overlay.
    int screens = 0;
    // When no exit question is up its pointer is null and matches no child, so nothing is left out
    // by mistake.
    for (int i = 0; i < root->numChildren(); ++i)
        if (root->childAt(i) != static_cast<engine::DisplayObject*>(root->pause()) &&
            root->childAt(i) != static_cast<engine::DisplayObject*>(root->exitQuestion()))
            ++screens;
    EXPECT_EQ(screens, 1);
    if (std::string(c.screen) == "tutorial") {
        // The clip that holds the start button has one frame per level's page, so after winning
        // level 1 it must stand on frame 2.
        EXPECT_EQ(clip("btnStart")->parent()->asClip()->currentFrame(), c.currentLevel);
    }
    if (std::string(c.screen) == "level") {
        ASSERT_NE(root->levelContainer()->step, nullptr);
    }
}

// Test names may hold only letters, digits and underscores, so "play opens level 1's page" becomes
// "play_opens_level_1_s_page". Names must stay unique after this change too.
INSTANTIATE_TEST_SUITE_P(App, ScreenFlow, ::testing::ValuesIn(kFlow), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    // The cast above matters because isalnum is undefined for a negative char.
    return n;
});

TEST_F(AppTest, ScoresCountFromZeroAfterPlayAgain) {
    start();
    // Set after start(), so the zeros at the end must come from the later steps and not from
    // start-up.
    Mossbury::totalScore1 = 500;
    Mossbury::starCount = 7;
    Mossbury::star = 2;
    click("BtnPlay");
    click("btnStart");
    root->endLevel(0);
    click("BtnPlayAgain");
    EXPECT_EQ(Mossbury::totalScore1, 0);
    EXPECT_EQ(Mossbury::starCount, 0);
    EXPECT_EQ(Mossbury::star, 0);
    // Each tracked name is added with a ';', so this also shows that the lose screen reported
    // itself once and nothing else was tracked.
    EXPECT_EQ(host->tracked, "GameLose;");
}

TEST_F(AppTest, CloseButtonEndsTheAppWithoutAQuestion) {
    // Set before start() and kept through it, so a single won level leads straight to the win
    // screen.
    Mossbury::currentLevel = 4;
    start();
    click("BtnPlay");
    click("btnStart");
    root->endLevel(1);
    ASSERT_EQ(root->shownScreen(), "win");
    click("btnClose");
    EXPECT_TRUE(app.services().exited());
    EXPECT_TRUE(app.services().questions.empty());
    EXPECT_TRUE(root->goingToClose);
}

TEST_F(AppTest, AnEndedAppStartsNoSound) {
    start();
    click("btnClose");  // before the baby's laugh is due
    // The laugh is due on the 7th tick, so ten ticks go past the moment at which it would have
    // started.
    ticks(10);
    EXPECT_TRUE(app.services().exited());
    EXPECT_FALSE(sounding(SC::SOUND_LAUGH));
}

TEST_F(AppTest, LeavingALevelStopsEveryClipInIt) {
    start();
    click("BtnPlay");
    click("btnStart");
    Container_Mossbury* box = root->levelContainer();
    Step_Mossbury* level = box->step;
    ASSERT_NE(level, nullptr);
    // A clip inside a clip (with children of its own) and a clip without children.
    auto* cart = dynamic_cast<engine::Clip*>(level->getChildByName("cart"));
    ASSERT_NE(cart, nullptr);
    // Weak references are used because removeListeners drops the level that owns these clips; a
    // plain pointer could not tell whether its clip still exists.
    engine::WeakRef<engine::Clip> wheel(dynamic_cast<engine::Clip*>(cart->getChildByName("wheel")));
    engine::WeakRef<engine::Clip> spinner(dynamic_cast<engine::Clip*>(level->getChildByName("spinner")));
    level->play();
    ticks(2);
    // The clips must be running first, or finding them stopped later would show nothing.
    ASSERT_TRUE(wheel && spinner && wheel->isPlaying() && spinner->isPlaying());
    engine::DeferFree hold;  // keep the dropped level readable for the checks below
    // This one call has to stop the clips at every depth, let go of the level, empty the container
    // and remove its own listeners.
    box->removeListeners();
    EXPECT_EQ(box->step, nullptr);
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_FALSE(box->hasEventListener(engine::EventType::Enter));
    EXPECT_FALSE(box->hasEventListener(engine::EventType::Press));
    // If a clip were gone despite the hold, the test ends here instead of reading through an empty
    // reference.
    ASSERT_TRUE(wheel && spinner);
    EXPECT_FALSE(wheel->isPlaying());
    EXPECT_FALSE(spinner->isPlaying());
}

}  // namespace
