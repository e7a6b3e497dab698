// At the table: juice for Tilly, a doll for the girl, paper and colours for the boy; then
// Tilly looks around and thinks.
#include "audio/SoundController_Mossbury.h"
#include "levels/level2/Step2_Mossbury.h"

// The gifts form a chain: juice brings the doll wish, the doll brings the boy's paper wish, the
// paper his colours, and the colours send Tilly on to look around.
void Step2_Mossbury::giveJuice() {
    removeDragObject();
    clip("baby1").gotoAndStop("juiceAnim");
    // No new wish follows for her here, so the old one is emptied rather than left to match the
    // juice row again.
    wishOf(kTilly).clear();
    hideBubble(0);
    startWaiting(0);
    endWaiting(1);
    announce("wantDoll", 1);
    updateScoreBar();
}

void Step2_Mossbury::giveDoll() {
    removeDragObject();
    startWaiting(1);
    hideBubble(1);
    clip("girl1").gotoAndStop("dollAnim");
    playEffects("doll");
    endWaiting(2);
    announce("wantPaper", 2);
    updateScoreBar1();
}

void Step2_Mossbury::giveBoyPaper() {
    removeDragObject();
    clip("boy1").gotoAndStop("normalPaper");
    hideBubble(2);
    endWaiting(2);
    announce("wantColor", 2);
    updateScoreBar2();
}

void Step2_Mossbury::giveColours() {
    removeDragObject();
    clip("boy1").gotoAndStop("drawingAnim");
    wishOf(kBoy).clear();
    hideBubble(2);
    startWaiting(2);
    obj("juice").visible = true;
    startWaiting(0);
    loopCnt = 0;
    // Leaving juiceAnim early would skip its frame 21, which normally stops this sound.
    stopSound(SoundController_Mossbury::SOUND_MILK);
    clip("baby1").gotoAndStop("hereThere");
    playEffects("watch");
    updateScoreBar2();
}

void Step2_Mossbury::startThink() {
    // The end of this thought, frame 60 of the "d1" clip, is what calls thinkDone.
    clip("bubble.hint").gotoAndStop("d1");
    clip("bubble").gotoAndPlay(2);
    loopCnt = 0;
    clip("baby1").gotoAndStop("thinkAnim");
}

void Step2_Mossbury::thinkDone() {
    chapter = "vegetables";
    hideBubble(0);
    clip("baby1").gotoAndStop("lookWren");
    startWaiting(0);
    say("fr_learnVeg", "innerHint");
}
