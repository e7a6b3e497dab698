// The milk bottle: open the lid, fill it from the jug, close it, give it.
#include "levels/level1/Step1_Mossbury.h"

void Step1_Mossbury::openLid() {
    clip("bottle").gotoAndStop(2);
    hideBubble();
    clip("baby2").gotoAndStop("normal1");
    startWaiting();
    updateScoreBar();
}

void Step1_Mossbury::lidDone() {
    endWaiting();
    announce("fillBottle");
}

void Step1_Mossbury::fillBottle() {
    clip("baby2").gotoAndStop("normal1");
    hideBubble();
    startWaiting();
    removeDragObject();
    hint(1);
    clip("bottle").gotoAndStop(3);
    updateScoreBar();
}

// Only the hint hand leads to the lid: no bubble.
void Step1_Mossbury::bottleFilled() {
    engine::Clip& jug = clip("jug");
    jug.gotoAndStop(2);
    jug.visible = true;
    clip("baby2").gotoAndStop("normal1");
    endWaiting();
    wishOf() = "closeLid";
    sensitive("hitLid", true);
    hint(13);
}

void Step1_Mossbury::closeLid() {
    playEffects("click");
    clip("bottle").gotoAndStop(5);
    hint(1);
    // The lid's hit area lies over the bottle, which must be picked up next.
    sensitive("hitLid", false);
    park("hitLid");
    clip("baby2").gotoAndStop("normal1");
    startWaiting();
    updateScoreBar();
}

void Step1_Mossbury::bottleReady() {
    clip("bottle").gotoAndStop(4);
    endWaiting();
    announce("giveMilk");
}

void Step1_Mossbury::giveMilk() {
    removeDragObject();
    clip("baby2").gotoAndStop("milkAnim");
    playEffects("milk");
    clip("Dbottle").gotoAndStop(1);
    startWaiting();
    loopCnt = 0;
    hideBubble();
    updateScoreBar();
}

void Step1_Mossbury::drinkingPass(engine::Clip& drinking) {
    if (++loopCnt != 1) return;
    drinking.stop();
    loopCnt = 0;
    clip("baby2").gotoAndStop("bottleRemove");
}

void Step1_Mossbury::milkDone() {
    engine::Clip& bottle = clip("bottle");
    bottle.gotoAndStop(1);
    bottle.visible = true;
    clip("baby2").gotoAndStop("normal1");
    endWaiting();
    announce("removeBip");
}
