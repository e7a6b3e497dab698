// Level 2's setup, hints and the routing of presses to its acts. Each drop and tap is a row:
// what must be carried, under which wish of which child, on what, with which gate.
#include "levels/level2/Step2_Mossbury.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundController_Mossbury.h"
#include "levels/level2/level2_rows.h"
#include "levels/level2/level2_scripts.h"

using SC = SoundController_Mossbury;

using namespace level2;

namespace {

const std::string& boundScene() {
    static const std::string scene = "Step2_Mossbury";
    bindLevel2Scripts();
    return scene;
}

bool runDrops(Step2_Mossbury& level, const std::vector<Drop>& rows) {
    for (const Drop& d : rows) {
        if (!level.dropReady(d.dbl, d.channel, d.wish, d.target, d.canAct)) continue;
        if (d.gate && !d.gate(level)) continue;
        (level.*d.act)();
        return true;
    }
    return false;
}

}  // namespace

Step2_Mossbury::Step2_Mossbury() : Level_Mossbury(boundScene(), values()) {
    isWaiting = isWaiting1 = isWaiting2 = true;
    fillTables();
    fillWrenScript();
    exposeLevelFields();
    setScreen();
}

void Step2_Mossbury::setScreen() {
    for (const char* later : {"wren", "wren1", "baby", "baby1", "girl", "girl1", "boy", "boy1",
                              "box1", "basket1", "green", "black", "brown", "yellow"})
        obj(later).visible = false;
}

void Step2_Mossbury::init() { Level_Mossbury::init(); }

bool Step2_Mossbury::dropReady(const char* dbl, int channel, const char* wish, const char* target,
                               bool canAct) {
    if (!carrying(dbl) || wishOf(channel) != wish) return false;
    if (canAct && !bubbleAtCanAct(channel)) return false;
    return pressedOn(target);
}

void Step2_Mossbury::checkDrops() {
    if (!carryingAny()) return;
    if (runDrops(*this, kBasketDrops)) return;
    if (carrying("Dbaby")) checkBabyAct();
    else if (carrying("Dgirl")) checkGirlAct();
    else if (carrying("Dboy")) checkBoyAct();
}

void Step2_Mossbury::checkBabyAct() { runDrops(*this, kChildDrops); }
void Step2_Mossbury::checkGirlAct() { runDrops(*this, kChildDrops); }
void Step2_Mossbury::checkBoyAct() { runDrops(*this, kChildDrops); }

void Step2_Mossbury::checkCharacterDrops() {
    if (carryingAny() && (pressedOn("girl") || pressedOn("girl1"))) onGirlClick();
    if (carryingAny() && (pressedOn("baby") || pressedOn("baby1"))) onBabyClick();
    if (carryingAny() && (pressedOn("boy") || pressedOn("boy1"))) onBoyClick();
}

void Step2_Mossbury::onGirlClick() { runDrops(*this, kDropsOnGirl); }
void Step2_Mossbury::onBabyClick() { runDrops(*this, kDropsOnTilly); }
void Step2_Mossbury::onBoyClick() { runDrops(*this, kDropsOnBoy); }

void Step2_Mossbury::checkTaps() {
    if (carryingAny()) return;
    for (const Tap& t : kTaps) {
        if (str != t.name || wishOf(t.channel) != t.wish) continue;
        if (t.canAct && !bubbleAtCanAct(t.channel)) continue;
        if (t.hand && hintFrame() != t.hand) continue;
        if (t.gate && !t.gate(*this)) continue;
        (this->*t.act)();
        return;
    }
}

// ---- Hints ----

void Step2_Mossbury::actHint() {
    if (nextAction == "wantTeddy") hint(2);
    else if (nextAction == "wantGreen" && !baloonFlag) {
        loopCnt = 0;
        clip("baby1").gotoAndStop("lookBoy");
        playEffects("tense");
        isWaiting = true;
    } else if (nextAction == "wantGreen") {
        say("fr_manner", "d1");
    }
    hintForWish(kTilly);
}

void Step2_Mossbury::actHint1() {
    if (nextAction1 == "wantHorse") hint(2);
}

void Step2_Mossbury::actHint2() {
    if (nextAction2 == "wantCycle") hint(8);
    hintForWish(kBoy);
}

void Step2_Mossbury::actHint3() {
    if (nextAction3 == "fr_poem" || nextAction3 == "fr_poem1") {
        hint(15);
        return;
    }
    if ((nextAction3 == "wantBasket" || nextAction3 == "wantBasket1") && carrying("Dbasket"))
        sensitive("hitPlace", true);
    hintForWish(kLesson);
}

void Step2_Mossbury::hintForWish(int channel) {
    for (const Hint& h : kHints) {
        if (h.channel != channel || wishOf(channel) != h.wish) continue;
        int frame = carrying(h.dbl) ? h.carried : h.waiting;
        if (frame) hint(frame);
    }
}

// The wished colour alone takes presses while Tilly waits for it.
void Step2_Mossbury::myBubble(const std::string& wish) {
    static const std::pair<const char*, const char*> kColours[] = {
        {"wantYellow", "yellow"}, {"wantBrown", "brown"}, {"wantGreen", "green"}, {"wantBlack", "black"}};
    bool colourWish = false;
    for (auto& [w, colour] : kColours) colourWish = colourWish || wish == w;
    if (!colourWish) return;
    for (auto& [w, colour] : kColours) sensitive(colour, wish == w);
}

void Step2_Mossbury::actProp() {
    if (str == "baby") {
        stopLoops(kTilly);
        hPos1 = false;
        hideBubble(kTilly);
        hint(9);
    } else if (str == "girl") {
        stopLoops(kGirl);
        gPos1 = false;
        hideBubble(kGirl);
        hint(10);
        sensitive("horse", true);
    } else if (str == "boy") {
        stopLoops(kBoy);
        bPos1 = false;
        hideBubble(kBoy);
        hint(11);
        sensitive("cycle", true);
    }
    // The vegetable in the hand is the one the stack gave.
    if (carrying("Dfruits")) clip("Dfruits").gotoAndStop(std::min(4, clip("fruits").currentFrame() - 1));
    if ((nextAction3 == "wantBasket" || nextAction3 == "wantBasket1") && carrying("Dbasket") &&
        bubbleAtCanAct(kLesson)) {
        sensitive("hitPlace", true);
        hint(13);
    }
    for (const Hint& h : kHints) {
        if (h.dbl != std::string("Dbasket") && carrying(h.dbl) && wishOf(h.channel) == h.wish &&
            bubbleAtCanAct(h.channel))
            hint(h.carried ? h.carried : 1);
    }
}

void Step2_Mossbury::restoreHint() {
    if (hintFrame() == 13 || hintFrame() == 14) hint(1);
    if (nextAction2 == "wantColor" && carrying("Dcolor")) hint(16);
    if (nextAction3 == "fr_apple" && carrying("Dfruits") && clip("Dfruits").currentFrame() == 1 &&
        bubbleAtCanAct(kLesson))
        hint(17);
    if (nextAction == "wantYellow" && carrying("Dyellow") && bubbleAtCanAct(kTilly)) hint(18);
    if (nextAction == "wantBrown" && carrying("Dbrown") && bubbleAtCanAct(kTilly)) hint(21);
    if (nextAction == "wantBlack" && carrying("Dblack") && !isBlackDone) hint(19);
}

// ---- The tick ----

void Step2_Mossbury::onEnter(engine::Event& e) {
    Level_Mossbury::onEnter(e);
    keepWishPicturesReadable();
}

void Step2_Mossbury::storyTimers() {
    for (auto& t : timers_) runTimer(t);
}

void Step2_Mossbury::runTimer(StoryTimer& t) {
    if (!*t.on) return;
    ++loopCnt;
    for (auto& cue : t.cues)
        if (cue.tick == loopCnt && cue.act) cue.act();
    if (loopCnt >= t.cues.back().tick) {
        *t.on = false;
        loopCnt = 0;
    }
}

// At the table in mild mode Tilly has chains of her own, for the clock and for a miss.
void Step2_Mossbury::missReaction() {
    mildAtTable_ = hPos3 && flag;
    Level_Mossbury::missReaction();
}

void Step2_Mossbury::BabyReaction() {
    mildAtTable_ = hPos3 && flag;
    Level_Mossbury::BabyReaction();
}

// ---- Small verbs ----

void Step2_Mossbury::placeBubble(int channel, double x, double y, bool mirrored) {
    engine::DisplayObject& b = obj(wishChannels[size_t(channel)].bubble);
    b.x = x;
    b.y = y;
    b.scaleX = mirrored ? -std::abs(b.scaleX) : std::abs(b.scaleX);
}

// A mirrored bubble points at its child from the other side; the picture inside it is turned
// back so that a doll or a colour reads the right way round. The pop-in sets the picture's
// scale on every frame, so this follows it each tick.
void Step2_Mossbury::keepWishPicturesReadable() {
    for (auto& ch : wishChannels) {
        if (!has(ch.bubble + ".hint")) continue;
        engine::DisplayObject& picture = obj(ch.bubble + ".hint");
        double size = std::abs(picture.scaleX);
        picture.scaleX = obj(ch.bubble).scaleX < 0 ? -size : size;
    }
}

void Step2_Mossbury::startWaiting(int who) {
    waiting(who) = true;
    waitTime(who) = 0;
}

void Step2_Mossbury::endWaiting(int who) {
    waiting(who) = false;
    waitTime(who) = 0;
}

void Step2_Mossbury::stopLoops(int who) {
    static const struct {
        const char* sob;
        const char* cry;
        int watch, tense;
    } kLoops[] = {{"stopSob", "stopCry", SC::SOUND_WATCH, SC::SOUND_TENSED},
                  {"stopSob1", "", SC::SOUND_WATCH1, SC::SOUND_TENSED1},
                  {"stopSob2", "", SC::SOUND_WATCH2, SC::SOUND_TENSED2}};
    auto& l = kLoops[who];
    if (*l.cry) playEffects(l.cry);
    playEffects(l.sob);
    stopSound(l.watch);
    stopSound(l.tense);
}
