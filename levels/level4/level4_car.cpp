// Car, horse, cycle, slide: Tilly and the girl ride the car; the girl rocks on the horse
// while Tilly rides the cycle once more; then Tilly slides down and falls.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

void Step4_Mossbury::liftTillyFromSeat() {
    lift(kTilly, hPos4, 15);
    engine::Clip& seated = clip("baby1");
    seated.visible = false;
    park("baby1", -500);
    engine::Clip& toy = clip("toy");
    toy.gotoAndStop(1);
    toy.visible = true;
    sensitive("baby1", true);
    sensitive("swing", true);
    // The girl wants to come along; she says so once Tilly sits in the car.
    girlWish() = "fr_car";
}

void Step4_Mossbury::tillyInCar() {
    landed(kTilly, "car");
    clip("car").gotoAndStop("fr_baby");
    clip("swing").gotoAndStop("girlNormal");
    stopSound(SC::SOUND_SWING);
    announce(girlWish(), kGirl);
    hPos5 = true;
}

void Step4_Mossbury::liftGirlFromSwingToCar() {
    lift(kGirl, gPos2, 16);
    clip("swing").gotoAndStop(1);
}

void Step4_Mossbury::girlInCar() {
    landed(kGirl, "car");
    clip("car").gotoAndStop("carAnim");
    playEffects("car");
    gPos3 = true;
}

void Step4_Mossbury::carLoop(engine::Clip& ride) {
    if (!lastLoop(loopCnt, kCarLoops, &ride)) return;
    stopSound(SC::SOUND_CAR);
    carDone();
}

void Step4_Mossbury::carDone() {
    clip("car").gotoAndStop("fr_static");
    announce("fr_horse", kGirl);
    clockStops(kTilly);
}

void Step4_Mossbury::liftGirlFromCar() {
    lift(kGirl, gPos3, 9);
    sensitive("horse", false);
    clip("car").gotoAndStop("fr_baby");
}

void Step4_Mossbury::girlOnHorse() {
    landed(kGirl, "horse");
    clip("horse").gotoAndStop("girlAnim");
    sndHorse = true;
    gPos4 = true;
    clockStops(kTilly);
    announce("fr_cycle", kTilly);
}

void Step4_Mossbury::liftTillyFromCar() {
    lift(kTilly, hPos5, 8);
    sensitive("cycle", false);
    clip("car").gotoAndStop(1);
}

// Her bubble stays where it was until she has fallen.
void Step4_Mossbury::tillyOnSlide() {
    landed(kTilly, "");
    park("hitSlide1", -500);
    clip("slide").gotoAndStop(2);
    hPos6 = true;
}

void Step4_Mossbury::tillyFall() {
    clip("slide").gotoAndStop(3);
    playEffects("cry");
    sensitive("hitSlide", true);
    placeBubble(kTilly, "hitSlide");
    announce("pickMe", kTilly);
    chapter = 6;
}
