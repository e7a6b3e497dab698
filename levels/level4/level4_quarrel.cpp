// The toy quarrel: the boy plays with the toy, Tilly wants it too and takes it; the boy
// calls Wren, who comes to the front, talks to Tilly and has her give the toy back.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

// The boy at the toy ends Tilly's endless second ride: off the cycle, or a laugh on the horse.
void Step4_Mossbury::boyAtToy() {
    landed(kBoy, "toy");
    sensitive("toy", false);
    clip("toy").gotoAndStop("toyAnim");
    playEffects("bob");
    bPos3 = true;
    chapter = 3;
    waitTime(kTilly) = 0;
    if (hPos2) {
        clip("cycle").gotoAndStop("babyBack");
    } else if (hPos3) {
        stopSound(SC::SOUND_HORSE);
        playEffects("laugh");
        clip("horse").gotoAndStop("babyLaugh");
        sensitive("horse", true);
        celebrate();
        tillyWish() = "fr_toy";
    }
}

void Step4_Mossbury::tillyBesideToy() {
    landed(kTilly, "hitBaby1");
    sensitive("hitBaby1", false);
    engine::Clip& seated = clip("baby1");
    seated.visible = true;
    seated.gotoAndStop("tense2");
    hPos4 = true;
}

void Step4_Mossbury::startFight() {
    obj("baby1").visible = false;
    stopSound(SC::SOUND_DOLL);
    clip("toy").gotoAndStop("fightAnim");
}

// Tilly has the toy; the boy sobs and wants Wren.
void Step4_Mossbury::callWren() {
    engine::Clip& seated = clip("baby1");
    seated.visible = true;
    seated.gotoAndStop("toyAnim");
    clip("toy").gotoAndStop("sobbing");
    playEffects("sob2");
    announce("fr_wren", kBoy);
}

void Step4_Mossbury::callWrenToFront() {
    hideBubble(kBoy);
    hint(1);
    obj("wren").visible = false;
    engine::Clip& front = clip("wren1");
    front.visible = true;
    front.gotoAndStop("toFront");
    obj("car").visible = false;
}

// Wren has reached the front and talks to Tilly.
void Step4_Mossbury::giveBhashan() {
    obj("car").visible = true;
    clip("wren1").gotoAndStop("normal");
    inner("wren1", "mc1").gotoAndPlay(2);
    clip("bubble3.hint").gotoAndStop("d2");
    clip("bubble3").gotoAndPlay(2);
    clip("baby1").gotoAndStop("tense1");
    playEffects("tense");
    waiting(kTilly) = true;
    waiting(kBoy) = true;
}

void Step4_Mossbury::giveBack() {
    clip("bubble3").gotoAndStop(1);
    obj("baby1").visible = false;
    clip("toy").gotoAndStop("takingToyAnim");
}

// The toy has passed back to the boy.
void Step4_Mossbury::toyHandedBack() {
    clockStops(kTilly);
    engine::Clip& seated = clip("baby1");
    seated.gotoAndStop("normal");
    seated.visible = false;
    clip("bubble9").gotoAndStop(1);
    park("bubble9", -400);
    clip("toy").gotoAndStop("givingToyAnim");
}

void Step4_Mossbury::toyGiven() {
    clip("toy").gotoAndStop("toyAnim");
    playEffects("bob");
    engine::Clip& seated = clip("baby1");
    seated.visible = true;
    seated.gotoAndStop("normal");
    obj("car").visible = false;
    clip("wren1").gotoAndStop("goBack");
    waitTime(kTilly) = 0;
    waiting(kTilly) = false;
    loopCnt = 0;
    announce("fr_baloon", kTilly);
    chapter = 4;
}

void Step4_Mossbury::wrenGone() {
    obj("car").visible = true;
    obj("wren1").visible = false;
    obj("wren").visible = true;
    wrenCnt = 0;
    clip("wren").gotoAndStop("normal");
}
