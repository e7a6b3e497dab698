// The rows of Level 2's presses and hints (level2_rows.h says what each column means).
#include "levels/level2/level2_rows.h"

namespace level2 {

namespace {

// Gates read the level at the moment of the press. This one holds back Tilly's lesson things until
// hPos3 says she is seated.
bool atTable(Step2_Mossbury& l) { return l.hPos3; }
bool boyAtTable(Step2_Mossbury& l) { return l.bPos3; }
// The frame of Dfruits tells which vegetable is in hand: 1 apple, 2 potato, 3 mango, 4 carrot. As
// a template argument it makes each gate a plain function that the table can point to.
template <int Frame>
bool vegetable(Step2_Mossbury& l) { return l.hPos3 && l.clip("Dfruits").currentFrame() == Frame; }
// The music box's own frame is the only record of on and off: poemOn sets 2 and the level's
// poemOff sets 1, so no separate flag has to be kept in step.
bool poemOff(Step2_Mossbury& l) { return l.clip("musicBox").currentFrame() == 1; }
bool poemPlaying(Step2_Mossbury& l) { return l.clip("musicBox").currentFrame() == 2; }
bool afterBaloon(Step2_Mossbury& l) { return l.baloonFlag; }

}  // namespace

// The same carried child appears in several rows, and the wish decides which act follows. Dboy on
// hitBoy seats him when he wishes "wannaSit", but brings him back with the green when he wishes
// "pickMe".
const std::vector<Drop> kChildDrops = {
    {"Dbaby", kTilly, "wantTeddy", "teddy", false, nullptr, &Step2_Mossbury::dropOnTeddy},
    {"Dbaby", kTilly, "wannaSit", "hitBaby", false, nullptr, &Step2_Mossbury::seatTilly},
    {"Dgirl", kGirl, "wantHorse", "horse", false, nullptr, &Step2_Mossbury::dropOnHorse},
    {"Dgirl", kGirl, "wannaSit", "hitGirl", false, nullptr, &Step2_Mossbury::seatGirl},
    {"Dboy", kBoy, "wantCycle", "cycle", false, nullptr, &Step2_Mossbury::dropOnCycle},
    {"Dboy", kBoy, "wannaSit", "hitBoy", false, nullptr, &Step2_Mossbury::seatBoy},
    {"Dboy", kBoy, "wantGreen", "hitFreind", false, nullptr, &Step2_Mossbury::boyBesideTilly},
    {"Dboy", kBoy, "pickMe", "hitBoy", false, nullptr, &Step2_Mossbury::boyBackWithGreen},
};

// Both baskets use the same clip and the same place; only the wish tells the first from the
// second.
const std::vector<Drop> kBasketDrops = {
    {"Dbasket", kLesson, "wantBasket", "hitPlace", true, atTable, &Step2_Mossbury::placeBasket},
    {"Dbasket", kLesson, "wantBasket1", "hitPlace", true, atTable, &Step2_Mossbury::placeSecondBasket},
};

const std::vector<Drop> kDropsOnGirl = {
    {"Ddoll", kGirl, "wantDoll", "girl1.hit1", true, nullptr, &Step2_Mossbury::giveDoll},
};

// These rows share one target, so the clip, the wish and the gate together pick the act. For a
// vegetable the wish and the frame must agree: "fr_mango" with Dfruits on frame 2 fits no row, as
// that row asks for frame 3.
const std::vector<Drop> kDropsOnTilly = {
    {"Djuice", kTilly, "wantJuice", "baby1.hit", true, atTable, &Step2_Mossbury::giveJuice},
    {"Dfruits", kLesson, "fr_apple", "baby1.hit", true, vegetable<1>, &Step2_Mossbury::feedVegetable},
    {"Dfruits", kLesson, "fr_potato", "baby1.hit", true, vegetable<2>, &Step2_Mossbury::feedVegetable},
    {"Dfruits", kLesson, "fr_mango", "baby1.hit", true, vegetable<3>, &Step2_Mossbury::feedVegetable},
    {"Dfruits", kLesson, "fr_carrot", "baby1.hit", true, vegetable<4>, &Step2_Mossbury::feedVegetable},
    {"Dpaper", kLesson, "wantPaper", "baby1.hit", true, atTable, &Step2_Mossbury::giveLessonPaper},
    {"Dbox", kTilly, "wantBox", "baby1.hit", true, atTable, &Step2_Mossbury::giveBox},
    {"Dyellow", kTilly, "wantYellow", "baby1.hit", true, atTable, &Step2_Mossbury::giveYellow},
    {"Dbrown", kTilly, "wantBrown", "baby1.hit", true, atTable, &Step2_Mossbury::giveBrown},
    {"Dbaloon", kTilly, "wantBaloon", "baby1.hit", true, atTable, &Step2_Mossbury::giveBaloon},
    {"Dgreen", kTilly, "wantGreen", "baby1.hit", true, atTable, &Step2_Mossbury::giveGreen},
    {"Dblack", kTilly, "wantBlack", "baby1.hit", true, atTable, &Step2_Mossbury::giveBlack},
};

// "wantPaper" is also a lesson wish in kDropsOnTilly. The channel keeps the two apart, so here the
// paper goes to the boy, and only while bPos3 is true.
const std::vector<Drop> kDropsOnBoy = {
    {"Dpaper", kBoy, "wantPaper", "boy1.hit2", true, boyAtTable, &Step2_Mossbury::giveBoyPaper},
    {"Dcolor", kBoy, "wantColor", "boy1.hit2", true, boyAtTable, &Step2_Mossbury::giveColours},
};

// A toy is listed twice because a press means different things over the morning: with "wannaSit"
// the child is lifted off, with "clickMe" the toy is tidied. "wantGreen" is split by channel: the
// boy's wish lifts him to Tilly, hers takes the green back from him once she has the balloon.
const std::vector<Tap> kTaps = {
    {"teddy", kTilly, "clickMe", true, 0, nullptr, &Step2_Mossbury::tidyTeddy},
    {"cycle", kBoy, "clickMe", true, 0, nullptr, &Step2_Mossbury::tidyCycle},
    {"horse", kGirl, "clickMe", true, 0, nullptr, &Step2_Mossbury::tidyHorse},
    {"cycle", kBoy, "wannaSit", true, 0, nullptr, &Step2_Mossbury::liftBoyOffCycle},
    {"horse", kGirl, "wannaSit", true, 0, nullptr, &Step2_Mossbury::liftGirlOffHorse},
    {"teddy", kTilly, "wannaSit", true, 0, nullptr, &Step2_Mossbury::liftTillyOffTeddy},
    {"hitBaby", kPrayer, "startPrayer", false, 12, nullptr, &Step2_Mossbury::startPrayer},
    {"boy1", kBoy, "wantGreen", true, 0, nullptr, &Step2_Mossbury::liftBoyToTilly},
    {"hitFreind", kBoy, "pickMe", false, 7, nullptr, &Step2_Mossbury::liftBoyWithGreen},
    {"hitGreen", kTilly, "wantGreen", true, 0, afterBaloon, &Step2_Mossbury::takeGreen},
    {"musicBox", kLesson, "fr_poem", true, 0, poemOff, &Step2_Mossbury::poemOn},
    {"musicBox", kLesson, "fr_poem1", true, 0, poemPlaying, &Step2_Mossbury::poemOff},
};

// Rows are told apart by channel and wish together, since Dfruits serves four wishes and Dbasket
// two. "wantGreen" has no row here; takeGreen sets its hint, 14, itself.
const std::vector<Hint> kHints = {
    {kTilly, "wantYellow", "Dyellow", 18, 14},
    {kTilly, "wantBrown", "Dbrown", 21, 14},
    {kTilly, "wantBlack", "Dblack", 19, 14},
    {kTilly, "wantBox", "Dbox", 0, 14},
    {kBoy, "wantColor", "Dcolor", 16, 0},
    {kLesson, "wantBasket", "Dbasket", 0, 13},
    {kLesson, "wantBasket1", "Dbasket", 0, 13},
    {kLesson, "fr_apple", "Dfruits", 17, 14},
    {kLesson, "fr_potato", "Dfruits", 0, 14},
    {kLesson, "fr_mango", "Dfruits", 0, 14},
    {kLesson, "fr_carrot", "Dfruits", 0, 14},
    {kLesson, "wantPaper", "Dpaper", 0, 14},
};

}  // namespace level2
