// The screen changes of the root: each shows one screen and runs its numbered transition.
#include "audio/SoundController_Mossbury.h"
#include "game/Container_Mossbury.h"
#include "game/Mossbury.h"
#include "screens/CreditScreen_Mossbury.h"
#include "screens/Instruction_Mossbury.h"
#include "screens/Tutorial_Mossbury.h"
#include "screens/Welcome_Mossbury.h"
#include "screens/YouLose_Mossbury.h"
#include "screens/YouWin_Mossbury.h"
#include "screens/screen_kit.h"

using SC = SoundController_Mossbury;

namespace {

void music(int id) {
    if (Mossbury::soundController) Mossbury::soundController->playMusic(id);
}

void stopEffects() {
    if (Mossbury::soundController) Mossbury::soundController->stopAllSoundEffects();
}

}  // namespace

// Clears first, so that a welcome screen already up is dropped and a new one is made below.
void Mossbury::createWelcome() {
    clearGraphics();
    if (!welcome) welcome = hold(std::make_unique<Welcome_Mossbury>());
    GameState = "menu";
    welcome->init();
    // The probe's rules demand zero scores whenever this screen is up.
    resetScore();
    stopEffects();
    // clearGraphics leaves the instruction and credit screens alone, so coming from those runs
    // transition 1. Coming from a result screen, that handle is already null and the welcome
    // screen is placed directly.
    if (instruction || creditScreen || tutorial || youWin || youLose) {
        playTransition(1);
    } else {
        placeAtBottom(welcome);
        welcome->playBaby();
    }
    music(SC::MUSIC_WELCOME);
}

void Mossbury::createInstruction() {
    // A screen that already exists is reused and initialised again; a new one waits among the held
    // objects until the transition places it.
    if (!instruction) instruction = hold(std::make_unique<Instruction_Mossbury>());
    GameState = "play";
    instruction->init();
    playTransition(2);
}

void Mossbury::createCreditScreen() {
    if (!creditScreen) creditScreen = hold(std::make_unique<CreditScreen_Mossbury>());
    GameState = "play";
    creditScreen->init();
    playTransition(3);
}

void Mossbury::createTutorial() {
    // The level number must be set before this call, since it decides both the pop-up here and the
    // music below.
    if (currentLevel == 1) showPopup();
    GameState = "play";
    if (!tutorial) tutorial = hold(std::make_unique<Tutorial_Mossbury>());
    tutorial->init();
    playTransition(4);
    decideSound();
}

void Mossbury::startGame() {
    clearGraphics();
    GameState = "play";
    // The handle can be overwritten because clearGraphics has dropped any earlier container and
    // nulled it; each start builds a new one.
    container = hold(std::make_unique<Container_Mossbury>());
    container->init();
    playTransition(5);
}

void Mossbury::createYouWin() {
    clearGraphics();
    if (!youWin) youWin = hold(std::make_unique<YouWin_Mossbury>());
    GameState = "play";
    youWin->init();
    playTransition(6);
    stopEffects();
    // Started last, because clearGraphics stops the level's music on the way here.
    music(SC::MUSIC_YOUWIN);
}

void Mossbury::createYouLose() {
    showSystemPointer();
    clearGraphics();
    if (!youLose) youLose = hold(std::make_unique<YouLose_Mossbury>());
    GameState = "play";
    youLose->init();
    playTransition(7);
    stopEffects();
    music(SC::MUSIC_GAMEOVER);
}

void Mossbury::decideSound() {
    static const int byLevel[] = {SC::MUSIC_INGAME1, SC::MUSIC_INGAME2, SC::MUSIC_INGAME3,
                                  SC::MUSIC_INGAME4};
    // Level 3 reads index 2, MUSIC_INGAME3. A level outside 1 to 4 leaves the current music as it
    // is.
    if (currentLevel >= 1 && currentLevel <= 4) music(byLevel[currentLevel - 1]);
}

// Zero means the level was lost, anything else that it was won. Winning level 2 raises
// currentLevel to 3, shows the tutorial and tracks "3"; winning level 4, the default maxLevel,
// leads to the win screen.
void Mossbury::endLevel(int n) {
    auto track = [this](const std::string& name) {
        if (GameHost* h = host()) h->trackScreen(name);
    };
    if (n == 0) {
        createYouLose();
        track("GameLose");
    } else if (currentLevel < maxLevel) {
        // Raised before createTutorial, which picks its music by the new number.
        ++currentLevel;
        createTutorial();
        track(std::to_string(currentLevel));
    } else {
        createYouWin();
        track("GameWin");
    }
}
