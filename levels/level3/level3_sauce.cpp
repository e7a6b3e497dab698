// Sauce on Tilly's food, her clap, the plate taken away; then Wren's first task, the picture
// hung on the wall.
#include "audio/SoundController_Mossbury.h"
#include "levels/level3/Step3_Mossbury.h"

using SC = SoundController_Mossbury;

void Step3_Mossbury::pourSauce() {
    removeDragObject();
    hint(1);
    hideBubble();
    obj("plate3").visible = false;
    // The boy's munching stops for good: the table listens to Tilly now.
    sndFlag = true;
    stopSound(SC::SOUND_EAT1);
    clip("baby").gotoAndStop("sauceAnim");
    waiting() = true;
    updateScoreBar();
}

void Step3_Mossbury::sauceDone() {
    engine::Clip& plate = clip("plate3");
    plate.visible = true;
    plate.nextFrame();
    clip("baby").gotoAndStop("clap");
    playEffects("clap");
    celebration().on = true;
}

void Step3_Mossbury::sauceClapDone() {
    stopSound(SC::SOUND_CLAP);
    obj("plate3").visible = false;
    clip("baby").gotoAndStop("disAppear");
    wishOf() = "";
    flag = false;
    startWaiting();
}

void Step3_Mossbury::saucePlateGone() {
    clip("baby").gotoAndStop("normal");
    loopCnt = 0;
    can1 = true;
}

void Step3_Mossbury::hangPicture() {
    removeDragObject();
    sensitive("hitFrame", false);
    park("hitFrame");
    clip("baby").gotoAndStop("lookWren");
    startWaiting();
    hideBubble(1);
    hint(1);
    obj("frame1").visible = true;
    say("fr_planet");
    updateScoreBar();
}
