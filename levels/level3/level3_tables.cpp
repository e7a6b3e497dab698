// Level 3's values and tables: what the shared machinery reads every tick and every press.
#include "audio/SoundController_Mossbury.h"
#include "levels/level3/Step3_Mossbury.h"

using SC = SoundController_Mossbury;

// Static, so it reads no field of the level and can run before a level object exists.
LevelParams Step3_Mossbury::values() {
    LevelParams p;
    p.level = 3;
    p.levelTime = 220;
    p.handFollows = true;
    p.barStepPeriod = 6;
    p.barRiseLength = 26;
    p.barChannels = 1;
    return p;
}

// Nearly every entry holds a lambda that captures `this` and looks its clip or wish up when it
// runs, so the tables must not outlive the level. Clips, wishes and effects are joined by plain
// strings: a key renamed here must also change in the acts and clip scripts that use it.
void Step3_Mossbury::fillTables() {
    // The boy's clip is halted on its frame 1 by its own script, so it has to be started from
    // frame 2; its frame 36 then sends it back to 2 and the munching loops.
    opening = {{10, [this] { clip("boy.innerBoy").gotoAndPlay(2); }},
               {20, [this] { decideFirstAction(); }}};
    // The order counts: Tilly's `bubble` is channel 0, the default of wishOf() and hideBubble(),
    // and `bubble1` is channel 1, which the picture and fruit plate acts name explicitly.
    wishChannels = {{"bubble", 8, [this] { actHint(); },
                     [this] {
                         waiting() = false;
                         waitTime() = 0;
                     }},
                    {"bubble1", 15, [this] { actHint1(); }, {}}};

    // While Wren shows her the fruit plate (mild mode) an idle Tilly only glances, but a miss
    // makes her sob at once.
    const std::vector<LoopSound> loops = {{{"crying"}, "stopCry", -1},
                                          {{"sobbing"}, "stopSob", -1},
                                          {{"watch"}, "", SC::SOUND_WATCH},
                                          {{"tense"}, "", SC::SOUND_TENSED}};
    // The address of `flag` is handed over, not its value, so a later change in an act takes
    // effect without refilling the table.
    MoodPlace mild{&flag, "baby",
                   {{"normal", "watch", {"watch"}}, {"watch", "normal", {}}},
                   {}, nullptr,
                   {{"normal", "sobbing", {"sob"}}, {"watch", "sobbing", {"sob"}}},
                   nullptr, loops};
    // Left idle she goes normal, watch, tense, sobbing and then swings between tense and sobbing.
    // A miss skips the glance: from normal she is tense at once, and a second miss makes her sob.
    MoodPlace atTable{nullptr, "baby",
                      {{"normal", "watch", {"watch"}},
                       {"watch", "tense", {"tense"}},
                       {"tense", "sobbing", {"sob"}},
                       {"sobbing", "tense", {"tense"}},
                       {"crying", "sobbing", {"sob"}}},
                      {}, nullptr,
                      {{"normal", "tense", {"tense"}},
                       {"watch", "tense", {"tense"}},
                       {"tense", "sobbing", {"sob"}}},
                      nullptr, loops};
    characters = {{60, {mild, atTable}}};

    // The silent "type" entry lets wrenLine start its texts the same way, by key, with "shout" for
    // the one line that is called out.
    effects = {
        {"cry", playOf(SC::SOUND_CRY)},         {"stopCry", stopOf(SC::SOUND_CRY)},
        {"sob", playOf(SC::SOUND_SOB)},         {"stopSob", stopOf(SC::SOUND_SOB)},
        {"watch", playOf(SC::SOUND_WATCH)},     {"click", playOf(SC::SOUND_CLICK)},
        {"laugh", playOf(SC::SOUND_LAUGH)},     {"stopLaugh", stopOf(SC::SOUND_LAUGH)},
        {"laugh1", playOf(SC::SOUND_LAUGH1)},   {"stopLaugh1", stopOf(SC::SOUND_LAUGH1)},
        {"laugh2", playOf(SC::SOUND_LAUGH2)},   {"stopLaugh2", stopOf(SC::SOUND_LAUGH2)},
        {"tense", playOf(SC::SOUND_TENSED)},    {"drop", playOf(SC::SOUND_DROP)},
        {"clap", playOf(SC::SOUND_CLAP)},       {"eat", playOf(SC::SOUND_EAT)},
        {"eat1", playOf(SC::SOUND_EAT1)},       {"milk", playOf(SC::SOUND_MILK)},
        {"jam", playOf(SC::SOUND_JAM)},         {"cutter", playOf(SC::SOUND_CUTTER)},
        {"sauce", playOf(SC::SOUND_SAUCE)},     {"ok", playOf(SC::SOUND_OK)},
        {"yes", playOf(SC::SOUND_YES)},         {"shout", playOf(SC::SOUND_SHOUT)},
        {"sun", playOf(SC::SOUND_SUN)},         {"star", playOf(SC::SOUND_STAR)},
        {"talk", nothing()},                    {"type", nothing()},
    };

    // A pile with nothing left on it gives nothing.
    auto notEmpty = [this](const char* pile) {
        // The name is captured by value because the returned check outlives this call.
        return [this, pile] {
            engine::Clip& c = clip(pile);
            // The last frame is the empty pile: with four frames, 1 to 3 still give a piece and 4
            // gives none.
            return c.currentFrame() < c.totalFrames();
        };
    };
    // Two props depend on a wish: the picture on channel 1's "fr_frame", and her own plate on
    // "fr_bread2", so it can't be picked up while she is still being served.
    props = {
        {"sauce", false, {}},
        {"cutter", false, {}},
        {"plate", true, notEmpty("plate")},
        {"cake", true, notEmpty("cake")},
        {"strawberry", true, notEmpty("strawberry")},
        {"grapes", true, notEmpty("grapes")},
        {"banana", true, notEmpty("banana")},
        {"bread", true, notEmpty("bread")},
        {"bread1", true, notEmpty("bread1")},
        {"milk", false, [this] { return clip("milk").currentFrame() == 1; }},
        {"spoon", false, {}},
        {"towel", false, {}},
        {"frame", false, [this] { return wishReady("fr_frame", 1); }},
        {"plate3", true, [this] { return wishReady("fr_bread2"); }},
    };
    heldObjects = {{"Dframe", "", 0}, {"Dspoon", "", 2}, {"Dtowel", "fr_clean", 0}};
    // Where the next piece waits on its pile, by the pile's frame after the pick.
    snapBacks = {{"Dbanana", 2, 0, 549, 429},     {"Dbanana", 3, 0, 531, 419},
                 {"Dstrawberry", 2, 0, 496, 428}, {"Dstrawberry", 3, 0, 487, 419},
                 {"Dgrapes", 2, 0, 466, 440},     {"Dgrapes", 3, 0, 446, 442},
                 {"Dbread", 2, 0, 122, 441},
                 {"Dbread", 3, 0, 127, 456},      {"Dbread1", 3, 0, 182, 443},
                 {"Dplate3", 0, 0, 364, 292}};
    // These change with the story: hangPicture and placeDemoPlate switch their own area off once
    // used, and plateGone switches "hitMess" on after the meal.
    hitAreas = {"hitFrame", "hitPlate", "hitMess"};
    celebrations = {{20,
                     {{"baby", "clap", [this] { clapDone(); }},
                      {"baby", "laugh1", [this] { laughDone(); }},
                      {"baby", "clap1", [this] { clap1Done(); }},
                      {"baby", "clap2", [this] { clap2Done(); }},
                      {"baby", "clap3", [this] { clap3Done(); }},
                      {"baby", "endLaugh", [this] { endOfLevel(); }}}}};
    // The towel wipes her face: each pass over the smear while it is carried.
    rubs = {{"hitMess", "fr_clean", 0, "Dtowel", 4, [this] { wipeMess(); }, [this] { faceClean(); }}};
}

// What random play checks after every event: the story's lines come once each and one at a
// time, and mild mode never covers one of Tilly's own wishes.
void Step3_Mossbury::addInvariants() {
    // An invariant returns an empty text while it holds, otherwise the message to report. A speech
    // bubble rests on frame 1, so a higher frame counts as speaking.
    invariants.push_back({"oneSpeakerAtATime", [this]() -> std::string {
        bool wren = clip("bubble2").currentFrame() > 1, tilly = clip("bubble3").currentFrame() > 1;
        return wren && tilly ? "Wren and Tilly speak at once" : "";
    }});
    // The limits match the texts scripted in level3_callbacks.cpp, eleven for Wren and d1 to d6
    // for Tilly; a twelfth or a seventh line is reported.
    invariants.push_back({"eachLineOnce", [this]() -> std::string {
        if (talkCnt > 11 || talkCnt1 > 6 || thinkCnt > 2)
            return "lines past the story: " + std::to_string(talkCnt) + " of Wren's, " +
                   std::to_string(talkCnt1) + " of Tilly's, " + std::to_string(thinkCnt) + " thoughts";
        return "";
    }});
    // This is why doneEating clears `flag` before it announces the next wish.
    invariants.push_back({"mildOnlyForTasks", [this]() -> std::string {
        return flag && bubbleAtCanAct(0) ? "mild mode while Tilly asks for \"" + wishOf() + "\"" : "";
    }});
}

void Step3_Mossbury::exposeLevelFields() {
    exposeField("flag", &flag);
    // Raised in saucePlateGone, as `can2` is in sunGone, when her plate has gone and she is back
    // at "normal".
    exposeField("can1", &can1);
    exposeField("can2", &can2);
    exposeField("talkCnt", &talkCnt);
    exposeField("talkCnt1", &talkCnt1);
    exposeField("thinkCnt", &thinkCnt);
    exposeField("sndFlag", &sndFlag);
    // jamApplied moves it to "meal" and plateGone to "towel".
    exposeField("chapter", &chapter);
}
