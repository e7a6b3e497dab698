// Arrival: Wren opens the door, the three friends walk in, Wren welcomes them and Tilly jumps
// for joy while her friends clap; then Tilly wishes one of her two rides.
#include "levels/framework/level_draw.h"
#include "levels/level4/Step4_Mossbury.h"

// Wren at the back plays each of her two idle animations six times, then the other.
void Step4_Mossbury::wrenIdleLoop(const char* next) {
    if (!lastLoop(wrenCnt, kWrenIdleLoops, nullptr)) return;
    clip("wren").gotoAndStop(next);
}

void Step4_Mossbury::doorOpened() {
    for (const char* child : {"baby", "boy", "girl"}) obj(child).visible = true;
    wrenCnt = 0;
    clip("wren").gotoAndStop("normal");
    clip("baby").gotoAndStop("appear");
}

void Step4_Mossbury::allBabyReached() {
    clip("door").gotoAndStop(1);
    playEffects("doorClose");
    for (const char* child : {"baby", "girl", "boy"}) clip(child).gotoAndStop("normal");
    clip("bubble3.hint").gotoAndStop("d1");
    clip("bubble3").gotoAndPlay(2);
    clip("wren").gotoAndStop("talkAnim");
    playEffects("shout");
}

// Wren's speech has ended: the first at the back, the second at the front (Tilly then sits
// by the toy).
void Step4_Mossbury::textDone() {
    clip("bubble3").gotoAndStop(1);
    if (hPos4) inner("wren1", "mc1").gotoAndPlay("endTalk");
    else inner("wren", "mc").gotoAndPlay("endTalk");
}

void Step4_Mossbury::makeTillyJump() {
    wrenCnt = 0;
    clip("wren").gotoAndStop("normal");
    clip("baby").gotoAndStop("jump");
    clip("girl").gotoAndStop("clap");
    clip("boy").gotoAndStop("clap");
    playEffects("laugh");
    playEffects("laugh1");
    playEffects("laugh2");
    celebrate();
}

// The welcome is over: all three stand still, and Tilly wishes a ride.
void Step4_Mossbury::welcomeDone() {
    for (const char* laugh : {"stopLaugh", "stopLaugh1", "stopLaugh2"}) playEffects(laugh);
    for (const char* child : {"baby", "boy", "girl"}) clip(child).gotoAndStop("normal");
    hPos1 = gPos1 = bPos1 = true;
    chapter = 2;
    waitTime(kTilly) = 0;
    waiting(kTilly) = false;
    waiting(kGirl) = waiting(kBoy) = true;
    firstWish();
}

// The first ride is drawn at random from the two still to come.
void Step4_Mossbury::firstWish() {
    if (!actArray.empty()) announce(takeAtRandom(actArray), kTilly);
}
