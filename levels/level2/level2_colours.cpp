// The colours lesson: the drawing paper, the colour box, yellow and brown.
#include "audio/SoundController_Mossbury.h"
#include "levels/level2/Step2_Mossbury.h"

// Ends the vegetables and opens the colours: the paper was the lesson's wish, but the next wish,
// the box, is Tilly's own.
void Step2_Mossbury::giveLessonPaper() {
    removeDragObject();
    clip("baby1").gotoAndStop("normal");
    hideBubble(3);
    hint(1);
    endWaiting(0);
    flag = false;
    obj("basket1").visible = true;
    // Frame 7 is the starting point for the colours: yellowDone steps to 8, brownDone sets 9,
    // greenDone steps to 10 and blackDone to 11.
    clip("basket1").gotoAndStop(7);
    announce("wantBox");
    updateScoreBar();
}

void Step2_Mossbury::giveBox() {
    removeDragObject();
    clip("baby1").gotoAndStop("normal");
    hideBubble(0);
    hint(1);
    endWaiting(0);
    for (const char* piece : {"box1", "green", "black", "brown", "yellow"}) obj(piece).visible = true;
    announce("wantYellow");
    updateScoreBar();
}

void Step2_Mossbury::giveYellow() {
    clip("baby1").gotoAndStop("fr_yellow");
    // Set before Wren asks, because the drop itself does not start the painting. When yellowAnim
    // reaches frame 31 its script calls yellowDone.
    animToPlay = "yellowAnim";
    wrenAsk1();
}

void Step2_Mossbury::yellowDone() {
    clip("baby1").gotoAndStop("laugh");
    playEffects("laugh");
    clip("box1").gotoAndStop(1);
    obj("basket1").visible = true;
    clip("basket1").nextFrame();
    obj("yellow").visible = true;
    celebration(0).on = true;
}

void Step2_Mossbury::yellowLaughEnded() {
    playEffects("stopLaugh");
    clip("baby1").gotoAndStop("normal");
    endWaiting(0);
    announce("wantBrown");
    // Brown is left out of this list because it is the colour she wishes for next.
    for (const char* colour : {"yellow", "green", "black"}) sensitive(colour, false);
}

void Step2_Mossbury::giveBrown() {
    clip("baby1").gotoAndStop("fr_brown");
    animToPlay = "brownAnim";
    wrenAsk1();
}

// While Tilly paints with the brown, the boy wants her green.
void Step2_Mossbury::setBoy() {
    stopSound(SoundController_Mossbury::SOUND_PAINT);
    clip("boy1").gotoAndStop("normal1");
    endWaiting(2);
    announce("wantGreen", 2);
    // She stays in this loop until boyBesideTilly moves her on to "brownBoy".
    clip("baby1").gotoAndStop("brownLoop");
}
