// The end of the morning: the black colour, the paper taken away, and the poem on the
// music box; switching it off ends the level.
#include "audio/SoundController_Mossbury.h"
#include "levels/level2/Step2_Mossbury.h"

// As with the other colours, painting waits for Wren's question; blackAnim calls blackDone on its
// frame 32. isBlackDone is already true from the drop on, before the painting ends.
void Step2_Mossbury::giveBlack() {
    clip("baby1").gotoAndStop("fr_black");
    isBlackDone = true;
    animToPlay = "blackAnim";
    wrenAsk1();
}

void Step2_Mossbury::blackDone() {
    waiting(kTilly) = true;
    clip("baby1").gotoAndStop("clap");
    playEffects("clap");
    obj("basket1").visible = true;
    clip("basket1").nextFrame();
    celebration(1).on = true;
    clip("box1").gotoAndStop(1);
    obj("black").visible = true;
}

void Step2_Mossbury::paperGone() {
    chapter = "poem";
    clip("baby1").gotoAndStop("lookWren");
    startWaiting(0);
    flag = true;
    say("fr_poem", "d1");
}

// Reached only while the music box is on frame 1. Moving it to frame 2 shuts this row of kTaps and
// opens the one for poemOff.
void Step2_Mossbury::poemOn() {
    hideBubble(3);
    hint(1);
    canPick = false;
    clip("musicBox").gotoAndStop(2);
    playEffects("switch");
    playEffects("poem");
    // The shared counter starts from 0 before isPray1 is raised.
    loopCnt = 0;
    waiting(kTilly) = waiting(kGirl) = true;
    isPray1 = true;
    for (const char* child : {"baby1", "boy1", "girl1"}) clip(child).gotoAndStop("poemAnim");
    updateScoreBar();
}

void Step2_Mossbury::poemOff() {
    hideBubble(3);
    hint(1);
    startWaiting(0);
    stopSound(SoundController_Mossbury::SOUND_POEM);
    // Back on frame 1, the box no longer passes the gate of the row that led here.
    clip("musicBox").gotoAndStop(1);
    playEffects("switch");
    clip("baby1").gotoAndStop("endLaugh");
    clip("boy1").gotoAndStop("clap");
    clip("girl1").gotoAndStop("clap");
    playEffects("laugh");
    playEffects("clap");
    updateScoreBar();
    beginFinalCelebration();
}

// Silences the laugh and the clapping that poemOff started, then ends the level.
void Step2_Mossbury::endOfLevel() {
    playEffects("stopLaugh");
    stopSound(SoundController_Mossbury::SOUND_CLAP);
    endWithLevelUp();
    waitTime(kTilly) = 0;
}
