// What matters most in the play room, one row each: the quarrel that Wren settles, the play
// things taking turns with their sounds, and the fallen Tilly carried to the teddy.
#include <functional>
#include <vector>

#include "engine/display/stage.h"
#include "engine/platform/random.h"
#include "tests/game/level4_fixture.h"

namespace {

using L = Step4_Mossbury;

struct StoryCase {
    const char* what;
    uint64_t seed;  // 1: the horse first
    std::function<void(Level4Test&)> run;
};

void quarrel(Level4Test& t) {
    ASSERT_TRUE(t.play4ToWish(L::kBoy, "fr_wren"));
    L& l = *t.level4();
    EXPECT_EQ(t.label("baby1"), "toyAnim") << "Tilly should have the toy";
    EXPECT_EQ(t.label("toy"), "sobbing");
    EXPECT_TRUE(t.sounding(Level4Test::SC::SOUND_SOB2));
    const int score = l.gameScore;
    t.press("wren");
    EXPECT_TRUE(t.clip("wren1").visible);
    EXPECT_FALSE(t.clip("wren").visible);
    ASSERT_TRUE(t.play4ToWish(L::kTilly, "fr_baloon"));
    EXPECT_EQ(t.label("toy"), "toyAnim") << "the boy should play with his toy again";
    EXPECT_EQ(t.label("baby1"), "normal");
    EXPECT_EQ(l.gameScore, score) << "calling Wren is not an act of its own";
    t.play4Until([&] { return t.clip("wren").visible; }, 200);
    EXPECT_FALSE(t.clip("wren1").visible);
    EXPECT_EQ(t.clip("bubble9").currentFrame(), 1);
}

// The boy starts drumming while Tilly rocks: the horse is silent for the rest of her ride.
void drumSilencesHorse(Level4Test& t) {
    ASSERT_TRUE(t.play4ToWish(L::kBoy, "fr_drum"));
    L& l = *t.level4();
    ASSERT_TRUE(l.hPos3) << "Tilly should be rocking on the horse";
    t.press("boy");
    t.press("drum");
    ASSERT_TRUE(l.bPos2);
    EXPECT_TRUE(t.sounding(Level4Test::SC::SOUND_DRUM));
    bool horseSounded = false;
    for (int i = 0; i < 200 && t.label("horse") != "babyLaugh"; ++i) {
        t.tick();
        horseSounded = horseSounded || t.sounding(Level4Test::SC::SOUND_HORSE);
    }
    EXPECT_EQ(t.label("horse"), "babyLaugh");
    EXPECT_FALSE(horseSounded);
}

// The newest play thing wins: the swing cuts the drum short.
void swingCutsDrum(Level4Test& t) {
    ASSERT_TRUE(t.play4ToWish(L::kGirl, "fr_swing"));
    ASSERT_TRUE(t.sounding(Level4Test::SC::SOUND_DRUM)) << "the boy should be drumming";
    t.press("girl");
    t.press("swing");
    for (int i = 0; i < 40 && !t.sounding(Level4Test::SC::SOUND_SWING); ++i) t.tick();
    EXPECT_TRUE(t.sounding(Level4Test::SC::SOUND_SWING));
    EXPECT_FALSE(t.sounding(Level4Test::SC::SOUND_DRUM));
}

void rubOnce(Level4Test& t, int i) {
    engine::Rect b = t.level4()->find("teddy")->boundsIn(nullptr);
    t.app.stage().pointerMove(b.x + b.w / 2 + (i % 2 ? 6 : -6), b.y + b.h / 2);
}

void fallenTillyToTeddy(Level4Test& t) {
    ASSERT_TRUE(t.play4ToWish(L::kTilly, "pickMe"));
    L& l = *t.level4();
    t.press("hitSlide");
    ASSERT_TRUE(l.dragObject && l.dragObject->name == "Dbaby");
    EXPECT_EQ(t.clip("Dbaby").currentFrame(), 2) << "she is carried crying";
    EXPECT_EQ(t.clip("hand1").currentFrame(), 4);
    const int score = l.gameScore;
    t.press("jump");
    EXPECT_TRUE(l.dragObject) << "dropped anywhere else she stays in the hand";
    EXPECT_EQ(l.gameScore, score);
    t.press("teddy");
    EXPECT_FALSE(l.dragObject);
    EXPECT_EQ(t.clip("teddy").currentFrame(), 2);
    ASSERT_TRUE(t.until4CanAct(L::kTilly));
    EXPECT_EQ(l.tillyWish(), "moveHand");
    EXPECT_TRUE(t.sounding(Level4Test::SC::SOUND_CRY)) << "she cries on until she is comforted";
    for (int i = 0; i < 3; ++i) rubOnce(t, i);
    EXPECT_EQ(t.clip("teddy").currentFrame(), 2) << "three strokes are not enough";
    rubOnce(t, 3);
    EXPECT_EQ(t.clip("teddy").currentFrame(), 3);
    EXPECT_EQ(l.gameScore, score + 200);
    EXPECT_FALSE(t.sounding(Level4Test::SC::SOUND_CRY));
    EXPECT_EQ(l.boyWish(), "fr_cycle");
}

// A balloon before Tilly wants one flies back to the bunch, and the miss upsets her.
void balloonBeforeItsWish(Level4Test& t) {
    ASSERT_TRUE(t.play4ToWish(L::kTilly, "fr_horse"));
    L& l = *t.level4();
    t.press("baloon");
    ASSERT_TRUE(l.dragObject && l.dragObject->name == "Dbaloon");
    EXPECT_EQ(t.clip("baloon").currentFrame(), 2);
    t.pressAt(640, 110);
    t.play4Until([&] { return !l.dragObject; }, 60);
    EXPECT_EQ(t.clip("baloon").currentFrame(), 1) << "the balloon is back in the bunch";
    EXPECT_EQ(t.label("baby"), "tense");
    EXPECT_TRUE(t.sounding(Level4Test::SC::SOUND_TENSED));
}

// Tilly left waiting: watch, tense, then sobbing and tense in turn, a step every 60 ticks.
void tillyWaits(Level4Test& t) {
    ASSERT_TRUE(t.play4ToWish(L::kTilly, "fr_horse"));
    t.level4()->waitTime(L::kTilly) = 0;
    std::vector<std::string> moods;
    for (int i = 0; i < 4; ++i) {
        t.tick(61);
        moods.push_back(t.label("baby"));
    }
    EXPECT_EQ(moods, (std::vector<std::string>{"watch", "tense", "sobbing", "tense"}));
}

// Once the girl has joined Tilly on the jumping area, the empty swing gives no second girl
// (and no second score) while Tilly still calls her friends.
void girlLiftedOnceFromTheSwing(Level4Test& t) {
    ASSERT_TRUE(t.play4ToWish(L::kTilly, "fr_freinds"));
    L& l = *t.level4();
    t.press("swing");
    ASSERT_TRUE(l.dragObject && l.dragObject->name == "Dgirl");
    t.press("jump");
    ASSERT_TRUE(l.gPos5);
    const int score = l.gameScore;
    t.press("swing");
    EXPECT_FALSE(l.dragObject) << "the girl was lifted from a swing she is not on";
    t.press("jump");
    EXPECT_EQ(l.gameScore, score);
}

const StoryCase kCases[] = {
    {"BalloonBeforeItsWish", 1, balloonBeforeItsWish},
    {"TillyWaits", 1, tillyWaits},
    {"Quarrel", 1, quarrel},
    {"DrumSilencesHorse", 1, drumSilencesHorse},
    {"SwingCutsDrum", 1, swingCutsDrum},
    {"FallenTillyToTeddy", 2, fallenTillyToTeddy},
    {"GirlLiftedOnceFromTheSwing", 1, girlLiftedOnceFromTheSwing},
};

class Level4Story : public Level4Test, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(Level4Story, Holds) {
    engine::seedRandom(GetParam().seed);
    startLevel4();
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(WhatMattersMost, Level4Story, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
