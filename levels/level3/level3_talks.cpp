// Wren's lines and Tilly's: each ends in a callback, and the count of lines said so far
// decides what comes next. Celebrations between them end here too.
#include "audio/SoundController_Mossbury.h"
#include "levels/level3/Step3_Mossbury.h"

using SC = SoundController_Mossbury;

// The text on a speech bubble's current line: it waits on its frame 1 until played.
void Step3_Mossbury::playLineText(const std::string& bubble) {
    engine::Clip& lines = clip(bubble + ".hint");
    for (int i = 0; i < lines.numChildren(); ++i)
        if (auto* text = lines.childAt(i)->asClip()) {
            text->gotoAndPlay(2);
            return;
        }
}

void Step3_Mossbury::say(const std::string& line) {
    clip("bubble2.hint").gotoAndStop(line);
    clip("bubble2").gotoAndPlay(2);
    // From her resting pose, so her talking clip starts afresh even after the last line.
    engine::Clip& wren = clip("wren");
    if (wren.currentLabel() == "talkAnim") wren.gotoAndStop("normal1");
    wren.gotoAndStop("talkAnim");
    playLineText("bubble2");
    startWaiting();
}

void Step3_Mossbury::dialougeDone() {
    clip("bubble2").gotoAndStop(1);
    clip("baby").gotoAndStop("normal");
    clip("wren").gotoAndStop("talkAnim");
    clip("wren.wren11").gotoAndPlay("endTalk");
}

void Step3_Mossbury::talkDone() {
    ++talkCnt;
    engine::Clip& wren = clip("wren");
    engine::Clip& baby = clip("baby");
    waitTime() = 0;
    switch (talkCnt) {
    case 1:  // "fr_knowledge": the picture for the wall
        wren.gotoAndStop("normal1");
        waiting() = false;
        flag = true;
        announce("fr_frame", 1);
        break;
    case 2:  // "fr_planet", "fr_what": she thinks it over
    case 5:
        wren.gotoAndStop("normal1");
        waiting() = true;
        flag = true;
        loopCnt = 0;
        baby.gotoAndStop("thinking");
        break;
    case 3:  // "fr_shape"
        say("fr_demo");
        baby.gotoAndStop("lookWren");
        waiting() = true;
        flag = true;
        loopCnt = 0;
        break;
    case 4:  // "fr_demo": Wren's plate
        chapter = "fruit";
        wren.gotoAndStop("normal");
        baby.gotoAndStop("normal");
        waiting() = false;
        flag = true;
        loopCnt = 0;
        announce("fr_plate", 1);
        break;
    case 6:  // "fr_try", "fr_start", "fr_sandwich": Tilly answers
    case 8:
    case 9:
        wren.gotoAndStop("normal1");
        tillySays(talkCnt == 6 ? "d3" : talkCnt == 8 ? "d4" : "d5");
        waiting() = true;
        break;
    case 7:  // "fr_wellDone", "fr_done1": she claps
    case 10:
        wren.gotoAndStop("normal1");
        baby.gotoAndStop(talkCnt == 7 ? "clap" : "clap2");
        playEffects("clap");
        waiting() = true;
        celebration().on = true;
        break;
    case 11:  // "fr_meal"
        wren.gotoAndStop("normal1");
        baby.gotoAndStop("normal");
        waiting() = false;
        announce("fr_bread2");
        break;
    default:
        break;
    }
}

void Step3_Mossbury::tillySays(const std::string& line) {
    clip("bubble3.hint").gotoAndStop(line);
    clip("bubble3").gotoAndPlay(2);
    playLineText("bubble3");
    clip("baby").gotoAndStop("talkAnim");
    startWaiting();
}

void Step3_Mossbury::textDone() {
    clip("bubble3").gotoAndStop(1);
    clip("baby").gotoAndStop("talkAnim");
    clip("baby.innerBaby").gotoAndPlay("endTalk");
}

void Step3_Mossbury::tillyTalkSound() {
    const std::string line = clip("bubble3.hint").currentLabel();
    playEffects(line == "d3" ? "ok" : line == "d4" || line == "d5" ? "yes" : "talk");
}

void Step3_Mossbury::tillyTalkDone() {
    ++talkCnt1;
    engine::Clip& baby = clip("baby");
    switch (talkCnt1) {
    case 1:  // "d1": she laughs
        baby.gotoAndStop("laugh1");
        playEffects("laugh");
        celebration().on = true;
        break;
    case 2:  // "d2": she claps
        baby.gotoAndStop("clap1");
        playEffects("clap");
        celebration().on = true;
        startWaiting();
        flag = false;
        break;
    case 3:  // "d3": her own plate
        baby.gotoAndStop("normal");
        endWaiting();
        flag = false;
        announce("fr_plate");
        break;
    case 4:  // "d4"
        baby.gotoAndStop("lookWren");
        say("fr_sandwich");
        wishOf(1) = "";
        break;
    case 5:  // "d5": the third plate
        chapter = "bread";
        loopCnt = 0;
        baby.gotoAndStop("normal");
        endWaiting();
        flag = false;
        announce("fr_plate1");
        break;
    case 6:  // "d6"
        baby.gotoAndStop("lookWren");
        startWaiting();
        say("fr_done1");
        break;
    default:
        break;
    }
}

void Step3_Mossbury::thinkingPass(engine::Clip& thinking) {
    if (++loopCnt < 1) return;
    thinking.stop();
    loopCnt = 0;
    thinkDone();
}

void Step3_Mossbury::thinkDone() {
    ++thinkCnt;
    tillySays(thinkCnt == 1 ? "d1" : "d2");
    startWaiting();
}

// The celebrations between the lines, by the label she shows when the wait is over.
void Step3_Mossbury::clapDone() {
    if (wishOf() == "fr_sauce") sauceClapDone();
    else if (wishOf() == "fr_banana") bananaClapDone();
}

void Step3_Mossbury::laughDone() {
    stopSound(SC::SOUND_LAUGH);
    clip("baby").gotoAndStop("lookWren");
    say("fr_shape");
}

void Step3_Mossbury::clap1Done() {
    stopSound(SC::SOUND_CLAP);
    clip("baby").gotoAndStop("lookWren");
    say("fr_try");
    clip("frame1").gotoAndPlay(2);
    wishOf(1) = "";
}

void Step3_Mossbury::clap2Done() {
    stopSound(SC::SOUND_CLAP);
    clip("baby").gotoAndStop("lookWren");
    say("fr_meal");
    wishOf(1) = "";
}
