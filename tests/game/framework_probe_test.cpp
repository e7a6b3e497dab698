// The driver's `field NAME` reaches the framework's fields by their names.
#include "tests/game/framework_fixture.h"

namespace {

class FrameworkProbe : public FrameworkLevel {
protected:
    void SetUp() override {
        FrameworkLevel::SetUp();
        build();
    }
    std::string field(const std::string& name) {
        std::string v;
        // A name the probe refuses fails the test without ending it, so the loop over all names
        // goes on and one run reports each name that does not answer.
        EXPECT_TRUE(level->probeField(name, v)) << name;
        return v;
    }
};

TEST_F(FrameworkProbe, EveryFrameworkFieldAnswersWithItsValue) {
    for (const char* name :
         {"str", "dragObject", "targetObject", "t1", "t2", "canPick", "nextAction", "showBubble",
          "bubbleCnt", "isWaiting", "waitingTime", "isHappy", "happyCnt", "canShow", "orderWait",
          "loopCnt", "showHand", "endGame", "levelPop", "gameScore", "levelTime", "bonusScore",
          "babyHappy", "barFilling", "happyCount", "timeCounter1"})
        field(name);

    untilCanAct();
    press("cookies");
    pressAt(400, 460);
    // The opening wish still stands, because the press at 400, 460 delivers nothing. The two
    // object fields differ: one holds the carried copy's name, the other the pressed prop's.
    EXPECT_EQ(field("nextAction"), "wantApple");
    EXPECT_EQ(field("dragObject"), "Dcookies");
    EXPECT_EQ(field("targetObject"), "cookies");
    EXPECT_EQ(field("t1"), "true");
    EXPECT_EQ(field("levelTime"), "120");
    std::string none;
    EXPECT_FALSE(level->probeField("noSuchField", none));
}

// Numbered names reach the element of the level's arrays they number, and only as far as
// the level has them.
TEST_F(FrameworkProbe, NumberedNamesReachTheirChannelCharacterAndBar) {
    LevelParams p = TestLevel_Mossbury::defaults();
    p.barChannels = 3;
    rebuild(p);
    // Channel 0 keeps its bubble and channels 1 to 4 are added, so nextAction4 is the last name
    // that answers and nextAction5 must fail.
    level->wishChannels.resize(5);
    level->wishChannel(4).action = "wantBall";
    level->wishChannel(3).show = true;
    level->wishChannel(2).count = 6;
    level->waiting(2) = true;
    level->waitTime(1) = 17;
    level->barOf(2).filling = true;
    level->barOf(1).length = 9;
    level->barOf(0).length = 4;
    struct Case {
        const char* name;
        const char* value;
    };
    // Two numberings meet here. Wishes and moods use the number as the index, and the bare name is
    // index 0; bar counters start at 1, so timeCounter2 reads barOf(1).length, which is 9.
    for (const Case& c : {Case{"nextAction4", "wantBall"}, {"nextAction1", ""}, {"showBubble3", "true"},
                          {"showBubble", "false"}, {"bubbleCnt2", "6"}, {"isWaiting2", "true"},
                          {"isWaiting1", "false"}, {"waitingTime1", "17"}, {"barFilling2", "true"},
                          {"barFilling1", "false"}, {"timeCounter2", "9"}, {"timeCounter1", "4"},
                          {"timeCounter3", "0"}, {"happyCount2", "0"}, {"babyHappy1", "false"}})
        EXPECT_EQ(field(c.name), c.value) << c.name;
    std::string none;
    // With three bars, timeCounter4 is one too far, and timeCounter0 and the bare timeCounter are
    // below the first. Index 0 of a wish answers to the bare name, so nextAction0 is refused, as
    // is a leading zero.
    for (const char* beyond : {"nextAction5", "isWaiting3", "barFilling3", "timeCounter4", "timeCounter0",
                               "timeCounter", "nextAction0", "nextAction01", "isHappy1", "nextActionX"})
        EXPECT_FALSE(level->probeField(beyond, none)) << beyond;
}

}  // namespace
