#pragma once
// Level 3, meal time at kindergarten: sauce on Tilly's food and the picture on the wall;
// Wren's fruit plate, then Tilly's; the plates and the star-cut bread with jam; the sandwich
// with sauce and the meal; her face cleaned with the towel, and the milk.
//
// The values and tables live in level3_tables.cpp; the acts are grouped by chapter
// (level3_sauce.cpp ... level3_towel.cpp); Wren's and Tilly's lines in level3_talks.cpp;
// the clips' scripted frames in level3_callbacks.cpp; the autoplay bot in level3_bot.cpp.
#include <string>

#include "levels/framework/Level_Mossbury.h"

class Step3_Mossbury : public Level_Mossbury {
public:
    Step3_Mossbury();

    void init() override;

    // Story steps and hints.
    void setScreen();
    void decideFirstAction();
    void actHint();    // `bubble` at "canAct"
    void actHint1();   // `bubble1` at "canAct"
    void onBabyClick();

    // Clip callbacks.
    void dialougeDone();
    void talkDone();
    void textDone();
    void tillyTalkDone();
    void thinkDone();
    void sauceDone();
    void saucePlateGone();
    void sauceDone1();
    void plateDone();
    void plateDone1();
    void cakeDone();
    void strawberryDone();
    void rasberryDone();
    void bananaDone();
    void sunGone();
    void breadDone();
    void breadDone1();
    void cutterDone();
    void jamTaken();
    void jamApplied();
    void plateGone();
    void milkDone();
    void milkDone1();
    void eatingDone();      // the meal eaten: the plate goes
    void thinkingPass(engine::Clip& thinking);
    void drinkingPass(engine::Clip& drinking);
    void tillyTalkSound();  // her talking clip's sound for the line she says

    // Level fields.
    bool flag = false;   // mild mode: the idle baby only glances
    bool can1 = false, can2 = false;
    int talkCnt = 0, talkCnt1 = 0, thinkCnt = 0;
    bool sndFlag = false;
    // Where the story is, for the driver's `playto chapter ...`: "sauce" (and the picture),
    // "fruit" (the fruit plate), "bread" (plates and bread), "meal" (sandwich and meal),
    // "towel" (towel and milk).
    std::string chapter = "sauce";

    // For the clips' scripts.
    using Level_Mossbury::clip;
    using Level_Mossbury::obj;
    using Level_Mossbury::stopSound;
    using Level_Mossbury::carrying;
    using Level_Mossbury::carryingAny;
    using Level_Mossbury::waiting;
    using Level_Mossbury::wishOf;

    static constexpr int kTimerTicks = 15;

    // The acts, by chapter (the press tables of Step3_Mossbury.cpp name them).
    void pourSauce();
    void sauceClapDone();
    void hangPicture();
    void placeDemoPlate();
    void addToDemoPlate();
    void finishDemoPlate();
    void servePlate();
    void eatFruit();
    void bananaClapDone();
    void serveThirdPlate();
    void putBread();
    void cutBread();
    void dipSpoon();
    void spreadJam();
    void putBread1();
    void pourSauce1();
    void serveMeal();
    void wipeMess();
    void faceClean();
    void giveMilk();
    void endOfLevel();

    // Lines: Wren's (in `bubble2`) and Tilly's (in `bubble3`).
    void say(const std::string& line);
    void tillySays(const std::string& line);
    void playLineText(const std::string& bubble);
    void laughDone();
    void clapDone();
    void clap1Done();
    void clap2Done();
    void clap3Done();

protected:
    void checkCharacterDrops() override { onBabyClick(); }
    void actProp() override;
    void restoreHint() override;
    void storyTimers() override;
    bool botHook(const BotPlan& plan) override;

private:
    // level3_tables.cpp
    static LevelParams values();
    void fillTables();
    void fillRows();
    void addInvariants();
    void exposeLevelFields();

    // A food act: carry ends, bubble hidden, hint away, her plate hidden while the
    // animation shows it, she waits; it scores.
    void startEating(const char* anim);
    // A food animation's common end: her plate shown (on `plateFrame`, 0: one frame on),
    // she is calm, and the next wish.
    void doneEating(int plateFrame, const char* nextWish);
    void startWaiting();
    void endWaiting();
    // Turns the wish bubble's picture without a new announcement.
    void showWishPicture(const std::string& wish);
    void askForJam();  // the carried spoon turns the wish into jam from the jar

    // level3_bot.cpp
    int botRubTurn_ = 0;
};
