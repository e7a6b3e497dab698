/*
 * Fills the framework's tables with a short story of three wishes and supplies the routines those
 * tables call. The opening step announces the apple; each matching drop then runs its own act,
 * which clears the pointer and the bubble and raises the bar. The apple act leaves the next wish
 * to the celebration step, the cookie act announces the ball itself, and the ball act starts the
 * final celebration, which ends the level. Tables and acts meet through strings, so clip labels,
 * wishes and effect names must match exactly in both.
 */
#include "tests/game/framework_test_level.h"

#include "audio/SoundController_Mossbury.h"

using SC = SoundController_Mossbury;

LevelParams TestLevel_Mossbury::defaults() {
    LevelParams p;
    p.level = 1;
    // The bar tests rest on these numbers. A rise of 34 ticks moves the bar on its first 33; with
    // the step counter at 0 and a period of 8, it steps at 0, 8, 16, 24 and 32, so five frames.
    p.levelTime = 120;
    p.barStepPeriod = 8;
    p.barRiseLength = 34;
    return p;
}

TestLevel_Mossbury::TestLevel_Mossbury(const LevelParams& p)
    : Level_Mossbury("FrameworkTestScene", p) {
    opening = {{10, [this] { decideFirstAction(); }}};
    wishChannels = {{"bubble", 8, [this] { actHint(); }, {}}};
    // Left alone, the baby goes from normal to watch to tense, then swings between sobbing and
    // tense. The rows that leave sobbing or crying name the stop effect first, so the old loop
    // ends before the next sound starts.
    characters = {{80,
                   {{nullptr, "baby",
                     {{"normal", "watch", {"watch"}},
                      {"watch", "tense", {"tense"}},
                      {"tense", "sobbing", {"sob"}},
                      {"sobbing", "tense", {"stopSob", "tense"}},
                      {"crying", "sobbing", {"stopCry", "sob"}}},
                     {},
                     nullptr,
                     {{"normal", "tense", {"tense"}},
                      {"watch", "tense", {"tense"}},
                      {"tense", "sobbing", {"sob"}}},
                     nullptr,
                     {{{"crying"}, "stopCry", -1},
                      {{"sobbing"}, "stopSob", -1},
                      {{"watch"}, "", SC::SOUND_WATCH},
                      {{"tense"}, "", SC::SOUND_TENSED}}}}}};
    effects = {
        {"sob", playOf(SC::SOUND_SOB)},     {"stopSob", stopOf(SC::SOUND_SOB)},
        {"cry", playOf(SC::SOUND_CRY)},     {"stopCry", stopOf(SC::SOUND_CRY)},
        {"watch", playOf(SC::SOUND_WATCH)}, {"tense", playOf(SC::SOUND_TENSED)},
        {"click", playOf(SC::SOUND_CLICK)}, {"drop", playOf(SC::SOUND_DROP)},
        {"clap", playOf(SC::SOUND_CLAP)},   {"laugh", playOf(SC::SOUND_LAUGH)},
        {"stopLaugh", stopOf(SC::SOUND_LAUGH)}, {"type", nothing()},
    };
    props = {{"apple", false, {}}, {"ball", false, {}}, {"cookies", true, {}}};
    heldObjects = {{"Dball", "wantBall", 0}};
    snapBacks = {{"Dcookies", 2, 0, 282, 404}, {"Dcookies", 3, 0, 300, 400}};
    hitAreas = {"hitBox"};
    // After 40 ticks the row whose label the baby shows is run. If she shows neither clap nor
    // endLaugh, the celebration stays on and is checked again each tick.
    celebrations = {{40,
                     {{"baby", "clap",
                       [this] {
                           stopSound(SC::SOUND_CLAP);
                           clip("baby").gotoAndStop("normal");
                           waitTime() = 0;
                           waiting() = false;
                           announce("wantCookie");
                       }},
                      {"baby", "endLaugh", [this] { endOfLevel(); }}}}};
    while (characters.size() < size_t(p.barChannels)) characters.push_back({0, {}, ""});

    characterDrops = {
        {"Dapple", "wantApple", "baby", 0, true, 0, [this] { giveApple(); }},
        {"Dcookies", "wantCookie", "baby", 0, true, 0, [this] { giveCookie(); }},
    };
    targetDrops = {{"Dball", "wantBall", "hitBox", 0, true, 0, [this] { ballInBox(); }}};
    hints = {{"wantApple", 2, "Dapple", false},
             {"wantCookie", 3, "Dcookies", false},
             {"wantBall", 5, "Dball", true},
             {"wantBall", 4, "", true}};
}

void TestLevel_Mossbury::decideFirstAction() {
    announce("wantApple");
    waiting() = false;
    waitTime() = 0;
}

void TestLevel_Mossbury::actHint() { showHint(); }

void TestLevel_Mossbury::actProp() {
    // Any other load leaves the hint as it is, for instance the ball carried while another wish
    // stands.
    if (carrying("Dball") && wishOf() == "wantBall") hint(5);
    else if (carrying("Dapple") || carrying("Dcookies")) hint(1);
}

void TestLevel_Mossbury::restoreHint() {
    // Before the bubble reaches canAct there is no hint to bring back, so one must not appear
    // early here.
    if (bubbleAtCanAct()) actHint();
}

void TestLevel_Mossbury::storyTimers() {
    // Calling an empty std::function throws, and most tests set no timer.
    if (onStoryTimers) onStoryTimers();
}

void TestLevel_Mossbury::giveApple() {
    removeDragObject();
    hideBubble();
    hint(1);
    clip("baby").gotoAndStop("clap");
    playEffects("clap");
    // Waiting holds the moods off while she claps, so the clap label survives until the
    // celebration looks for it and announces the cookie.
    waiting() = true;
    waitTime() = 0;
    celebration().on = true;
    updateScoreBar();
}

void TestLevel_Mossbury::giveCookie() {
    removeDragObject();
    hideBubble();
    hint(1);
    clip("baby").gotoAndStop("normal");
    waitTime() = 0;
    updateScoreBar();
    // The box takes presses from here until the ball is in it; ballInBox turns it off again.
    sensitive("hitBox", true);
    announce("wantBall");
}

void TestLevel_Mossbury::ballInBox() {
    removeDragObject();
    sensitive("hitBox", false);
    hideBubble();
    hint(1);
    updateScoreBar();
    finalAct();
}

void TestLevel_Mossbury::finalAct() {
    // This label picks the celebration row that calls endOfLevel, which also stops the two sounds
    // started here.
    clip("baby").gotoAndStop("endLaugh");
    playEffects("laugh");
    playEffects("clap");
    waiting() = true;
    waitTime() = 0;
    beginFinalCelebration();
}

void TestLevel_Mossbury::endOfLevel() {
    stopSound(SC::SOUND_LAUGH);
    stopSound(SC::SOUND_CLAP);
    endWithLevelUp();
}

// The bot waits for the bubble even with a double on the pointer.
bool TestLevel_Mossbury::botHook(const BotPlan&) { return !bubbleAtCanAct(); }
