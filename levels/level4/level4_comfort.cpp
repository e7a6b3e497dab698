// Comfort and the jumping area: the fallen Tilly is carried to the teddy and calmed; the
// boy takes the cycle and the girl the swing; Tilly jumps, calls her friends, and all three
// throw balls.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

void Step4_Mossbury::liftFallenTilly() {
    clip("Dbaby").gotoAndStop(2);
    lift(kTilly, hPos6);
    sensitive("teddy", true);
    if (auto* c = obj("teddy").asContainer()) c->mouseChildren = false;
    clip("slide").gotoAndStop(1);
    hint(4);
}

void Step4_Mossbury::tillyOnTeddy() {
    landed(kTilly, "teddy");
    clip("teddy").gotoAndStop(2);
    playEffects("cry");
    hPos7 = true;
    clip("Dbaby").gotoAndStop(1);
    announce("moveHand", kTilly);
}

// The fourth stroke over the teddy calms her; the boy leaves the drum for the cycle.
void Step4_Mossbury::tillyComforted() {
    loopCnt = 0;
    updateScoreBar();
    hideBubble(kTilly);
    tillyWish() = "";
    clip("teddy").gotoAndStop(3);
    playEffects("stopCry");
    clockStops(kTilly);
    clockRuns(kBoy);
    sensitive("drum", true);
    clip("drum").gotoAndStop("boyNormal");
    sensitive("cycle", true);
    announce("fr_cycle", kBoy);
}

void Step4_Mossbury::boyOnCycle() {
    landed(kBoy, "");
    sensitive("cycle", false);
    clip("cycle").gotoAndStop("boyCycle");
    boyWish() = "";
    bPos4 = true;
    clockRuns(kGirl);
    stopSound(SC::SOUND_HORSE);
    clip("horse").gotoAndStop("girlNormal");
    sensitive("horse", true);
    announce("fr_swing", kGirl);
}

void Step4_Mossbury::liftTillyFromTeddy() {
    lift(kTilly, hPos7, 18);
    clip("teddy").gotoAndStop(1);
}

void Step4_Mossbury::tillyOnJump() {
    landed(kTilly, "jump");
    clip("jump").gotoAndStop("tillyJump");
    hPos8 = true;
}

void Step4_Mossbury::tillyJumpLoop() {
    if (!lastLoop(loopCnt, kTillyJumpLoops, nullptr)) return;
    callMyFreinds();
}

// Tilly calls her friends: the girl stops swinging, the boy stops cycling.
void Step4_Mossbury::callMyFreinds() {
    clip("jump").gotoAndStop("normal");
    announce("fr_freinds", kTilly);
    clockStops(kTilly);
    clip("swing").gotoAndStop("girlNormal");
    stopSound(SC::SOUND_SWING);
    clip("cycle").gotoAndStop("boyNormal");
    stopSound(SC::SOUND_CYCLE);
}

void Step4_Mossbury::liftGirlFromSwingToJump() {
    lift(kGirl, gPos2, 18);
    clip("swing").gotoAndStop(1);
}

void Step4_Mossbury::girlJoinsJump() {
    removeDragObject();
    updateScoreBar1();
    clip("jump").gotoAndStop("freind1");
    hint(6);
    gPos5 = true;
    clockStops(kGirl);
    // The boy, on the cycle, only glances over now.
    waiting(kBoy) = false;
    flag2 = true;
    waitTime(kBoy) = 0;
    sensitive("cycle", true);
}

void Step4_Mossbury::liftBoyFromCycle() {
    lift(kBoy, bPos4, 18);
    clip("cycle").gotoAndStop("blank");
}

void Step4_Mossbury::boyJoinsJump() {
    removeDragObject();
    updateScoreBar2();
    hideBubble(kTilly);
    hint(1);
    clip("jump").gotoAndStop("throwBalls");
    bPos5 = true;
    waitTime(kTilly) = 0;
    waiting(kTilly) = waiting(kGirl) = waiting(kBoy) = true;
    loopCnt = 0;
    placeBubble(kTilly, "jump");
    canPick = false;
    announce("fr_music", kTilly);
    chapter = 7;
}
