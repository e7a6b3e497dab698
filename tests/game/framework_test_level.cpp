#include "tests/game/framework_test_level.h"

#include "audio/SoundController_Mossbury.h"

using SC = SoundController_Mossbury;

LevelParams TestLevel_Mossbury::defaults() {
    LevelParams p;
    p.level = 1;
    p.levelTime = 120;
    p.barStepPeriod = 8;
    p.barRiseLength = 34;
    return p;
}

TestLevel_Mossbury::TestLevel_Mossbury(const LevelParams& p)
    : Level_Mossbury("FrameworkTestScene", p) {
    opening = {{10, [this] { decideFirstAction(); }}};
    wishChannels = {{"bubble", 8, [this] { actHint(); }, {}}};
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
    celebrations = {{40,
                     {{"baby", "clap",
                       [this] {
                           stopSound(SC::SOUND_CLAP);
                           clip("baby").gotoAndStop("normal");
                           waitingTime = 0;
                           isWaiting = false;
                           announce("wantCookie");
                       }},
                      {"baby", "endLaugh", [this] { endOfLevel(); }}}}};
}

void TestLevel_Mossbury::decideFirstAction() {
    announce("wantApple");
    isWaiting = false;
    waitingTime = 0;
}

void TestLevel_Mossbury::actHint() {
    if (nextAction == "wantApple" && !carrying("Dapple")) hint(2);
    else if (nextAction == "wantCookie" && !carrying("Dcookies")) hint(3);
    else if (nextAction == "wantBall") hint(carrying("Dball") ? 5 : 4);
}

void TestLevel_Mossbury::actProp() {
    if (carrying("Dball") && nextAction == "wantBall") hint(5);
    else if (carrying("Dapple") || carrying("Dcookies")) hint(1);
}

void TestLevel_Mossbury::restoreHint() {
    if (bubbleAtCanAct()) actHint();
}

void TestLevel_Mossbury::storyTimers() {
    if (onStoryTimers) onStoryTimers();
}

void TestLevel_Mossbury::onBabyClick() {
    if (!pressedOn("baby")) return;
    if (carrying("Dapple") && wishReady("wantApple")) {
        removeDragObject();
        hideBubble();
        hint(1);
        clip("baby").gotoAndStop("clap");
        playEffects("clap");
        isWaiting = true;
        waitingTime = 0;
        isHappy = true;
        updateScoreBar();
    } else if (carrying("Dcookies") && wishReady("wantCookie")) {
        removeDragObject();
        hideBubble();
        hint(1);
        clip("baby").gotoAndStop("normal");
        waitingTime = 0;
        updateScoreBar();
        sensitive("hitBox", true);
        announce("wantBall");
    }
}

void TestLevel_Mossbury::checkDrops() {
    if (!carrying("Dball") || !wishReady("wantBall") || !pressedOn("hitBox")) return;
    removeDragObject();
    sensitive("hitBox", false);
    hideBubble();
    hint(1);
    updateScoreBar();
    finalAct();
}

void TestLevel_Mossbury::finalAct() {
    clip("baby").gotoAndStop("endLaugh");
    playEffects("laugh");
    playEffects("clap");
    isWaiting = true;
    waitingTime = 0;
    beginFinalCelebration();
}

void TestLevel_Mossbury::endOfLevel() {
    stopSound(SC::SOUND_LAUGH);
    stopSound(SC::SOUND_CLAP);
    endWithLevelUp();
}

bool TestLevel_Mossbury::botStep() {
    static const std::map<std::string, std::pair<std::string, std::string>> plan = {
        {"wantApple", {"apple", "baby"}},
        {"wantCookie", {"cookies", "baby"}},
        {"wantBall", {"ball", "hitBox"}},
    };
    if ((t1 && t1->running()) || !bubbleAtCanAct()) return true;  // wait
    auto it = plan.find(nextAction);
    if (it == plan.end()) return true;
    const auto& [prop, target] = it->second;
    // With the wrong double on the pointer, pressing the target is a miss that sends it back.
    if (!carryingAny()) botPress(prop);
    else botPress(target);
    return true;
}
