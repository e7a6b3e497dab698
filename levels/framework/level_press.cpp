// A press, in the order the levels rely on: buttons first, then nothing more while the
// level has ended or a snap-back flies; drops on targets, drops on characters, the miss,
// then picks and taps. Moves count rubs.
#include "engine/display/stage.h"
#include "game/Mossbury.h"
#include "levels/framework/Level_Mossbury.h"

void Level_Mossbury::onDown(engine::Event& e) {
    str = e.target ? e.target->name : "";
    press_ = {e.stageX, e.stageY};

    pressButtons();
    if (endGame || (t1 && t1->running())) return;

    checkDrops();
    if (dragObject) checkCharacterDrops();
    if (dragObject && targetObject && !isHeld(*dragObject.get())) setTweenValue();

    if (!dragObject) picksAndTaps();
}

void Level_Mossbury::picksAndTaps() {
    if (pickable(str)) attachDragObject();
    checkTaps();
}

void Level_Mossbury::pressButtons() {
    if (str == "btnPause") pauseButton();
    else if (str == "btnNext") nextButton();
    else if (str == "zippakid" && params.level <= 3) {
        if (auto* r = root()) r->playMoreGames();
    }
}

void Level_Mossbury::pauseButton() {
    clip("bigHand").visible = false;
    // Refused while anything is carried (a snap-back included) and once the pop-up is up.
    if (dragObject || levelPop) return;
    clip("btnPause").gotoAndStop(2);
    if (!Mossbury::Paused) pauseNow();
}

void Level_Mossbury::pauseNow() {
    if (auto* r = root()) r->pauseGame();
    Mossbury::Paused = true;
}

void Level_Mossbury::nextButton() {
    // Only once the entrance has ended; the click stays silent, the level being over.
    if (clip("levelUp").currentFrameLabel() != "middle") return;
    playEffects("click");
    gameOver(1);
}

void Level_Mossbury::onMove(engine::Event& e) {
    if (!e.target) return;
    for (auto& rub : rubs) {
        if (e.target->name != rub.target || !wishReady(rub.wish, rub.channel)) continue;
        bool toolOk = rub.tool.empty() ? !dragObject : carrying(rub.tool);
        if (!toolOk) continue;
        ++rub.count;
        if (rub.each) rub.each();
        if (rub.count >= rub.needed) {
            rub.count = 0;
            if (rub.done) rub.done();
        }
    }
}
