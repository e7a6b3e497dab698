// The sandwich: the second slice on top, sauce on it; then the whole meal eaten and the
// plate taken away, leaving a smear on her face.
#include "levels/level3/Step3_Mossbury.h"

void Step3_Mossbury::putBread1() { startEating("breadAnim1"); }

void Step3_Mossbury::breadDone1() { doneEating(11, "fr_sauce1"); }

void Step3_Mossbury::pourSauce1() { startEating("sauceAnim1"); }

void Step3_Mossbury::sauceDone1() {
    engine::Clip& plate = clip("plate3");
    plate.gotoAndStop(12);
    plate.visible = true;
    tillySays("d6");
}

void Step3_Mossbury::serveMeal() { startEating("eatAnim"); }

void Step3_Mossbury::eatingDone() { clip("baby").gotoAndStop("disAppear2"); }

void Step3_Mossbury::plateGone() {
    chapter = "towel";
    clip("baby").gotoAndStop("cleanAnim");
    startWaiting();
    announce("fr_clean");
    loopCnt = 0;
    sensitive("hitMess", true);
}
