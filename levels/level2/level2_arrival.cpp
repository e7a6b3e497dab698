// Arrival and toys: the three come in one after the other and each is carried to a toy.
#include "levels/level2/Step2_Mossbury.h"

// Runs from frame 8 of Tilly's "appear" animation. The wish it announces is the one the Dbaby row
// onto the teddy asks for, so the two strings must stay the same.
void Step2_Mossbury::tillyReached() {
    clip("baby").gotoAndStop("normal");
    hPos1 = true;
    endWaiting(0);
    announce("wantTeddy");
}

void Step2_Mossbury::girlReached() {
    clip("girl").gotoAndStop("normal");
    gPos1 = true;
    endWaiting(1);
    announce("wantHorse", 1);
}

void Step2_Mossbury::boyReached() {
    clip("boy").gotoAndStop("normal");
    bPos1 = true;
    endWaiting(2);
    announce("wantCycle", 2);
}

// The kChildDrops row for "wantTeddy" leads here once Tilly is let go on the teddy.
void Step2_Mossbury::dropOnTeddy() {
    removeDragObject();
    sensitive("teddy", false);
    clip("teddy").gotoAndStop("teddyAnim");
    hint(1);
    hPos2 = true;
    placeBubble(0, 448.75, 75.55, true);
    startWaiting(0);
    // loopCnt is one counter shared by the whole level, so it returns to 0 before can1 goes up; a
    // leftover count would carry over into what follows.
    loopCnt = 0;
    can1 = true;
    updateScoreBar();
}

void Step2_Mossbury::dropOnHorse() {
    removeDragObject();
    sensitive("horse", false);
    clip("horse").gotoAndStop("horseAnim");
    hint(1);
    gPos2 = true;
    placeBubble(1, 529.75, 72.1, true);
    startWaiting(1);
    loopCnt = 0;
    can2 = true;
    updateScoreBar1();
}

void Step2_Mossbury::dropOnCycle() {
    removeDragObject();
    sensitive("cycle", false);
    clip("cycle").gotoAndStop("cycleAnim");
    bPos2 = true;
    hint(1);
    placeBubble(2, 373.25, 98.2, false);
    startWaiting(2);
    loopCnt = 0;
    can3 = true;
    updateScoreBar2();
}
