#pragma once
// A small level on the framework, for its tests: one baby, two props (an apple, a ball),
// a stack prop (a plate of cookies), a held object (the ball while she wishes it) and a
// target (the toy box). Three wishes: the apple, a cookie, the ball into the box. With more
// than one bar channel, a girl and a boy without moods feed the bar too.
#include "levels/framework/Level_Mossbury.h"

class TestLevel_Mossbury : public Level_Mossbury {
public:
    static LevelParams defaults();
    explicit TestLevel_Mossbury(const LevelParams& p = defaults());

    void decideFirstAction();
    void actHint();

    // Tables and verbs the tests reach into.
    using Level_Mossbury::opening;
    using Level_Mossbury::wishChannels;
    using Level_Mossbury::stopSound;
    using Level_Mossbury::carrying;
    using Level_Mossbury::carryingAny;
    using Level_Mossbury::rubs;
    using Level_Mossbury::characters;
    using Level_Mossbury::characterDrops;
    using Level_Mossbury::taps;

    // A test's own timer, run where a level's story timers run in the tick.
    std::function<void()> onStoryTimers;

protected:
    void actProp() override;
    void restoreHint() override;
    void storyTimers() override;
    bool botHook(const BotPlan& plan) override;

private:
    void giveApple();
    void giveCookie();
    void ballInBox();
    void finalAct();
    void endOfLevel();
};
