#pragma once
// Level 4, the play room: Wren opens the door and the three friends walk in; Tilly's rides
// while the boy drums and the girl swings; the quarrel over the toy that Wren settles; the
// balloon and sharing; the car, the horse, the cycle and the slide; the fall and the teddy;
// the jumping area and the music finale.
//
// Values and tables: level4_tables.cpp; press routing and hints: Step4_Mossbury.cpp; the
// acts and callbacks by chapter (level4_arrival.cpp ... level4_finale.cpp); the activity
// sound: level4_sounds.cpp; the clips' scripted frames: level4_callbacks.cpp; the bot:
// level4_bot.cpp.
#include <string>
#include <vector>

#include "levels/framework/Level_Mossbury.h"

class Step4_Mossbury : public Level_Mossbury {
public:
    Step4_Mossbury();

    void setScreen();
    void init() override;
    void onEnter(engine::Event& e) override;
    void playEffects(const std::string& mySound) override;
    void showLevelUp() override;

    // Hint routines of Tilly's and the boy's bubbles.
    void actHint();
    void actHint1();

    // The activity sound: stops the one named by a key.
    void stopSoundEffects1(const std::string& mySound1);

    // Clip callbacks, in story order.
    void doorOpened();
    void allBabyReached();
    void textDone();
    void makeTillyJump();
    void babyHorseDone();
    void babyCycleDone();
    void drumDone();
    void startFight();
    void callWren();
    void giveBhashan();
    void giveBack();
    void toyHandedBack();
    void toyGiven();
    void wrenGone();
    void baloonDone();
    void thanksDone();
    void toyGiven1();
    void carDone();
    void tillyFall();
    void callMyFreinds();
    void musicOn();
    void endLevel();

    // What the clips' scripted frames do besides calling back.
    void wrenIdleLoop(const char* next);
    void cycleRideLoop(engine::Clip& ride);
    void horseRideLoop(engine::Clip& ride);
    void drumLoop(engine::Clip& drumming);
    void baloonLoop(engine::Clip& play);
    void carLoop(engine::Clip& ride);
    void tillyJumpLoop();
    void allJumpLoop();

    // The three children: their wish channels, mood clocks and bar channels.
    static constexpr int kTilly = 0, kGirl = 1, kBoy = 2;
    std::string& tillyWish() { return wishOf(kTilly); }
    std::string& girlWish() { return wishOf(kGirl); }
    std::string& boyWish() { return wishOf(kBoy); }

    // Level state (initial values as the level starts).
    bool flag = false, flag1 = false, flag2 = false;
    bool hPos1 = false, hPos2 = false, hPos3 = false, hPos4 = false, hPos5 = false,
         hPos6 = false, hPos7 = false, hPos8 = false;
    bool gPos1 = false, gPos2 = false, gPos3 = false, gPos4 = false, gPos5 = false;
    bool bPos1 = false, bPos2 = false, bPos3 = false, bPos4 = false, bPos5 = false;
    int loopCnt2 = 0;
    int cycleCnt = 0;
    int wrenCnt = 0;
    std::vector<std::string> actArray;
    std::string currentSnd;
    bool sndCycle = true, sndHorse = true, sndSwing = true;
    // The story's chapter, 1 to 7, for the driver's `playto chapter N`.
    int chapter = 1;

    // Loop counts of the animations.
    static constexpr int kWrenIdleLoops = 6;
    static constexpr int kFirstHorseLoops = 2;
    static constexpr int kCycleLoops = 1;
    static constexpr int kDrumLoopsAfterRide = 2;
    static constexpr int kCarLoops = 2;
    static constexpr int kBaloonLoops = 2;
    static constexpr int kTillyJumpLoops = 4;
    static constexpr int kAllJumpPasses = 5;

    // For the clips' scripts.
    using Level_Mossbury::clip;
    using Level_Mossbury::obj;
    using Level_Mossbury::stopSound;
    // An inner clip by name, looked up afresh: a label's animation is a new instance each
    // time it is shown.
    engine::Clip& inner(const std::string& holder, const std::string& name);

protected:
    void actProp() override;
    void restoreHint() override;
    bool botHook(const BotPlan& plan) override;

public:
    // Rows of the press tables (Step4_Mossbury.cpp) name these.
    void liftTillyFromSeat();
    void liftTillyFromCycle();
    void liftBoyFromCycle();
    void liftFallenTilly();
    void liftTillyFromHorse();
    void liftGirlFromHorse();
    void liftTillyFromTeddy();
    void liftBoyFromDrum();
    void liftGirlFromSwingToCar();
    void liftGirlFromSwingToJump();
    void tapToyToShare();
    void liftBoyFromToy();
    void liftGirlFromCar();
    void liftTillyFromCar();
    void callWrenToFront();
    void askForMusic();

    // Tilly's drops.
    void tillyOnCycle();
    void tillyOnHorse();
    void tillyBesideToy();
    void tillyInCar();
    void tillyOnSlide();
    void tillyOnTeddy();
    void tillyOnJump();
    // The girl's drops.
    void girlJoinsJump();
    void girlOnSwing();
    void girlInCar();
    void girlOnHorse();
    // The boy's drops.
    void boyJoinsJump();
    void boyOnDrum();
    void boyAtToy();
    void boyOnCycle();
    // The balloon given, the rub over the teddy.
    void giveBalloon();
    void tillyComforted();

    // Shared steps of the acts.
    void celebrate() { celebration(0).on = true; }
    void welcomeDone();
    void horseLaughDone();
    void secondRideBegins();
    void firstWish();
    void lift(int who, bool& place, int hintFrame = 0);
    void silence(int who);
    void landed(int who, const std::string& place);
    void placeBubble(int who, const std::string& place);
    void clockRuns(int who);
    void clockStops(int who);
    bool lastLoop(int& counter, int loops, engine::Clip* animation);
    void keepWishPicturesReadable();

private:
    static LevelParams values();
    void fillTables();
    void fillRows();
    void exposeLevelFields();

    int botRubTurn_ = 0;  // the bot's strokes go back and forth over the teddy
};
