// The class-wide state the whole game shares, one set for the run.
#include "game/Mossbury.h"

// These statics start from constants, so they hold their values before any run-time initialiser in
// another file can read them.
SoundController_Mossbury* Mossbury::soundController = nullptr;
Voices_Mossbury* Mossbury::voices = nullptr;
int Mossbury::currentLevel = 1;
bool Mossbury::Paused = false;
bool Mossbury::isLevelUp = false;
double Mossbury::totalScore1 = 0, Mossbury::totalScore2 = 0, Mossbury::totalScore3 = 0,
       Mossbury::totalScore4 = 0;
double Mossbury::levelScore1 = 0, Mossbury::levelScore2 = 0, Mossbury::levelScore3 = 0,
       Mossbury::levelScore4 = 0;
double Mossbury::bonusScore1 = 0, Mossbury::bonusScore2 = 0, Mossbury::bonusScore3 = 0,
       Mossbury::bonusScore4 = 0;
double Mossbury::star = 0;
int Mossbury::starCount = 0;
bool Mossbury::musicOff = false;
bool Mossbury::soundOff = false;
bool Mossbury::isOutGoingLinks = false;

namespace {

// Out-of-range levels land on a scratch value, so a stray write never corrupts a real score.
double& pick(int level, double& a, double& b, double& c, double& d) {
    static double scratch;
    switch (level) {
        case 1: return a;
        case 2: return b;
        case 3: return c;
        case 4: return d;
    }
    // Cleared on every out-of-range call: after totalScore(5) = 9, reading totalScore(5) still
    // gives 0. All such calls share this one variable, so two references to it are the same value.
    scratch = 0;
    return scratch;
}

}  // namespace

// Returns the field itself, not a copy, so totalScore(2) += 5 changes totalScore2.
double& Mossbury::totalScore(int level) {
    return pick(level, totalScore1, totalScore2, totalScore3, totalScore4);
}
double& Mossbury::levelScore(int level) {
    return pick(level, levelScore1, levelScore2, levelScore3, levelScore4);
}
double& Mossbury::bonusScore(int level) {
    return pick(level, bonusScore1, bonusScore2, bonusScore3, bonusScore4);
}

// Covers the plain values only; the soundController and voices pointers keep what they hold.
void Mossbury::resetSharedState() {
    currentLevel = 1;
    Paused = false;
    isLevelUp = false;
    // Each assignment returns a reference, so one pass clears three scores of a level, and four
    // passes clear all twelve.
    for (int i = 1; i <= 4; ++i) totalScore(i) = levelScore(i) = bonusScore(i) = 0;
    star = 0;
    starCount = 0;
    musicOff = false;
    soundOff = false;
    isOutGoingLinks = false;
}

// Narrower than resetSharedState: currentLevel and the mute flags stay, so going back to the menu
// keeps the player's sound choice.
void Mossbury::resetScore() {
    for (int i = 1; i <= 4; ++i) totalScore(i) = levelScore(i) = bonusScore(i) = 0;
    starCount = 0;
    star = 0;
}
