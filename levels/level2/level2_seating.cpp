// Sitting down and the prayer: the boy, the girl and Tilly lifted off their toys to their
// seats; Wren comes to the front and welcomes them; they pray and clap.
#include "audio/SoundController_Mossbury.h"
#include "levels/level2/Step2_Mossbury.h"

// Moves the three children from their toys to their seats and carries the prayer through to its
// clap. Each lift clears the child's second place flag, puts the child on the pointer and opens
// the matching hit area; the seating method then removes the drag object, shows the seated clip
// and sets the third flag. The turns go boy, girl, Tilly. Seating Tilly raises can4, whose timer
// brings in Wren and her welcome; startPrayer raises isPray, whose timer starts the clap that ends
// in prayerClapEnded.
void Step2_Mossbury::liftBoyOffCycle() {
    clip("cycle").gotoAndStop(1);
    sensitive("cycle", false);
    bPos2 = false;
    hideBubble(2);
    carry("Dboy");
    hint(4);
    sensitive("hitBoy", true);
    stopLoops(2);
}

void Step2_Mossbury::seatBoy() {
    removeDragObject();
    sensitive("hitBoy", false);
    obj("boy1").visible = true;
    clip("boy1").gotoAndStop("normal");
    hint(1);
    startWaiting(2);
    bPos3 = true;
    placeBubble(2, 22.85, 170.2, false);
    endWaiting(1);
    sensitive("horse", true);
    announce("wannaSit", 1);
    updateScoreBar2();
}

void Step2_Mossbury::liftGirlOffHorse() {
    clip("horse").gotoAndStop(1);
    sensitive("horse", false);
    // Cleared before carry: the eachChildAtOnePlaceAtMost invariant reports a child who is on the
    // pointer while one of her place flags is still set.
    gPos2 = false;
    hideBubble(1);
    carry("Dgirl");
    hint(5);
    sensitive("hitGirl", true);
    stopLoops(1);
}

void Step2_Mossbury::seatGirl() {
    removeDragObject();
    sensitive("hitGirl", false);
    park("hitGirl");
    obj("girl1").visible = true;
    clip("girl1").gotoAndStop("normal");
    hint(1);
    startWaiting(1);
    gPos3 = true;
    placeBubble(1, 645.75, 75.2, true);
    loopCnt = 0;
    flag = false;
    endWaiting(0);
    announce("wannaSit");
    updateScoreBar1();
}

void Step2_Mossbury::liftTillyOffTeddy() {
    clip("teddy").gotoAndStop(1);
    sensitive("teddy", false);
    hPos2 = false;
    hideBubble(0);
    carry("Dbaby");
    hint(3);
    sensitive("hitBaby", true);
    stopLoops(0);
}

void Step2_Mossbury::seatTilly() {
    chapter = "prayer";
    removeDragObject();
    sensitive("hitBaby", false);
    obj("table").visible = false;
    obj("baby1").visible = true;
    clip("baby1").gotoAndStop("normal");
    hint(1);
    for (int who : {0, 1, 2}) waitTime(who) = 0;
    waiting(kTilly) = true;
    hPos3 = true;
    placeBubble(0, 593.2, 72, true);
    loopCnt = 0;
    clip("boy1").gotoAndStop("normal");
    clip("girl1").gotoAndStop("normal");
    // Raised last, after loopCnt is cleared: the can4 timer shows Wren at 20 and has her speak the
    // welcome at 22.
    can4 = true;
    updateScoreBar();
}

void Step2_Mossbury::startPrayer() {
    hint(1);
    isPray = true;
    loopCnt = 0;
    startWaiting(0);
    for (const char* child : {"baby1", "boy1", "girl1"}) clip(child).gotoAndStop("prayer");
    playEffects("prayer");
    sensitive("hitBaby", false);
    updateScoreBar();
}

void Step2_Mossbury::prayerClapEnded() {
    stopSound(SoundController_Mossbury::SOUND_CLAP);
    for (const char* child : {"baby1", "girl1", "boy1"}) clip(child).gotoAndStop("normal");
    clip("wren1").gotoAndStop("down");
    announce("wantJuice");
    waiting(kTilly) = false;
    flag = false;
    waiting(kGirl) = waiting(kBoy) = true;
    for (int who : {0, 1, 2}) waitTime(who) = 0;
}
