// The numbered transitions and the tear-down of the current level or result screen.
#include <vector>

#include "audio/SoundController_Mossbury.h"
#include "engine/app/runtime.h"
#include "game/Container_Mossbury.h"
#include "game/Mossbury.h"
#include "screens/CreditScreen_Mossbury.h"
#include "screens/Instruction_Mossbury.h"
#include "screens/PauseScreen_Mossbury.h"
#include "screens/Tutorial_Mossbury.h"
#include "screens/Welcome_Mossbury.h"
#include "screens/YouLose_Mossbury.h"
#include "screens/YouWin_Mossbury.h"

namespace {

// One name for each screen handle of the root, so the table below can be static and needs no
// instance.
enum class Slot { Welcome, Instruction, Credit, Tutorial, Win, Lose, Container };

struct Transition {
    std::vector<Slot> removes;
    Slot adds;
};

// n -> what goes, what comes in at the bottom.
const Transition* transition(int n) {
    using S = Slot;
    // A row lists the screens that may be up, not ones that must be. Row 4 serves both ways into a
    // tutorial: from the welcome screen, and from the container of the level just won.
    static const Transition table[] = {
        {{S::Instruction, S::Credit, S::Win, S::Tutorial, S::Lose}, S::Welcome},  // 1
        {{S::Welcome}, S::Instruction},                                          // 2
        {{S::Welcome}, S::Credit},                                               // 3
        {{S::Welcome, S::Container}, S::Tutorial},                               // 4
        {{S::Welcome, S::Tutorial}, S::Container},                               // 5
        {{S::Tutorial, S::Container}, S::Win},                                   // 6
        {{S::Tutorial, S::Container}, S::Lose},                                  // 7
    };
    // Transition n is row n - 1, so the upper bound has to grow with the table.
    return n >= 1 && n <= 7 ? &table[n - 1] : nullptr;
}

SoundController_Mossbury* sounds() { return Mossbury::soundController; }

}  // namespace

// Drops the outgoing screens and then brings in the new one, whose handle must already be set by
// the caller. A number outside 1 to 7 does nothing.
void Mossbury::playTransition(int n) {
    const Transition* t = transition(n);
    if (!t) return;
    for (Slot s : t->removes) {
        switch (s) {
            case Slot::Welcome: drop(welcome); break;
            case Slot::Instruction: drop(instruction); break;
            case Slot::Credit: drop(creditScreen); break;
            case Slot::Tutorial: drop(tutorial); break;
            case Slot::Win: drop(youWin); break;
            case Slot::Lose: drop(youLose); break;
            case Slot::Container:
                // Leaves the switch only, so the loop goes on to the remaining slots.
                if (!container) break;
                // The listeners come off while the container still exists; after the drop its
                // handle is null.
                container->removeListeners();
                if (n == 7 && sounds()) sounds()->stopAllSoundEffects();
                drop(container);
                break;
        }
    }
    // Despite its name, this call does the adding; it runs last so that the old screens are off
    // before the new one is placed.
    removeTransition(n);
}

void Mossbury::removeTransition(int n) {
    const Transition* t = transition(n);
    if (!t) return;
    switch (t->adds) {
        case Slot::Welcome:
            placeAtBottom(welcome);
            // Runs after placing, in the same order as the direct path in createWelcome.
            if (welcome) welcome->playBaby();
            break;
        case Slot::Instruction: placeAtBottom(instruction); break;
        case Slot::Credit: placeAtBottom(creditScreen); break;
        case Slot::Tutorial: placeAtBottom(tutorial); break;
        case Slot::Win: placeAtBottom(youWin); break;
        case Slot::Lose: placeAtBottom(youLose); break;
        case Slot::Container: placeAtBottom(container); break;
    }
}

// Clears the first thing it finds, in the order container, welcome, tutorial, lose, win, and then
// returns. The pause screen and its picture are reached only when none of those exists.
void Mossbury::clearGraphics() {
    auto* sc = sounds();
    if (container) {
        if (sc) {
            sc->stopCurrentSound();
            sc->stopCurrentMusic();
            sc->stopAllSoundEffects();
            sc->stopAllMusics();
        }
        container->removeListeners();
        // Gives ownership if the container was in the tree. Otherwise it is still among the held
        // objects, and dropObject takes it from there.
        auto owned = removeChild(container);
        // Sounds the level's own animations started are not the controller's to stop.
        engine::soundOutput().stopAll();
        // Destruction is put off because a level can call endLevel, which leads here while that
        // level's own method is still running.
        if (owned) engine::dropLater(std::move(owned));
        else dropObject(container);
        container = nullptr;
        return;
    }
    // A menu or result screen shows its cleared frame (whose script silences it) on its way out.
    auto clearScreen = [&](auto*& screen) {
        // A screen that was made but not yet placed skips its cleared frame and is just dropped.
        if (isChild(screen)) {
            screen->remove();
            screen->gotoAndStop(2);
        }
        if (sc) sc->stopMusic(-1);
        // The parameter is a reference to the handle, so this nulls the root's own member and not
        // a local copy.
        drop(screen);
    };
    if (welcome) return clearScreen(welcome);
    if (tutorial) return drop(tutorial);
    if (youLose) return clearScreen(youLose);
    if (youWin) return clearScreen(youWin);
    if (pauseShown()) {
        pauseScreen->remove();
        // The pause screen is made once and reused, so it goes back to pauseHeld instead of being
        // dropped.
        pauseHeld.reset(static_cast<PauseScreen_Mossbury*>(removeChild(pauseScreen).release()));
    }
    if (levelSnapshot) {
        // The bitmap comes off first, so the pause screen does not keep showing a picture of a
        // level that is gone.
        if (snapshotBitmap && pauseScreen) pauseScreen->dropChild(snapshotBitmap);
        snapshotBitmap = nullptr;
        levelSnapshot.reset();
    }
}
