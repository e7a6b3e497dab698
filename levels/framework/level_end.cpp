// The end of a level: the level-up pop-up with bonus and rating, and leaving the level.
#include "game/Mossbury.h"
#include "levels/framework/Level_Mossbury.h"

void Level_Mossbury::beginFinalCelebration() {
    finalStarted_ = true;
    clip("gameBar").gotoAndStop(kFullBar);
    sensitive("btnPause", false);
    canPick = false;
    celebrating(true);
}

void Level_Mossbury::endWithLevelUp() {
    showHand = false;
    clip("bigHand").visible = false;
    showMouse();
    levelPop = true;
    showLevelUp();
    endGame = true;
    celebrating(false);
}

// The last celebration is the first check's: started afresh, or over.
void Level_Mossbury::celebrating(bool on) {
    if (celebrations.empty()) return;
    celebration(0).on = on;
    celebration(0).count = 0;
}

void Level_Mossbury::showLevelUp() {
    showHand = false;
    park("bigHand", -300);
    showMouse();

    const int n = params.level;
    int bonus = levelTime > 0 ? levelTime * 10 : 0;
    if (params.resultInRoot) Mossbury::bonusScore(n) = bonus;
    else bonusScore = bonus;

    text("levelUp.scoreBox.levelScore").setText(std::to_string(gameScore));
    text("levelUp.scoreBox.happyScore").setText(std::to_string(bonus));

    if (params.resultInRoot) {
        Mossbury::levelScore(n) = gameScore;
        Mossbury::totalScore(n) = Mossbury::levelScore(n) + Mossbury::bonusScore(n);
    } else {
        Mossbury::totalScore(n) = gameScore + bonusScore;
    }

    calculateStar();
    stopAllSoundEffects();
    clip("levelUp").gotoAndPlay(2);
    Mossbury::isLevelUp = true;
}

// More time left gives the first rating; it only moves with a running clock.
void Level_Mossbury::calculateStar() {
    const int d = levelTime;
    const int rating = d > 30 ? 1 : d > 15 ? 2 : 3;
    clip("levelUp.scoreBox.mySmiley").gotoAndStop(rating);
    Mossbury::star = rating;
    Mossbury::starCount += rating;
    stopAllSoundEffects();
}

void Level_Mossbury::gameOver(int n) {
    showMouse();
    Mossbury* r = root();
    // The pop-up stays on screen while the next page comes in: a second Next must not skip
    // a level.
    if (!r || left_) return;
    if (n != 0 && n != 1) return;
    left_ = true;
    stopAllSoundEffects();
    if (n == 0) Mossbury::totalScore(params.level) = gameScore;
    leaving();
    r->endLevel(n);
}
