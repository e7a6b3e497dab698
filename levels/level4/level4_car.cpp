// Car, horse, cycle, slide: Tilly and the girl ride the car; the girl rocks on the horse
// while Tilly rides the cycle once more; then Tilly slides down and falls.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

void Step4_Mossbury::liftTillyFromSeat() {
    lift(kTilly, "Dbaby", hPos4);
    hideBubble(kTilly);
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
    girlWish() = "fr_car";
}

void Step4_Mossbury::tillyInCar() {
    landed(kTilly);
    waiting(kTilly) = true;
    loopCnt = 0;
    placeBubble(kTilly, "car", true);
    waitTime(kTilly) = 0;
    clip("car").gotoAndStop("fr_baby");
    clip("swing").gotoAndStop("girlNormal");
    stopSound(SC::SOUND_SWING);
    announce(girlWish(), kGirl);
    hPos5 = true;
}

void Step4_Mossbury::liftGirlFromSwingToCar() {
    lift(kGirl, "Dgirl", gPos2);
    hideBubble(kGirl);
    hint(16);
    clip("swing").gotoAndStop(1);
}

void Step4_Mossbury::girlInCar() {
    landed(kGirl);
    placeBubble(kGirl, "car");
    waitTime(kGirl) = 0;
    waiting(kGirl) = true;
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
    announce("fr_horse", kGirl);
    waitTime(kTilly) = 0;
    waiting(kTilly) = true;
}

void Step4_Mossbury::liftGirlFromCar() {
    lift(kGirl, "Dgirl", gPos3);
    hideBubble(kGirl);
    hint(9);
    sensitive("horse", false);
    clip("car").gotoAndStop("fr_baby");
}

void Step4_Mossbury::girlOnHorse() {
    landed(kGirl);
    placeBubble(kGirl, "horse");
    waitTime(kGirl) = 0;
    waiting(kGirl) = true;
    clip("horse").gotoAndStop("girlAnim");
    sndHorse = true;
    gPos4 = true;
    waiting(kTilly) = true;
    waitTime(kTilly) = 0;
    announce("fr_cycle", kTilly);
}

void Step4_Mossbury::liftTillyFromCar() {
    lift(kTilly, "Dbaby", hPos5);
    hideBubble(kTilly);
    hint(8);
    sensitive("cycle", false);
    clip("car").gotoAndStop(1);
}

// Her bubble stays where it was until she has fallen.
void Step4_Mossbury::tillyOnSlide() {
    landed(kTilly);
    waiting(kTilly) = true;
    loopCnt = 0;
    park("hitSlide1", -500);
    clip("slide").gotoAndStop(2);
    hPos6 = true;
}

void Step4_Mossbury::tillyFall() {
    clip("slide").gotoAndStop(3);
    playEffects("cry");
    sensitive("hitSlide", true);
    placeBubble(kTilly, "hitSlide", true);
    announce("pickMe", kTilly);
}
