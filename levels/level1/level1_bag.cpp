// Leaving for school: the bib back on its hook, Tilly on her feet, the school bag.
#include "audio/SoundController_Mossbury.h"
#include "levels/level1/Step1_Mossbury.h"

using SC = SoundController_Mossbury;

void Step1_Mossbury::liftBib() {
    carry("Dbib");
    clip("baby2").gotoAndStop("normal");
    waitTime() = 0;
    hint(8);
    hideBubble();
    sensitive("hitBib", true);
}

void Step1_Mossbury::hangBib() {
    clip("baby2").gotoAndStop("normal");
    sensitive("hitBib", false);
    endWaiting();
    obj("bib").visible = true;
    removeDragObject();
    hint(1);
    updateScoreBar();
    announce("makeMeStand");
}

void Step1_Mossbury::liftToStand() {
    engine::Clip& baby2 = clip("baby2");
    liftBaby(2, pos4);
    baby2.visible = false;
    baby2.mouseEnabled = false;
    hint(9);
    sensitive("hitBaby1", true);
}

void Step1_Mossbury::dropToStand() {
    removeDragObject();
    hint(1);
    sensitive("hitBaby1", false);
    park("hitBaby1");
    pos2 = true;
    endWaiting();
    loopCnt = 0;
    engine::Clip& baby1 = clip("baby1");
    baby1.visible = true;
    baby1.mouseEnabled = true;
    baby1.gotoAndStop("normal4");
    engine::DisplayObject& bubble = obj("bubble");
    bubble.scaleX = 1;
    bubble.x = 438.55;
    bubble.y = 70.1;
    updateScoreBar();
    announce("wantBag");
}

// The last act: she laughs with her bag, the wardrobe shuts for good, the bar fills.
void Step1_Mossbury::giveBag() {
    canPick = false;
    removeDragObject();
    clip("baby1").gotoAndStop("endLaugh");
    playEffects("laugh");
    playEffects("clap");
    clip("door").gotoAndStop(1);
    sensitive("door", false);
    startWaiting();
    hideBubble();
    clip("gameBar").gotoAndStop(100);
    sensitive("btnPause", false);
    celebration().on = true;
    updateScoreBar();
}

void Step1_Mossbury::endOfLevel() {
    stopSound(SC::SOUND_LAUGH);
    stopSound(SC::SOUND_CLAP);
    showHand = false;
    clip("bigHand").visible = false;
    showMouse();
    levelPop = true;
    clip("gameBar").gotoAndStop(100);
    showLevelUp();
    endGame = true;
}
