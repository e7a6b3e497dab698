// Level 2's setup, its rows (the routing of presses to its acts) and its hints.
#include "levels/level2/Step2_Mossbury.h"

#include <cmath>

#include "audio/SoundController_Mossbury.h"
#include "levels/level2/level2_scripts.h"

using SC = SoundController_Mossbury;

Step2_Mossbury::Step2_Mossbury()
    : Level_Mossbury(withScripts("Step2_Mossbury", bindLevel2Scripts), values()) {
    fillTables();
    fillRows();
    fillWrenScript();
    addInvariants();
    exposeLevelFields();
    for (int who : {kTilly, kGirl, kBoy}) waiting(who) = true;
    setScreen();
}

void Step2_Mossbury::setScreen() {
    for (const char* later : {"wren", "wren1", "baby", "baby1", "girl", "girl1", "boy", "boy1",
                              "tillyBalloon", "box1", "basket1", "green", "black", "brown", "yellow"})
        obj(later).visible = false;
}

// Each drop and tap is a row: what must be carried, under which wish of which child, on
// what, with which gate, and the act it runs. A carried child goes to the place her wish
// names; props go onto a child's drop area (the girl's, then Tilly's, then the boy's).
void Step2_Mossbury::fillRows() {
    auto act = [this](void (Step2_Mossbury::*f)()) { return [this, f] { (this->*f)(); }; };
    auto atTable = [this] { return hPos3; };
    auto boyAtTable = [this] { return bPos3; };
    targetDrops = {
        //  double   wish           target      hand canAct frame act                                  gate     channel
        {"Dbasket", "wantBasket", "hitPlace", 0, true, 0, act(&Step2_Mossbury::placeBasket), atTable, kLesson},
        {"Dbasket", "wantBasket1", "hitPlace", 0, true, 0, act(&Step2_Mossbury::placeSecondBasket), atTable, kLesson},
        // The carried children.
        {"Dbaby", "wantTeddy", "teddy", 0, false, 0, act(&Step2_Mossbury::dropOnTeddy), {}, kTilly},
        {"Dbaby", "wannaSit", "hitBaby", 0, false, 0, act(&Step2_Mossbury::seatTilly), {}, kTilly},
        {"Dgirl", "wantHorse", "horse", 0, false, 0, act(&Step2_Mossbury::dropOnHorse), {}, kGirl},
        {"Dgirl", "wannaSit", "hitGirl", 0, false, 0, act(&Step2_Mossbury::seatGirl), {}, kGirl},
        {"Dboy", "wantCycle", "cycle", 0, false, 0, act(&Step2_Mossbury::dropOnCycle), {}, kBoy},
        {"Dboy", "wannaSit", "hitBoy", 0, false, 0, act(&Step2_Mossbury::seatBoy), {}, kBoy},
        {"Dboy", "wantGreen", "hitFreind", 0, false, 0, act(&Step2_Mossbury::boyBesideTilly), {}, kBoy},
        {"Dboy", "pickMe", "hitBoy", 0, false, 0, act(&Step2_Mossbury::boyBackWithGreen), {}, kBoy},
    };
    characterDrops = {
        {"Ddoll", "wantDoll", "girl1.hit1", 0, true, 0, act(&Step2_Mossbury::giveDoll), {}, kGirl},
        {"Djuice", "wantJuice", "baby1.hit", 0, true, 0, act(&Step2_Mossbury::giveJuice), atTable, kTilly},
        {"Dfruits", "fr_apple", "baby1.hit", 0, true, 1, act(&Step2_Mossbury::feedVegetable), atTable, kLesson},
        {"Dfruits", "fr_potato", "baby1.hit", 0, true, 2, act(&Step2_Mossbury::feedVegetable), atTable, kLesson},
        {"Dfruits", "fr_mango", "baby1.hit", 0, true, 3, act(&Step2_Mossbury::feedVegetable), atTable, kLesson},
        {"Dfruits", "fr_carrot", "baby1.hit", 0, true, 4, act(&Step2_Mossbury::feedVegetable), atTable, kLesson},
        {"Dpaper", "wantPaper", "baby1.hit", 0, true, 0, act(&Step2_Mossbury::giveLessonPaper), atTable, kLesson},
        {"Dbox", "wantBox", "baby1.hit", 0, true, 0, act(&Step2_Mossbury::giveBox), atTable, kTilly},
        {"Dyellow", "wantYellow", "baby1.hit", 0, true, 0, act(&Step2_Mossbury::giveYellow), atTable, kTilly},
        {"Dbrown", "wantBrown", "baby1.hit", 0, true, 0, act(&Step2_Mossbury::giveBrown), atTable, kTilly},
        {"Dbaloon", "wantBaloon", "baby1.hit", 0, true, 0, act(&Step2_Mossbury::giveBaloon), atTable, kTilly},
        {"Dgreen", "wantGreen", "baby1.hit", 0, true, 0, act(&Step2_Mossbury::giveGreen), atTable, kTilly},
        {"Dblack", "wantBlack", "baby1.hit", 0, true, 0, act(&Step2_Mossbury::giveBlack), atTable, kTilly},
        {"Dpaper", "wantPaper", "boy1.hit2", 0, true, 0, act(&Step2_Mossbury::giveBoyPaper), boyAtTable, kBoy},
        {"Dcolor", "wantColor", "boy1.hit2", 0, true, 0, act(&Step2_Mossbury::giveColours), boyAtTable, kBoy},
    };
    auto musicBoxOn = [this](int frame) { return [this, frame] { return clip("musicBox").currentFrame() == frame; }; };
    taps = {
        //  target     wish        canAct hand closed act                                      gate   channel
        {"teddy", "clickMe", true, 0, "", act(&Step2_Mossbury::tidyTeddy), {}, kTilly},
        {"cycle", "clickMe", true, 0, "", act(&Step2_Mossbury::tidyCycle), {}, kBoy},
        {"horse", "clickMe", true, 0, "", act(&Step2_Mossbury::tidyHorse), {}, kGirl},
        {"cycle", "wannaSit", true, 0, "", act(&Step2_Mossbury::liftBoyOffCycle), {}, kBoy},
        {"horse", "wannaSit", true, 0, "", act(&Step2_Mossbury::liftGirlOffHorse), {}, kGirl},
        {"teddy", "wannaSit", true, 0, "", act(&Step2_Mossbury::liftTillyOffTeddy), {}, kTilly},
        // The prayer has no bubble: its wish is `nextAction4`, its sign the hint hand.
        {"hitBaby", "", false, 12, "", act(&Step2_Mossbury::startPrayer),
         [this] { return nextAction4 == "startPrayer"; }},
        {"boy1", "wantGreen", true, 0, "", act(&Step2_Mossbury::liftBoyToTilly), {}, kBoy},
        {"hitFreind", "pickMe", false, 7, "", act(&Step2_Mossbury::liftBoyWithGreen), {}, kBoy},
        {"hitGreen", "wantGreen", true, 0, "", act(&Step2_Mossbury::takeGreen), [this] { return baloonFlag; }, kTilly},
        {"musicBox", "fr_poem", true, 0, "", act(&Step2_Mossbury::poemOn), musicBoxOn(1), kLesson},
        {"musicBox", "fr_poem1", true, 0, "", act(&Step2_Mossbury::poemOff), musicBoxOn(2), kLesson},
    };
    // The wished thing is pointed at until it is carried, then where it goes.
    auto canAct = [this](int channel) { return [this, channel] { return bubbleAtCanAct(channel); }; };
    hints = {
        {"wantTeddy", 2, "", true, {}, kTilly},
        {"wantYellow", 14, "Dyellow", true, {}, kTilly},
        {"wantYellow", 18, "Dyellow", false, canAct(kTilly), kTilly},
        {"wantBrown", 14, "Dbrown", true, {}, kTilly},
        {"wantBrown", 21, "Dbrown", false, canAct(kTilly), kTilly},
        {"wantBlack", 14, "Dblack", true, {}, kTilly},
        {"wantBlack", 19, "Dblack", false, [this] { return !isBlackDone; }, kTilly},
        {"wantBox", 14, "Dbox", true, {}, kTilly},
        {"wantHorse", 2, "", true, {}, kGirl},
        {"wantCycle", 8, "", true, {}, kBoy},
        {"wantColor", 16, "Dcolor", false, {}, kBoy},
        {"wantBasket", 13, "Dbasket", true, {}, kLesson},
        {"wantBasket1", 13, "Dbasket", true, {}, kLesson},
        {"fr_apple", 14, "Dfruits", true, {}, kLesson},
        {"fr_apple", 17, "Dfruits", false, {}, kLesson},
        {"fr_potato", 14, "Dfruits", true, {}, kLesson},
        {"fr_mango", 14, "Dfruits", true, {}, kLesson},
        {"fr_carrot", 14, "Dfruits", true, {}, kLesson},
        {"wantPaper", 14, "Dpaper", true, {}, kLesson},
        {"fr_poem", 15, "", true, {}, kLesson},
        {"fr_poem1", 15, "", true, {}, kLesson},
    };
}

// ---- Hints ----

void Step2_Mossbury::actHint() {
    if (wishOf(kTilly) == "wantGreen" && !baloonFlag) {
        // The boy has her green: she looks at him and her tears come (lookBoy).
        loopCnt = 0;
        clip("baby1").gotoAndStop("lookBoy");
        playEffects("tense");
        waiting(kTilly) = true;
    } else if (wishOf(kTilly) == "wantGreen") {
        say("fr_manner", "d1");
    }
    showHint(kTilly);
}

void Step2_Mossbury::actHint1() { showHint(kGirl); }
void Step2_Mossbury::actHint2() { showHint(kBoy); }

void Step2_Mossbury::actHint3() {
    const std::string& task = wishOf(kLesson);
    if ((task == "wantBasket" || task == "wantBasket1") && carrying("Dbasket")) sensitive("hitPlace", true);
    showHint(kLesson);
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
    // A child lifted from the door leaves it, with her sounds and her bubble.
    static const struct {
        const char* name;
        int who;
        int hand;
        const char* toy;
    } kDoor[] = {{"baby", kTilly, 9, ""}, {"girl", kGirl, 10, "horse"}, {"boy", kBoy, 11, "cycle"}};
    for (auto& d : kDoor) {
        if (str != d.name) continue;
        stopLoops(d.who);
        *doorFlag(d.who) = false;
        // Lifted before her bubble popped up, she must not be asked for her toy on it.
        hideBubble(d.who);
        wishChannel(d.who).show = false;
        wishChannel(d.who).count = 0;
        hint(d.hand);
        if (*d.toy) sensitive(d.toy, true);
    }
    // The vegetable in the hand is the one the pile gave.
    if (carrying("Dfruits")) clip("Dfruits").gotoAndStop(std::min(4, clip("fruits").currentFrame() - 1));
    const std::string& task = wishOf(kLesson);
    if ((task == "wantBasket" || task == "wantBasket1") && carrying("Dbasket") && bubbleAtCanAct(kLesson))
        sensitive("hitPlace", true);
    // The wish's own double in the hand: the hint moves on to where it goes.
    for (const HintRow& row : hints)
        if (!row.dbl.empty() && carrying(row.dbl) && wishOf(row.channel) == row.wish && bubbleAtCanAct(row.channel)) {
            hint(row.whileCarried ? row.frame : 1);
            if (row.whileCarried) break;
        }
}

void Step2_Mossbury::restoreHint() {
    if (hintFrame() == 13 || hintFrame() == 14) hint(1);
    if (wishOf(kBoy) == "wantColor" && carrying("Dcolor")) hint(16);
    if (wishOf(kLesson) == "fr_apple" && carrying("Dfruits") && clip("Dfruits").currentFrame() == 1 &&
        bubbleAtCanAct(kLesson))
        hint(17);
    if (wishReady("wantYellow") && carrying("Dyellow")) hint(18);
    if (wishReady("wantBrown") && carrying("Dbrown")) hint(21);
    if (wishOf(kTilly) == "wantBlack" && carrying("Dblack") && !isBlackDone) hint(19);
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

bool* Step2_Mossbury::doorFlag(int who) { return who == kTilly ? &hPos1 : who == kGirl ? &gPos1 : &bPos1; }

void Step2_Mossbury::placeBubble(int channel, double x, double y, bool mirrored) {
    engine::DisplayObject& b = obj(wishChannel(channel).bubble);
    b.x = x;
    b.y = y;
    b.scaleX = mirrored ? -std::abs(b.scaleX) : std::abs(b.scaleX);
}

// A mirrored bubble points at its child from the other side; the picture inside it is turned
// back so that a doll or a colour reads the right way round. The pop-in sets the picture's
// scale on every frame, so this follows it each tick.
void Step2_Mossbury::keepWishPicturesReadable() {
    for (auto& ch : wishChannels) {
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
