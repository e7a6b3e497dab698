// The quarrel: the boy takes Tilly's green and shows it off; she cries until she is
// stroked and given a balloon; then, asked nicely by Wren, he gives the green back.
#include "audio/SoundController_Mossbury.h"
#include "levels/level2/Step2_Mossbury.h"

using SC = SoundController_Mossbury;

void Step2_Mossbury::liftBoyToTilly() {
    // While he is away from the table the boyAtTable gate is closed, until boyBackWithGreen opens
    // it again.
    bPos3 = false;
    hideBubble(2);
    // Frame 1 of Dboy is used for carrying him to Tilly and frame 2 for carrying him back with the
    // green; boy1 stays hidden for the whole trip.
    clip("Dboy").gotoAndStop(1);
    carry("Dboy");
    hint(6);
    obj("boy1").visible = false;
    sensitive("hitFreind", true);
    stopLoops(2);
}

void Step2_Mossbury::boyBesideTilly() {
    removeDragObject();
    sensitive("hitFreind", false);
    hint(1);
    for (const char* piece : {"green", "yellow", "black", "brown", "box1"}) obj(piece).visible = false;
    clip("baby1").gotoAndStop("brownBoy");
    // Stays false while "brownBoy" plays; its frame 15 calls colorPicked, which sets it true
    // again.
    canPick = false;
    waiting(kBoy) = true;
    updateScoreBar();
}

void Step2_Mossbury::colorPicked() {
    clip("baby1").gotoAndStop("boyPick");
    sensitive("hitFreind", true);
    canPick = true;
    // Written straight into the wish, without announce. The "pickMe" row of kTaps also carries the
    // number 7, so it and the hint(7) below must change together.
    wishOf(kBoy) = "pickMe";
    obj("green").visible = false;
    hint(7);
}

void Step2_Mossbury::liftBoyWithGreen() {
    clip("Dboy").gotoAndStop(2);
    carry("Dboy");
    // Green is missing because the boy has it, and brown because Tilly is still painting with it;
    // brownDone shows the brown again.
    for (const char* piece : {"yellow", "black", "box1"}) obj(piece).visible = true;
    clip("baby1").gotoAndStop("brownLoop");
    hint(4);
    sensitive("hitBoy", true);
    stopLoops(2);
    sensitive("hitFreind", false);
}

void Step2_Mossbury::boyBackWithGreen() {
    removeDragObject();
    clip("Dboy").gotoAndStop(1);
    sensitive("hitBoy", false);
    park("hitBoy");
    obj("boy1").visible = true;
    clip("boy1").gotoAndStop("normal");
    clip("boy1").gotoAndStop("showAnim");
    hint(1);
    startWaiting(2);
    bPos3 = true;
    placeBubble(2, 22.85, 170.2, false);
    // The counter is cleared before can5 is raised, so nothing counted earlier carries over.
    loopCnt = 0;
    playEffects("tease");
    can5 = true;
    updateScoreBar2();
}

void Step2_Mossbury::brownDone() {
    obj("basket1").visible = true;
    // Sets the frame outright instead of stepping, so the result is 9 whatever the clip showed
    // before.
    clip("basket1").gotoAndStop(9);
    clip("baby1").gotoAndStop("normal");
    startWaiting(0);
    loopCnt = 0;
    announce("wantGreen");
    clip("box1").gotoAndStop(1);
    obj("brown").visible = true;
}

// The first pass of her looking at the boy's green ends in tears.
void Step2_Mossbury::tillyCries(engine::Clip& lookBoy) {
    // Counts on from the shared loopCnt, so it needs to start at 0: 0 becomes 1 and she cries,
    // while a leftover 3 would become 4 and return with the clip still running. brownDone clears
    // the counter beforehand.
    if (++loopCnt != 1) return;
    lookBoy.stop();
    loopCnt = 0;
    stopSound(SC::SOUND_TEASE);
    hideBubble(0);
    isShow = true;
    playEffects("cry");
    clip("baby1").gotoAndStop("crying");
}

void Step2_Mossbury::strokeDone() {
    chapter = "balloon";
    playEffects("stopCry");
    clip("baby1").gotoAndStop("normal");
    endWaiting(0);
    hideBubble(0);
    announce("wantBaloon");
    updateScoreBar();
}

void Step2_Mossbury::giveBaloon() {
    removeDragObject();
    clip("baby1").gotoAndStop("baloonAnim");
    hideBubble(0);
    waitTime(kTilly) = 0;
    loopCnt = 0;
    waiting(kTilly) = true;
    updateScoreBar();
}

void Step2_Mossbury::baloonPass(engine::Clip& baloonAnim) {
    // The same first-pass test as in tillyCries; giveBaloon sets the counter to 0 for it.
    if (++loopCnt != 1) return;
    baloonAnim.stop();
    loopCnt = 0;
    baloonDone();
}

// She keeps the balloon: tied at her place, it stays whatever her face does next.
void Step2_Mossbury::baloonDone() {
    obj("tillyBalloon").visible = true;
    clip("baby1").gotoAndStop("normal");
    startWaiting(0);
    // Opens the hitGreen row through afterBaloon. Her wish for the green was already announced in
    // brownDone, so without this gate the wish alone would let the green be taken back before the
    // balloon.
    baloonFlag = true;
    flag = true;
    announce("wantGreen");
}

void Step2_Mossbury::takeGreen() {
    clip("Dgreen").gotoAndStop(1);
    carry("Dgreen");
    // Off once the green is in hand, so the same press cannot pick it up twice.
    sensitive("hitGreen", false);
    hint(14);
    clip("boy1").gotoAndStop("normal");
    stopSound(SC::SOUND_TEASE);
}

void Step2_Mossbury::giveGreen() {
    clip("baby1").gotoAndStop("fr_green");
    animToPlay = "greenAnim";
    wrenAsk1();
}

void Step2_Mossbury::greenDone() {
    clip("baby1").gotoAndStop("normal");
    obj("basket1").visible = true;
    clip("basket1").nextFrame();
    endWaiting(0);
    announce("wantBlack");
    clip("box1").gotoAndStop(1);
    obj("green").visible = true;
}
