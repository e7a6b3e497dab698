// Comfort and the jumping area: the fallen Tilly is carried to the teddy and calmed; the
// boy takes the cycle and the girl the swing; Tilly jumps, calls her friends, and all three
// throw balls.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

void Step4_Mossbury::liftFallenTilly() {
    clip("Dbaby").gotoAndStop(2);
    lift(0, "Dbaby", hPos6);
    hideBubble(0);
    sensitive("teddy", true);
    if (auto* c = obj("teddy").asContainer()) c->mouseChildren = false;
    clip("slide").gotoAndStop(1);
    hint(4);
}

void Step4_Mossbury::tillyOnTeddy() {
    landed(0);
    isWaiting = true;
    loopCnt = 0;
    placeBubble(0, "teddy");
    waitingTime = 0;
    clip("teddy").gotoAndStop(2);
    playEffects("cry");
    hPos7 = true;
    clip("Dbaby").gotoAndStop(1);
    announce("moveHand", 0);
}

// The fourth stroke over the teddy calms her; the boy leaves the drum for the cycle.
void Step4_Mossbury::tillyComforted() {
    loopCnt = 0;
    updateScoreBar();
    hideBubble(0);
    nextAction = "";
    clip("teddy").gotoAndStop(3);
    playEffects("stopCry");
    waitingTime = 0;
    isWaiting = true;
    clockRuns(2);
    sensitive("drum", true);
    clip("drum").gotoAndStop("boyNormal");
    sensitive("cycle", true);
    announce("fr_cycle", 2);
}

void Step4_Mossbury::boyOnCycle() {
    landed(2);
    waitingTime2 = 0;
    isWaiting2 = true;
    loopCnt2 = 0;
    sensitive("cycle", false);
    clip("cycle").gotoAndStop("boyCycle");
    nextAction2 = "";
    bPos4 = true;
    clockRuns(1);
    stopSound(SC::SOUND_HORSE);
    clip("horse").gotoAndStop("girlNormal");
    sensitive("horse", true);
    announce("fr_swing", 1);
}

void Step4_Mossbury::liftTillyFromTeddy() {
    lift(0, "Dbaby", hPos7);
    hideBubble(0);
    hint(18);
    clip("teddy").gotoAndStop(1);
}

void Step4_Mossbury::tillyOnJump() {
    landed(0);
    isWaiting = true;
    loopCnt = 0;
    placeBubble(0, "jump");
    waitingTime = 0;
    clip("jump").gotoAndStop("tillyJump");
    hPos8 = true;
}

void Step4_Mossbury::tillyJumpLoop() {
    if (++loopCnt < kTillyJumpLoops) return;
    loopCnt = 0;
    callMyFreinds();
}

// Tilly calls her friends: the girl stops swinging, the boy stops cycling.
void Step4_Mossbury::callMyFreinds() {
    clip("jump").gotoAndStop("normal");
    announce("fr_freinds", 0);
    waitingTime = 0;
    isWaiting = true;
    clip("swing").gotoAndStop("girlNormal");
    stopSound(SC::SOUND_SWING);
    clip("cycle").gotoAndStop("boyNormal");
    stopSound(SC::SOUND_CYCLE);
}

void Step4_Mossbury::liftGirlFromSwingToJump() {
    lift(1, "Dgirl", gPos2);
    hideBubble(1);
    hint(18);
    clip("swing").gotoAndStop(1);
}

void Step4_Mossbury::girlJoinsJump() {
    removeDragObject();
    updateScoreBar1();
    clip("jump").gotoAndStop("freind1");
    hint(6);
    gPos5 = true;
    waitingTime1 = 0;
    isWaiting1 = true;
    // The boy, on the cycle, only glances over now.
    isWaiting2 = false;
    flag2 = true;
    waitingTime2 = 0;
    sensitive("cycle", true);
}

void Step4_Mossbury::liftBoyFromCycle() {
    lift(2, "Dboy", bPos4);
    hint(18);
    clip("cycle").gotoAndStop("blank");
}

void Step4_Mossbury::boyJoinsJump() {
    removeDragObject();
    updateScoreBar2();
    hideBubble(0);
    hint(1);
    clip("jump").gotoAndStop("throwBalls");
    bPos5 = true;
    waitingTime = 0;
    isWaiting = isWaiting1 = isWaiting2 = true;
    loopCnt = 0;
    placeBubble(0, "jump");
    canPick = false;
    announce("fr_music", 0);
}
