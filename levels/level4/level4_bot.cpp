// The autoplay bot: plays the play room through as a careful parent would. It serves the
// child whose bubble is up (Tilly first), lifting the child from where he or she is and
// pressing the double onto the wished place, always on a point of the object's own shape.
#include <algorithm>
#include <cmath>

#include "engine/display/stage.h"
#include "levels/level4/Step4_Mossbury.h"

namespace {

using L = Step4_Mossbury;

// Where each child is, and the object to press to lift him or her from there.
struct Seat {
    bool L::*place;
    const char* press;
};
const Seat kTillySeats[] = {{&L::hPos1, "baby"}, {&L::hPos2, "cycle"}, {&L::hPos3, "horse"},
                            {&L::hPos4, "baby1"}, {&L::hPos5, "car"},  {&L::hPos6, "hitSlide"},
                            {&L::hPos7, "teddy"}};
const Seat kGirlSeats[] = {{&L::gPos1, "girl"}, {&L::gPos2, "swing"}, {&L::gPos3, "car"}, {&L::gPos4, "horse"}};
const Seat kBoySeats[] = {{&L::bPos1, "boy"}, {&L::bPos2, "drum"}, {&L::bPos3, "toy"}, {&L::bPos4, "cycle"}};

// Where a wish takes the child ("" : a tap or a rub, not a carry).
struct Goal {
    int channel;
    const char* wish;
    const char* target;
};
const Goal kGoals[] = {
    {0, "fr_horse", "horse"},     {0, "fr_cycle", "cycle"}, {0, "fr_toy", "hitBaby1"},
    {0, "fr_car", "car"},         {0, "fr_slide", "hitSlide1"}, {0, "pickMe", "teddy"},
    {0, "fr_jump", "jump"},       {0, "fr_freinds", "jump"},    {1, "fr_swing", "swing"},
    {1, "fr_car", "car"},         {1, "fr_horse", "horse"},     {2, "fr_drum", "drum"},
    {2, "fr_toy", "toy"},         {2, "fr_cycle", "cycle"},
};

const char* goalOf(int channel, const std::string& wish) {
    for (const Goal& g : kGoals)
        if (g.channel == channel && wish == g.wish) return g.target;
    return nullptr;
}

template <size_t N>
const char* seatOf(L& l, const Seat (&seats)[N]) {
    for (const Seat& s : seats)
        if (l.*s.place) return s.press;
    return nullptr;
}

}  // namespace

bool Step4_Mossbury::botStep() {
    if (t1 && t1->running()) return true;  // a snap-back flies: wait

    if (carryingAny()) {
        const char* target = nullptr;
        if (carrying("Dbaloon")) target = "baby1";
        else if (carrying("Dbaby")) target = goalOf(0, tillyWish());
        else if (tillyWish() == "fr_freinds") target = "jump";
        else if (carrying("Dgirl")) target = goalOf(1, girlWish());
        else if (carrying("Dboy")) target = goalOf(2, boyWish());
        if (target) botPressOn(target);
        return true;
    }

    if (bubbleAtCanAct(kTilly)) {
        if (tillyWish() == "moveHand") {
            botMoveOver("teddy");
            return true;
        }
        if (tillyWish() == "fr_baloon") return botPressOn("baloon"), true;
        if (tillyWish() == "fr_toy1") return botPressOn("toy"), true;
        if (tillyWish() == "fr_music") return botPressOn("wren"), true;
        if (tillyWish() == "fr_freinds") {
            // The girl joins first, then the boy.
            if (!gPos5) botPressOn("swing");
            else botPressOn("cycle");
            return true;
        }
        if (goalOf(0, tillyWish()))
            if (const char* from = seatOf(*this, kTillySeats)) return botPressOn(from), true;
    }
    if (bubbleAtCanAct(kGirl) && goalOf(1, girlWish()))
        if (const char* from = seatOf(*this, kGirlSeats)) return botPressOn(from), true;
    if (bubbleAtCanAct(kBoy)) {
        if (boyWish() == "fr_wren") return botPressOn("wren"), true;
        if (goalOf(2, boyWish()))
            if (const char* from = seatOf(*this, kBoySeats)) return botPressOn(from), true;
    }
    return true;  // an animation runs: wait
}

// A point on the object's shape where a press reaches the object itself; failing that, any
// point on its shape (drop targets that take no presses are hit-tested, not picked). Moves
// go back and forth between two such points, so each one is a move.
bool Step4_Mossbury::botPoint(const std::string& path, engine::Point& at, int nth) {
    engine::Stage* s = stage();
    if (!s || !has(path)) return false;
    engine::DisplayObject& o = obj(path);
    if (!o.onStage()) return false;
    engine::Rect b = o.boundsIn(nullptr);
    std::vector<engine::Point> points;
    const int n = 12;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            engine::Point p{b.x + b.w * i / n, b.y + b.h * j / n};
            if (p.x >= 0 && p.y >= 0 && p.x < s->width() && p.y < s->height()) points.push_back(p);
        }
    engine::Point centre{b.x + b.w / 2, b.y + b.h / 2};
    std::stable_sort(points.begin(), points.end(), [&](engine::Point a, engine::Point c) {
        return std::hypot(a.x - centre.x, a.y - centre.y) < std::hypot(c.x - centre.x, c.y - centre.y);
    });
    auto pick = [&](auto&& good) {
        int seen = 0;
        for (auto& p : points)
            if (good(p) && seen++ == nth) {
                at = p;
                return true;
            }
        for (auto& p : points)
            if (good(p)) {
                at = p;
                return true;
            }
        return false;
    };
    return pick([&](engine::Point p) { return s->pick(p.x, p.y) == &o; }) ||
           pick([&](engine::Point p) { return o.hitTestPoint(p.x, p.y, true); });
}

bool Step4_Mossbury::botPressOn(const std::string& path) {
    engine::Point p;
    if (!botPoint(path, p, 0)) return false;
    engine::Stage* s = stage();
    s->pointerMove(p.x, p.y);
    s->pointerDown(p.x, p.y);
    s->pointerUp(p.x, p.y);
    return true;
}

bool Step4_Mossbury::botMoveOver(const std::string& path) {
    engine::Point p;
    if (!botPoint(path, p, ++botRubTurn_ % 2)) return false;
    stage()->pointerMove(p.x, p.y);
    return true;
}
