#pragma once
// Level 1, the morning at home: the bath, the dressing, the calendar in tears, the car and
// the mother's talk, breakfast, the milk bottle and the school bag.
//
// The values and tables live in level1_tables.cpp, the press rows in Step1_Mossbury.cpp; the acts are grouped by chapter
// (level1_bath.cpp ... level1_bag.cpp); the clips' scripted frames in level1_callbacks.cpp;
// the autoplay bot in level1_bot.cpp.
#include <string>
#include <vector>

#include "levels/framework/Level_Mossbury.h"

class Step1_Mossbury : public Level_Mossbury {
public:
    Step1_Mossbury();

    void init() override;
    void onMove(engine::Event& e) override;
    void onEnter(engine::Event& e) override;
    void BabyReaction() override;  // her mood clock stands still while she herself is carried
    void onMotionFinish() override;
    void showLevelUp() override;

    // Story steps and hints.
    void setScreen();
    void decideFirstAction();
    void actAppropriate();

    // Clip callbacks.
    void babyCame();
    void powderDone();
    void shoesDone();
    void thinkingPass(engine::Clip& thinking);
    void calenderThrown();
    void carRideLoop(engine::Clip& ride);
    void carDone();
    void momTextDone();
    void startMomBhashan();
    void bhashanDone();
    void yesDone();
    void eggDone();
    void appleDipped();
    void appleDone();
    void lidDone();
    void bottleFilled();
    void bottleReady();
    void drinkingPass(engine::Clip& drinking);
    void milkDone();

    // Level fields.
    bool pos1 = true, pos2 = false, pos3 = false, pos4 = false;
    bool isBath = false;
    int rubCnt1 = 0, rubCnt2 = 0, rubCnt3 = 0, rubCnt4 = 0, rubCnt5 = 0, rubCnt6 = 0;
    std::vector<std::string> actArr;

    // Sounds and objects, for the clips' scripts.
    using Level_Mossbury::clip;
    using Level_Mossbury::stopSound;
    using Level_Mossbury::bubbleAtCanAct;
    using Level_Mossbury::carrying;
    using Level_Mossbury::carryingAny;
    using Level_Mossbury::hintFrame;

    static constexpr int kBathLength = 20;
    static constexpr int kRideLoops = 4;
    static constexpr const char* kInWardrobe[] = {"dress", "bag"};

    // The acts, by chapter (the press rows of Step1_Mossbury.cpp name them).
    void openDoor();
    void liftForBath();
    void dropInBath();
    void bathTimer();
    void takeTillyOut();
    void liftTowel();
    void hangTowel();
    void powderBaby();
    void rubSpot(const std::string& spot);
    bool allSpotsRubbed();
    void rubDone();
    void putOnDress();
    void putOnSocks();
    void putOnShoes();
    void giveCalender();
    void liftForCar();
    void dropOnCar();
    void liftForChair();
    void dropOnChair();
    void putOnBib();
    void nextBreakfastWish();
    void feedEgg();
    void dipApple();
    void feedApple();
    void afterFood();
    void breakfastClapDone();
    void openLid();
    void fillBottle();
    void closeLid();
    void giveMilk();
    void liftBib();
    void hangBib();
    void liftToStand();
    void dropToStand();
    void giveBag();
    void endOfLevel();
    void wardrobeRule();
    void toggleWardrobe();

protected:
    void actProp() override;
    void restoreHint() override;
    void storyTimers() override;
    bool botHook(const BotPlan& plan) override;
    void picksAndTaps() override;
    void pauseButton() override;
    void leaving() override { endGame = true; }

private:
    void keepWishPictureReadable();
    void morningTick();
    // level1_tables.cpp
    static LevelParams values();
    void fillTables();
    void fillRows();
    void exposeLevelFields();
    void addInvariants();

    // The baby is lifted (the double on `dbabyFrame`, 0: as it is): her place is left, her
    // loop sounds stop, the bubble goes.
    void liftBaby(int dbabyFrame, bool& place);
    void startWaiting();
    void endWaiting();

    // level1_bot.cpp
    void botRub();
    int botRubTurn_ = 0;
};
