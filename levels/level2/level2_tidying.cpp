// The telling-off and the tidying: Wren comes in, the toys go back, she praises and leaves.
#include "levels/level2/Step2_Mossbury.h"

// Runs the telling-off and then the tidying as a chain of turns: teddy, cycle, horse. Each tidy
// method plays the toy's "arrangeAnim" and closes it to presses. The matching done method starts
// the laugh and turns on celebration 0, which calls the toy's LaughEnded method, and that opens
// the next toy. After the horse Wren shows "good", and wrenGone hands the boy the wish to sit.
void Step2_Mossbury::giveBhashan() {
    chapter = "tidying";
    clip("wren").gotoAndStop("normal");
    clip("wren.mc").gotoAndPlay(2);
}

// Told off, the three freeze on their toys.
void Step2_Mossbury::setBabyTense() {
    for (const char* toy : {"teddy", "horse", "cycle"}) clip(toy).gotoAndStop("tense1");
    for (const char* key : {"tense", "tense1", "tense2"}) playEffects(key);
}

void Step2_Mossbury::arrangeItems() {
    sensitive("teddy", true);
    startWaiting(0);
    announce("clickMe");
}

void Step2_Mossbury::tidyTeddy() {
    clip("teddy").gotoAndStop("arrangeAnim");
    sensitive("teddy", false);
    waiting(kTilly) = true;
    hideBubble(0);
    updateScoreBar();
}

void Step2_Mossbury::tidyCycle() {
    clip("cycle").gotoAndStop("arrangeAnim");
    sensitive("cycle", false);
    waiting(kBoy) = true;
    hideBubble(2);
    updateScoreBar2();
}

void Step2_Mossbury::tidyHorse() {
    clip("horse").gotoAndStop("arrangeAnim");
    sensitive("horse", false);
    waiting(kGirl) = true;
    hideBubble(1);
    updateScoreBar1();
}

void Step2_Mossbury::tillyDone() {
    clip("teddy").gotoAndStop("laugh");
    playEffects("laugh");
    // The group finds its callback by clip and label, so "teddy" on "laugh" must match the row
    // that names teddyLaughEnded.
    celebration(0).on = true;
}

void Step2_Mossbury::boyDone() {
    clip("cycle").gotoAndStop("laugh");
    playEffects("laugh2");
    celebration(0).on = true;
}

void Step2_Mossbury::girlDone() {
    clip("horse").gotoAndStop("laugh");
    playEffects("laugh1");
    celebration(0).on = true;
}

// Each tidied toy hands the turn on: Tilly's to the boy, his to the girl, hers to Wren.
void Step2_Mossbury::teddyLaughEnded() {
    playEffects("stopLaugh");
    clip("teddy").gotoAndStop("normal");
    startWaiting(0);
    sensitive("cycle", true);
    sensitive("teddy", false);
    announce("clickMe", 2);
}

void Step2_Mossbury::cycleLaughEnded() {
    playEffects("stopLaugh2");
    clip("cycle").gotoAndStop("normal");
    startWaiting(2);
    sensitive("horse", true);
    sensitive("cycle", false);
    announce("clickMe", 1);
}

void Step2_Mossbury::horseLaughEnded() {
    playEffects("stopLaugh1");
    clip("horse").gotoAndStop("normal");
    startWaiting(1);
    // Opened here for the later lift to the table: wrenGone opens the cycle and seatBoy the horse,
    // but seatGirl does not open the teddy.
    sensitive("teddy", true);
    sensitive("horse", false);
    clip("wren").gotoAndStop("good");
}

void Step2_Mossbury::wrenGone() {
    obj("wren").visible = false;
    park("wren");
    sensitive("cycle", true);
    clip("door").gotoAndStop(1);
    playEffects("doorClose");
    endWaiting(2);
    announce("wannaSit", 2);
}
