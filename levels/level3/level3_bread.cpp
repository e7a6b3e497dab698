// The third plate and the bread: a slice on it, the star cutter, and jam from the jar with
// the spoon, which comes back to the hand full.
#include "audio/SoundController_Mossbury.h"
#include "levels/level3/Step3_Mossbury.h"

using SC = SoundController_Mossbury;

void Step3_Mossbury::serveThirdPlate() {
    sensitive("plate", false);  // the stack has served all its plates
    startEating("plateAnim1");
}

// Her third plate comes bare: the salad of the start went away with the first plate.
void Step3_Mossbury::plateDone1() { doneEating(14, "fr_bread"); }

void Step3_Mossbury::putBread() { startEating("breadAnim"); }

void Step3_Mossbury::breadDone() { doneEating(8, "fr_cutter"); }

void Step3_Mossbury::cutBread() { startEating("cutterAnim"); }

void Step3_Mossbury::cutterDone() {
    obj("cutter").visible = true;
    doneEating(0, "fr_spoon");
}

// The spoon dips into the jar; no other pick until it comes out with jam.
void Step3_Mossbury::dipSpoon() {
    removeDragObject();
    canPick = false;
    hideBubble();
    hint(1);
    clip("baby").gotoAndStop("normal");
    startWaiting();
    clip("jam").gotoAndStop(2);
    updateScoreBar();
}

// The full spoon is in the hand at once, and her bubble asks for it without a new pop-in.
void Step3_Mossbury::jamTaken() {
    clip("Dspoon").gotoAndStop(2);
    carry("Dspoon");
    canPick = true;
    endWaiting();
    hint(8);
    wishOf() = "fr_spoon1";
    showWishPicture("fr_spoon1");
    clip("bubble").gotoAndStop("canAct");
    clip("jam").gotoAndStop(1);
}

void Step3_Mossbury::spreadJam() {
    removeDragObject();
    clip("Dspoon").gotoAndStop(1);
    startEating("jamAnim");
}

void Step3_Mossbury::jamApplied() {
    chapter = "meal";
    doneEating(10, "fr_bread1");
}
