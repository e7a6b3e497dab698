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
        EXPECT_TRUE(level->probeField(name, v)) << name;
        return v;
    }
};

TEST_F(FrameworkProbe, EveryFrameworkFieldAnswersWithItsValue) {
    for (const char* name :
         {"str", "dragObject", "targetObject", "t1", "t2", "canPick", "nextAction", "nextAction1",
          "nextAction4", "showBubble", "showBubble3", "bubbleCnt", "bubbleCnt2", "isWaiting",
          "isWaiting1", "isWaiting2", "waitingTime", "waitingTime2", "isHappy", "happyCnt",
          "isHappy1", "happyCnt1", "canShow", "orderWait", "loopCnt", "showHand", "endGame",
          "levelPop", "gameScore", "levelTime", "bonusScore", "babyHappy", "barFilling",
          "happyCount", "timeCounter1", "babyHappy2", "barFilling2", "happyCount2",
          "timeCounter3"})
        field(name);

    untilCanAct();
    press("cookies");
    pressAt(400, 460);
    EXPECT_EQ(field("nextAction"), "wantApple");
    EXPECT_EQ(field("dragObject"), "Dcookies");
    EXPECT_EQ(field("targetObject"), "cookies");
    EXPECT_EQ(field("t1"), "true");
    EXPECT_EQ(field("levelTime"), "120");
    std::string none;
    EXPECT_FALSE(level->probeField("noSuchField", none));
}

}  // namespace
