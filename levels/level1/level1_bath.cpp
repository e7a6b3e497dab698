// The bathroom: the door, the bath, and Tilly walking out in her towel.
#include "audio/SoundController_Mossbury.h"
#include "levels/level1/Step1_Mossbury.h"

using SC = SoundController_Mossbury;

void Step1_Mossbury::openDoor() {
    clip("door1").gotoAndStop(2);
    playEffects("doorOpen1");
    hint(1);
    hideBubble();
    clip("baby").gotoAndStop("normal");
    waitTime() = 0;
    updateScoreBar();
    announce("wantBath");
}

void Step1_Mossbury::liftForBath() {
    obj("baby").visible = false;
    park("baby");
    liftBaby(0, pos1);
    hint(10);
    sensitive("hitBath", true);
}

void Step1_Mossbury::dropInBath() {
    removeDragObject();
    sensitive("hitBath", false);
    clip("bathroom").gotoAndStop(2);
    playEffects("bath");
    clip("door1").gotoAndStop(1);
    playEffects("doorClose");
    hint(1);
    startWaiting();
    loopCnt = 0;
    isBath = true;
    updateScoreBar();
}

// The bath counts its own ticks in the shared loop counter.
void Step1_Mossbury::bathTimer() {
    if (!isBath || ++loopCnt < kBathLength) return;
    isBath = false;
    loopCnt = 0;
    clip("door1").gotoAndStop(1);
    wishOf() = "takeTillyOut";
    hint(10);
}

void Step1_Mossbury::takeTillyOut() {
    clip("door1").gotoAndStop(2);
    playEffects("doorOpen1");
    hint(1);
    hideBubble();
    stopSound(SC::SOUND_BATH);
    clip("bathroom").gotoAndStop(1);
    obj("baby1").visible = true;
    playEffects("walk");
    clip("baby1").gotoAndStop("appear");
    updateScoreBar();
}

void Step1_Mossbury::babyCame() {
    stopSound(SC::SOUND_WALK);
    clip("door1").gotoAndStop(1);
    playEffects("doorClose");
    clip("baby1").gotoAndStop("normal");
    endWaiting();
    sensitive("baby1", true);
    obj("bubble").x = 438.55;
    obj("bubble").y = 78.1;
    pos2 = true;
    announce("removeTowel");
}
