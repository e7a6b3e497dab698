// The towel wipes her face clean; then the milk, her clap, and the whole table laughing.
#include <algorithm>

#include "audio/SoundController_Mossbury.h"
#include "levels/level3/Step3_Mossbury.h"

using SC = SoundController_Mossbury;

// Each call takes 0.2 off the mess's alpha, so from 1.0 about five calls wipe it away; the clamp
// at 0 keeps further strokes from driving it negative.
void Step3_Mossbury::wipeMess() {
    engine::DisplayObject& mess = obj("baby.mess");
    mess.alpha = std::max(0.0, mess.alpha - 0.2);
}

void Step3_Mossbury::faceClean() {
    clip("baby").gotoAndStop("normal");
    // The carry ends before the towel is shown, so the one on the table comes back once the
    // dragged one is let go.
    removeDragObject();
    obj("towel").visible = true;
    waitTime() = 0;
    hideBubble();
    waiting() = false;
    announce("fr_milk");
    sensitive("hitMess", false);
    park("hitMess");
    updateScoreBar();
}

void Step3_Mossbury::giveMilk() {
    removeDragObject();
    canPick = false;
    hint(1);
    hideBubble();
    // The count is shared with the thinking animation, so it starts from zero here for
    // drinkingPass.
    loopCnt = 0;
    clip("baby").gotoAndStop("milkAnim");
    waiting() = true;
    updateScoreBar();
}

// The glass comes down after one drink.
void Step3_Mossbury::drinkingPass(engine::Clip& drinking) {
    stopSound(SC::SOUND_MILK);
    // From 0 the count becomes 1, and 1 < 1 is false, so the very first pass already ends the
    // drink.
    if (++loopCnt < 1) return;
    drinking.stop();
    loopCnt = 0;
    milkDone();
}

// The glass goes back on the table drunk.
void Step3_Mossbury::milkDone() {
    clip("milk").gotoAndStop(2);
    obj("milk").visible = true;
    clip("baby").gotoAndStop("clap3");
    playEffects("clap");
    beginFinalCelebration();
    startWaiting();
}

void Step3_Mossbury::clap3Done() {
    stopSound(SC::SOUND_CLAP);
    waitTime() = 0;
    milkDone1();
}

void Step3_Mossbury::milkDone1() {
    clip("baby").gotoAndStop("endLaugh");
    stopSound(SC::SOUND_EAT1);
    clip("boy").gotoAndStop(3);
    clip("girl").gotoAndStop(2);
    playEffects("laugh");
    playEffects("laugh1");
    playEffects("laugh2");
    celebration().on = true;
}

// Ends the three laughs that milkDone1 started, before the level-up begins.
void Step3_Mossbury::endOfLevel() {
    playEffects("stopLaugh");
    playEffects("stopLaugh1");
    playEffects("stopLaugh2");
    endWithLevelUp();
}
