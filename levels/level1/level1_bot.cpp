// The autoplay bot: plays the morning through as a careful parent would. It reads the wish,
// waits for the bubble (or the hint hand where there is no bubble), takes what is wished
// and presses it onto its target, always on a point of the object's own shape.
#include <algorithm>
#include <cmath>

#include "engine/display/stage.h"
#include "levels/level1/Step1_Mossbury.h"

namespace {

struct Plan {
    const char* wish;
    const char* first;   // pressed first: a prop to pick, or what to tap or lift
    const char* dbl;     // what is carried after it ("" a tap)
    const char* target;  // where the carried double goes
    int hand;            // the first press waits for this hint frame instead of "canAct"
    bool wardrobe;       // the prop is in the wardrobe
};

const Plan kPlans[] = {
    {"openDoor", "door1", "", "", 0, false},
    {"wantBath", "baby", "Dbaby", "hitBath", 0, false},
    {"takeTillyOut", "door1", "", "", 10, false},
    {"removeTowel", "baby1", "Ddress1", "hitDress1", 0, false},
    {"wantPowder", "powder", "Dpowder", "baby1", 0, false},
    {"wantDress", "dress", "Ddress", "baby1", 0, true},
    {"wantSocks", "socks", "Dsocks", "baby1", 0, false},
    {"wantShoes", "shoes", "Dshoes", "baby1", 0, false},
    {"wantCalender", "calender", "Dcalender", "baby1", 0, false},
    {"wantCar", "baby1", "Dbaby", "hitCar", 0, false},
    {"wantChair", "hitCar", "Dbaby", "hitChair", 0, false},
    {"wantBip", "bib", "Dbib", "baby2.hit", 0, false},
    {"wantEgg", "eggs", "Deggs", "baby2.hit", 0, false},
    {"wantApple", "apple", "Dapple", "baby2.hit", 0, false},
    {"openLid", "bottle", "", "", 0, false},
    {"fillBottle", "jug", "Djug", "bottle", 0, false},
    {"closeLid", "hitLid", "", "", 13, false},
    {"giveMilk", "bottle", "Dbottle", "baby2.hit", 0, false},
    {"removeBip", "baby2.hit", "Dbib", "hitBib", 0, false},
    {"makeMeStand", "baby2.hit", "Dbaby", "hitBaby1", 0, false},
    {"wantBag", "bag", "Dbag", "baby1", 0, true},
};

const char* const kRubHotspots[] = {"p11", "p22", "p33", "p44", "p55", "p66"};

const Plan* planFor(const std::string& wish) {
    for (const Plan& p : kPlans)
        if (wish == p.wish) return &p;
    return nullptr;
}

}  // namespace

bool Step1_Mossbury::botStep() {
    if (t1 && t1->running()) return true;  // a snap-back flies: wait
    if (nextAction == "moveHand") {
        if (wishReady("moveHand") && !carryingAny()) botRub();
        return true;
    }
    const Plan* plan = planFor(nextAction);
    if (!plan) return true;  // an animation runs: wait

    if (carryingAny()) {
        // The dipped slice goes to her; the plain one to the honey first.
        std::string target = plan->target;
        if (carrying("Dapple") && clip("Dapple").currentFrame() == 1) target = "apple";
        botPressOn(target);
        return true;
    }
    bool ready = plan->hand ? hintFrame() == plan->hand : bubbleAtCanAct() && canPick;
    if (!ready) return true;
    if (plan->wardrobe && clip("door").currentFrame() == 1) {
        botPressOn("door");
        return true;
    }
    botPressOn(plan->first);
    return true;
}

// One pass over each spot not yet started, then back and forth until all have ended.
void Step1_Mossbury::botRub() {
    for (const char* hotspot : kRubHotspots) {
        std::string spot = std::string("baby1.mc.p") + hotspot[1];
        if (has(spot) && clip(spot).currentFrame() == 1) {
            botMoveOver(hotspot);
            return;
        }
    }
    botMoveOver(kRubHotspots[botRubTurn_++ % 2]);
}

// A point on the object's shape where a press reaches the object itself; failing that, any
// point on its shape (drop targets that take no presses are hit-tested, not picked).
bool Step1_Mossbury::botPoint(const std::string& path, engine::Point& at) {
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
    auto firstWhere = [&](auto&& good) {
        for (auto& p : points)
            if (good(p)) {
                at = p;
                return true;
            }
        return false;
    };
    return firstWhere([&](engine::Point p) { return s->pick(p.x, p.y) == &o; }) ||
           firstWhere([&](engine::Point p) { return o.hitTestPoint(p.x, p.y, true); });
}

bool Step1_Mossbury::botPressOn(const std::string& path) {
    engine::Point p;
    if (!botPoint(path, p)) return false;
    engine::Stage* s = stage();
    s->pointerMove(p.x, p.y);
    s->pointerDown(p.x, p.y);
    s->pointerUp(p.x, p.y);
    return true;
}

bool Step1_Mossbury::botMoveOver(const std::string& path) {
    engine::Point p;
    if (!botPoint(path, p)) return false;
    stage()->pointerMove(p.x, p.y);
    return true;
}
