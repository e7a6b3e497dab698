#pragma once
// Level 2, the class morning: Tilly, the girl and the boy come in and play, are told off
// and tidy up, sit down and pray, get juice, a doll and colours; then the vegetables
// lesson, the colours lesson with the quarrel over the green, and the poem.
//
// The values and tables live in level2_tables.cpp; Wren's lines and their script in
// level2_wren.cpp; the acts by chapter (level2_arrival.cpp ... level2_poem.cpp); the clips'
// scripted frames in level2_callbacks.cpp; the autoplay bot in level2_bot.cpp.
#include <functional>
#include <string>
#include <vector>

#include "levels/framework/Level_Mossbury.h"

class Step2_Mossbury : public Level_Mossbury {
public:
    // Wish channels and characters: Tilly, the girl, the boy; the fourth channel is the lesson.
    enum { kTilly = 0, kGirl = 1, kBoy = 2, kLesson = 3 };

    Step2_Mossbury();

    void onEnter(engine::Event& e) override;
    void BabyReaction() override;

    void setScreen();

    // Hint routines of the four bubbles, and what Tilly's bubble does when it opens.
    void actHint();
    void actHint1();
    void actHint2();
    void actHint3();
    void myBubble(const std::string& wish);

    // Wren's question before a vegetable (lesson bubble) or a colour (Tilly's bubble).
    void wrenAsk();
    void wrenAsk1();

    // Clip callbacks.
    void tillyReached();
    void girlReached();
    void boyReached();
    void tillyDone();
    void girlDone();
    void boyDone();
    void giveBhashan();
    void setBabyTense();
    void arrangeItems();
    void wrenGone();
    void talkDone();
    void dialogueDone();
    void dialogueDone1();
    void startThink();
    void thinkDone();
    void callNext();
    void basketGone();
    void yellowDone();
    void setBoy();
    void colorPicked();
    void brownDone();
    void tillyCries(engine::Clip& lookBoy);
    void baloonPass(engine::Clip& baloonAnim);
    void baloonDone();
    void greenDone();
    void blackDone();
    void paperGone();
    void wrenTalks(engine::Clip& head);

    // Level fields (clips and the driver read some of them).
    bool hPos1 = false, hPos2 = false, hPos3 = false;  // Tilly at the door, teddy, table
    bool gPos1 = false, gPos2 = false, gPos3 = false;  // the girl
    bool bPos1 = false, bPos2 = false, bPos3 = false;  // the boy
    bool flag = false;  // Tilly's mild mode: she waits on a lesson task
    bool can1 = false, can2 = false, can3 = false, can4 = false, can5 = false;
    bool isPray = false, isPray1 = false, isShow = false;
    int talkCnt = 0;
    std::string nextAction4;  // "startPrayer" once the prayer may begin; no bubble
    // Where the morning is, for `playto chapter ...`: arrival, tidying, prayer, vegetables,
    // colours, balloon, poem.
    std::string chapter = "arrival";
    std::string animToPlay;
    bool baloonFlag = false;
    bool isBlackDone = false;

    // For the clips' scripts, the rows' gates and the tests.
    using Level_Mossbury::clip;
    using Level_Mossbury::stopSound;
    using Level_Mossbury::carrying;
    using Level_Mossbury::carryingAny;
    using Level_Mossbury::hintFrame;
    using Level_Mossbury::wishOf;
    using Level_Mossbury::waiting;
    using Level_Mossbury::celebration;

    // The acts, by chapter (the press tables of Step2_Mossbury.cpp name them).
    void dropOnTeddy();    // A1
    void dropOnHorse();    // A2
    void dropOnCycle();    // A3
    void tidyTeddy();      // A4
    void tidyCycle();      // A5
    void tidyHorse();      // A6
    void liftBoyOffCycle();   // A7
    void seatBoy();
    void liftGirlOffHorse();  // A8
    void seatGirl();
    void liftTillyOffTeddy(); // A9
    void seatTilly();
    void startPrayer();    // A10
    void giveJuice();      // A11
    void giveDoll();       // A12
    void giveBoyPaper();   // A13
    void giveColours();    // A14
    void placeBasket();    // A15
    void placeSecondBasket();  // A16
    void feedVegetable();  // A17 to A20
    void giveLessonPaper();   // A21
    void giveBox();        // A22
    void giveYellow();     // A23
    void giveBrown();      // A24
    void liftBoyToTilly(); // A25
    void boyBesideTilly();
    void liftBoyWithGreen();  // A26
    void boyBackWithGreen();
    void strokeDone();     // A27
    void giveBaloon();     // A28
    void takeGreen();      // A29
    void giveGreen();
    void giveBlack();      // A30
    void poemOn();         // A31
    void poemOff();        // A32

    // Celebration endings (the tables in level2_tables.cpp name them).
    void teddyLaughEnded();
    void cycleLaughEnded();
    void horseLaughEnded();
    void prayerClapEnded();
    void yellowLaughEnded();
    void endOfLevel();
    void lessonClapEnded();
    void lessonLaughEnded();
    void hurrayEnded();

    // One of Wren's lines: its frame in her speech bubble and its text child.
    void say(const std::string& line, const std::string& textChild);

protected:
    void actProp() override;
    void restoreHint() override;
    void storyTimers() override;
    void missReaction() override;
    bool botHook(const BotPlan& plan) override;

private:
    static LevelParams values();
    void fillTables();
    void fillRows();
    void addInvariants();
    void exposeLevelFields();
    void fillWrenScript();

    // A story timer: while `on`, each tick counts `loopCnt` up and runs the cue at its count;
    // the last cue ends the timer with `loopCnt` back at 0.
    struct StoryTimer {
        bool* on;
        std::vector<OpeningCue> cues;
    };
    std::vector<StoryTimer> timers_;
    bool mildAtTable_ = false;  // hPos3 && flag, as the mood tables read it
    void runTimer(StoryTimer& t);

    // What follows each of Wren's lines, by `talkCnt` after it.
    std::vector<std::function<void()>> afterLine_;

    // A child's bubble follows her (mirrored bubbles point the other way).
    void placeBubble(int channel, double x, double y, bool mirrored);
    void keepWishPicturesReadable();
    bool* doorFlag(int who);
    void startWaiting(int who);
    void endWaiting(int who);
    void stopLoops(int who);  // a lifted child's sob, watch and tense sounds

};
