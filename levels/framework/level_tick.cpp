// One tick of a level: its duties in their fixed order.
#include <algorithm>

#include "engine/display/stage.h"
#include "game/Mossbury.h"
#include "levels/framework/Level_Mossbury.h"
#include "levels/framework/LevelTiming.h"

void Level_Mossbury::onEnter(engine::Event&) {
    showScore();
    if (endGame || levelPop) return;
    carryingDuty();
    if (pauseDuty()) return;

    loopSoundHygiene();
    attachHand();
    if (!params.openingAfterBar) openingDelay();
    storyTimers();
    celebrationChecks();
    barDuties();
    if (params.openingAfterBar) openingDelay();
    bubbleCountdowns();
    moodClocks();
    runningClock();
}

void Level_Mossbury::showScore() { text("scoreText").setText(std::to_string(gameScore)); }

bool Level_Mossbury::pauseDuty() {
    if (Mossbury::Paused) {
        park("bigHand", -500);
        return true;
    }
    clip("btnPause").gotoAndStop(1);
    return false;
}

void Level_Mossbury::carryingDuty() {
    bool carried = static_cast<bool>(dragObject);
    if (has("soundPannel")) obj("soundPannel").mouseEnabled = carried;
    if (!carried) return;
    clip("bigHand").visible = false;
    showHand = false;
}

void Level_Mossbury::openingDelay() {
    if (!canShow) return;
    ++orderWait;
    int last = 0;
    for (auto& cue : opening) last = std::max(last, cue.tick);
    for (auto& cue : opening)
        if (cue.tick == orderWait && cue.act) cue.act();
    if (orderWait >= last) {
        canShow = false;
        orderWait = 0;
    }
}

void Level_Mossbury::celebrationChecks() {
    for (CelebrationCheck& check : celebrations) {
        if (!check.on) continue;
        ++check.count;
        if (check.count < check.wait) continue;
        // Until a celebration label shows, the check comes back every tick.
        for (auto& c : check.cases) {
            if (clip(c.clip).currentLabel() != c.label) continue;
            check.on = false;
            check.count = 0;
            if (c.then) c.then();
            break;
        }
    }
}

void Level_Mossbury::moodClocks() {
    for (int who = 0; who < int(characters.size()); ++who) {
        if (!characters[size_t(who)].hasMoodClock() || waiting(who)) continue;
        // The story's names for the children's clocks.
        if (who == 0) BabyReaction();
        else if (who == 1) GirlReaction();
        else if (who == 2) BoyReaction();
        else moodClock(who);
    }
}

void Level_Mossbury::runningClock() {
    // A level whose last act is done can no longer be lost.
    if (!LevelTiming::timed || finalStarted_ || endGame || levelPop || levelTime <= 0) return;
    int perSecond = stage() ? stage()->tickRate() : 24;
    if (++clockTicks_ < perSecond) return;
    clockTicks_ = 0;
    --levelTime;
    getGameTime(levelTime);
    if (levelTime <= 0) gameOver(0);
}
