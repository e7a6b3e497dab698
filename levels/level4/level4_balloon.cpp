// Balloon and sharing: Tilly plays with a balloon, then wishes the toy again; a tap on the
// toy makes the boy hand it to her, she says thanks, and the boy goes back to the drum.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

void Step4_Mossbury::baloonLoop(engine::Clip& play) {
    if (!lastLoop(loopCnt, kBaloonLoops, &play)) return;
    baloonDone();
}

void Step4_Mossbury::baloonDone() {
    clip("baby1").gotoAndStop("normal");
    waitTime(kTilly) = 0;
    waiting(kTilly) = false;
    announce("fr_toy1", kTilly);
}

void Step4_Mossbury::tapToyToShare() {
    hideBubble(kTilly);
    hint(1);
    clip("toy").gotoAndStop("sayD");
    stopSound(SC::SOUND_DOLL);
    updateScoreBar();
}

void Step4_Mossbury::toyGiven1() {
    clip("toy").gotoAndStop("normal");
    engine::Clip& seated = clip("baby1");
    seated.visible = true;
    seated.gotoAndStop("sayD");
    clockRuns(kBoy);
    announce("fr_drum", kBoy);
}

void Step4_Mossbury::thanksDone() {
    playEffects("bob");
    clip("baby1").gotoAndStop("toyAnim");
}

void Step4_Mossbury::liftBoyFromToy() {
    lift(kBoy, bPos3, 12);
    engine::Clip& toy = clip("toy");
    toy.gotoAndStop("blank");
    toy.visible = false;
}
