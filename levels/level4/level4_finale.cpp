// Finale: a tap on Wren, who switches the music on; all three jump to it, and after the
// fifth pass the level ends with its pop-up.
#include "audio/SoundController_Mossbury.h"
#include "levels/level4/Step4_Mossbury.h"

using SC = SoundController_Mossbury;

void Step4_Mossbury::askForMusic() {
    hideBubble(kBoy);
    hideBubble(kTilly);
    hint(1);
    obj("musicBox").visible = false;
    clip("wren").gotoAndStop(2);
    updateScoreBar();
}

void Step4_Mossbury::musicOn() {
    engine::Clip& box = clip("musicBox");
    box.visible = true;
    box.gotoAndStop(2);
    loopCnt = 0;
    wrenCnt = 0;
    clip("wren").gotoAndStop("normal");
    clip("jump").gotoAndStop("allJump");
    waiting(kTilly) = waiting(kGirl) = waiting(kBoy) = true;
    // The bar full, the pause button out of use, and the running clock stopped.
    beginFinalCelebration();
    celebration(0).on = false;
    celebration(0).count = 0;
}

void Step4_Mossbury::allJumpLoop() {
    if (tillyWish() != "fr_music") return;
    if (++loopCnt == kAllJumpPasses) endLevel();
}

void Step4_Mossbury::endLevel() {
    endWithLevelUp();
    waitTime(kTilly) = 0;
}

// The music plays on its own channel of effects: it stops before the pop-up.
void Step4_Mossbury::showLevelUp() {
    stopSound(SC::SOUND_DJ);
    Level_Mossbury::showLevelUp();
}
