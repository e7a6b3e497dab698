// Car, horse, cycle, slide: Tilly and the girl ride the car; the girl rocks on the horse
// while Tilly rides the cycle once more; then Tilly slides down and falls.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

void Step4_Mossbury::liftTillyFromSeat() {
    lift(0, "Dbaby", hPos4);
    hideBubble(0);
    hint(15);
    engine::Clip& seated = clip("baby1");
    seated.visible = false;
    park("baby1", -500);
    engine::Clip& toy = clip("toy");
    toy.gotoAndStop(1);
    toy.visible = true;
    sensitive("baby1", true);
    sensitive("swing", true);
    // The girl wants to come along; she says so once Tilly sits in the car.
    nextAction1 = "fr_car";
}

void Step4_Mossbury::tillyInCar() {
    landed(0);
    isWaiting = true;
    loopCnt = 0;
    placeBubble(0, "car", true);
    waitingTime = 0;
    clip("car").gotoAndStop("fr_baby");
    clip("swing").gotoAndStop("girlNormal");
    stopSound(SC::SOUND_SWING);
    announce(nextAction1, 1);
    hPos5 = true;
}

void Step4_Mossbury::liftGirlFromSwingToCar() {
    lift(1, "Dgirl", gPos2);
    hideBubble(1);
    hint(16);
    clip("swing").gotoAndStop(1);
}

void Step4_Mossbury::girlInCar() {
    landed(1);
    placeBubble(1, "car");
    waitingTime1 = 0;
    isWaiting1 = true;
    clip("car").gotoAndStop("carAnim");
    playEffects("car");
    gPos3 = true;
}

void Step4_Mossbury::carLoop(engine::Clip& ride) {
    if (++loopCnt < kCarLoops) return;
    ride.stop();
    stopSound(SC::SOUND_CAR);
    loopCnt = 0;
    carDone();
}

void Step4_Mossbury::carDone() {
    clip("car").gotoAndStop("fr_static");
    announce("fr_horse", 1);
    waitingTime = 0;
    isWaiting = true;
}

void Step4_Mossbury::liftGirlFromCar() {
    lift(1, "Dgirl", gPos3);
    hideBubble(1);
    hint(9);
    sensitive("horse", false);
    clip("car").gotoAndStop("fr_baby");
}

void Step4_Mossbury::girlOnHorse() {
    landed(1);
    placeBubble(1, "horse");
    waitingTime1 = 0;
    isWaiting1 = true;
    clip("horse").gotoAndStop("girlAnim");
    sndHorse = true;
    gPos4 = true;
    isWaiting = true;
    waitingTime = 0;
    announce("fr_cycle", 0);
}

void Step4_Mossbury::liftTillyFromCar() {
    lift(0, "Dbaby", hPos5);
    hideBubble(0);
    hint(8);
    sensitive("cycle", false);
    clip("car").gotoAndStop(1);
}

// Her bubble stays where it was until she has fallen.
void Step4_Mossbury::tillyOnSlide() {
    landed(0);
    isWaiting = true;
    loopCnt = 0;
    park("hitSlide1", -500);
    clip("slide").gotoAndStop(2);
    hPos6 = true;
}

void Step4_Mossbury::tillyFall() {
    clip("slide").gotoAndStop(3);
    playEffects("cry");
    sensitive("hitSlide", true);
    placeBubble(0, "hitSlide", true);
    announce("pickMe", 0);
}
