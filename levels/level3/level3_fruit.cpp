// The fruit plate: Wren's plate set out and filled, piece by piece, as she shows it; then
// Tilly's own plate and the same fruit, eaten one after another, and her clap.
#include <map>

#include "audio/SoundController_Mossbury.h"
#include "levels/level3/Step3_Mossbury.h"

using SC = SoundController_Mossbury;

namespace {

// Wren's plate takes the fruit in this order; the last one ends the demonstration.
const std::map<std::string, std::string> kNextTask = {
    {"fr_cake", "fr_strawberry"}, {"fr_strawberry", "fr_rasberry"}, {"fr_rasberry", "fr_banana"}};

const std::map<std::string, const char*> kFruitAnim = {{"fr_cake", "cakeAnim"},
                                                       {"fr_strawberry", "strawberryAnim"},
                                                       {"fr_rasberry", "rasberryAnim"},
                                                       {"fr_banana", "bananaAnim"}};

}  // namespace

void Step3_Mossbury::placeDemoPlate() {
    sensitive("hitPlate", false);
    removeDragObject();
    obj("plate1").visible = true;
    hint(1);
    hideBubble(1);
    announce("fr_cake", 1);
    waitTime() = 0;
    clip("baby").gotoAndStop("lookPlate");
    updateScoreBar();
}

void Step3_Mossbury::addToDemoPlate() {
    const std::string next = kNextTask.at(wishOf(1));
    removeDragObject();
    clip("plate1").nextFrame();
    hint(1);
    hideBubble(1);
    announce(next, 1);
    waitTime() = 0;
    clip("baby").gotoAndStop("lookPlate");
    updateScoreBar();
}

void Step3_Mossbury::finishDemoPlate() {
    removeDragObject();
    clip("plate1").nextFrame();
    hint(1);
    hideBubble(1);
    clip("baby").gotoAndStop("lookPlate");
    startWaiting();
    say("fr_what");
    updateScoreBar();
}

void Step3_Mossbury::servePlate() { startEating("plateAnim"); }

void Step3_Mossbury::plateDone() { doneEating(3, "fr_cake"); }

void Step3_Mossbury::eatFruit() { startEating(kFruitAnim.at(wishOf())); }

void Step3_Mossbury::cakeDone() { doneEating(0, "fr_strawberry"); }
void Step3_Mossbury::strawberryDone() { doneEating(0, "fr_rasberry"); }
void Step3_Mossbury::rasberryDone() { doneEating(0, "fr_banana"); }

// Her plate is a sunny face of fruit, like Wren's: Wren praises her.
void Step3_Mossbury::bananaDone() {
    engine::Clip& plate = clip("plate3");
    plate.nextFrame();
    plate.visible = true;
    wishOf(1) = "";
    clip("baby").gotoAndStop("lookWren");
    startWaiting();
    say("fr_wellDone");
}

void Step3_Mossbury::bananaClapDone() {
    stopSound(SC::SOUND_CLAP);
    obj("plate3").visible = false;
    clip("baby").gotoAndStop("disAppear1");
    startWaiting();
}

void Step3_Mossbury::sunGone() {
    loopCnt = 0;
    clip("baby").gotoAndStop("normal");
    startWaiting();
    can2 = true;
}

void Step3_Mossbury::startEating(const char* anim) {
    removeDragObject();
    hideBubble();
    obj("plate3").visible = false;
    hint(1);
    clip("baby").gotoAndStop(anim);
    waiting() = true;
    updateScoreBar();
}

void Step3_Mossbury::doneEating(int plateFrame, const char* nextWish) {
    engine::Clip& plate = clip("plate3");
    if (plateFrame) plate.gotoAndStop(plateFrame);
    else plate.nextFrame();
    plate.visible = true;
    clip("baby").gotoAndStop("normal");
    endWaiting();
    flag = false;
    announce(nextWish);
}
