// The autoplay bot: plays a level through from its rows, as a careful parent would. For each
// wish it finds the row that meets it: a tap is pressed; for a drop, the prop that gives its
// double is picked and the double pressed onto the row's target, always on a point of the
// object's own shape. The level's hook does what the rows do not say.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/display/stage.h"
#include "levels/framework/Level_Mossbury.h"

Level_Mossbury::BotPlan Level_Mossbury::botPlan(int channel) {
    BotPlan plan;
    plan.channel = channel;
    plan.wish = wishOf(channel);
    if (plan.wish.empty()) return plan;
    auto forWish = [&](const auto& row) { return row.channel == channel && row.wish == plan.wish; };

    if (carryingAny()) {
        // The row this double meets in its present frame; failing that, the wish's first drop
        // or tap (with the wrong double on the pointer, pressing it is a miss that sends it
        // back).
        const DropRow* first = nullptr;
        for (const auto* rows : {&targetDrops, &characterDrops})
            for (const DropRow& row : *rows) {
                if (!forWish(row)) continue;
                if (!first) first = &row;
                if (!carrying(row.dbl)) continue;
                if (row.dblFrame && clip(row.dbl).currentFrame() != row.dblFrame) continue;
                plan.press = row.target;
                plan.carrying = plan.ready = true;
                return plan;
            }
        if (!first)
            for (const TapRow& row : taps)
                if (forWish(row)) {
                    plan.press = row.target;
                    break;
                }
        if (first) plan.press = first->target;
        plan.carrying = !plan.press.empty();
        return plan;
    }

    for (const TapRow& row : taps) {
        // A tap whose gate fails is not the way to this wish now (a lift from a place the
        // child has not reached); the next row, or a pick, may be.
        if (!forWish(row) || (row.gate && !row.gate())) continue;
        plan.press = row.target;
        // A tap is no pick: `canPick` does not hold it back (a level whose taps need it too
        // says so in its press step, and a press there would only do nothing).
        plan.ready = (row.hand ? hintFrame() == row.hand : true) && (!row.canAct || bubbleAtCanAct(channel));
        return plan;
    }
    for (const auto* rows : {&targetDrops, &characterDrops})
        for (const DropRow& row : *rows) {
            if (!forWish(row)) continue;
            for (const Prop& p : props)
                if ("D" + p.name == row.dbl) {
                    plan.press = p.name;
                    plan.ready = bubbleAtCanAct(channel) && canPick;
                    return plan;
                }
        }
    return plan;
}

bool Level_Mossbury::botStep() {
    if (targetDrops.empty() && characterDrops.empty() && taps.empty()) return false;
    if (t1 && t1->running()) return true;  // a snap-back flies: wait
    BotPlan plan = wishChannels.empty() ? BotPlan{} : botPlan(0);
    for (int ch = 1; ch < int(wishChannels.size()) && !plan.ready; ++ch) {
        BotPlan other = botPlan(ch);
        if (other.ready) plan = other;
    }
    if (botHook(plan)) return true;
    if (plan.press.empty() && carryingAny()) plan = strayPlan();
    if (plan.press.empty()) return true;
    // A carried double goes to its target at once; a pick or a tap waits for the wish.
    if (plan.carrying || plan.ready) botPress(plan.press);
    return true;
}

// A double no wish wants now (a stray hand picked it): pressed onto the target of a wish that
// some channel shows, or failing that back onto the prop it came from, it is a miss and flies
// back.
Level_Mossbury::BotPlan Level_Mossbury::strayPlan() {
    for (int ch = 0; ch < int(wishChannels.size()); ++ch) {
        BotPlan other = botPlan(ch);
        if (other.carrying) return other;
    }
    BotPlan back;
    if (targetObject) {
        back.press = targetObject->name;
        back.carrying = true;
    }
    return back;
}

// A point on the object's shape where a press reaches the object itself; failing that, any
// point on its shape (drop targets that take no presses are hit-tested, not picked).
bool Level_Mossbury::botPoint(const std::string& path, engine::Point& at) {
    engine::Stage* s = stage();
    if (!s || !has(path)) return false;
    engine::DisplayObject& o = obj(path);
    if (!o.onStage()) return false;
    engine::Rect b = o.boundsIn(nullptr);
    // The grid's points, nearest the middle first; each distance is worked out once.
    engine::Point centre{b.x + b.w / 2, b.y + b.h / 2};
    std::vector<std::pair<double, engine::Point>> byDistance;
    const int n = 12;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            engine::Point p{b.x + b.w * i / n, b.y + b.h * j / n};
            if (p.x < 0 || p.y < 0 || p.x >= s->width() || p.y >= s->height()) continue;
            double dx = p.x - centre.x, dy = p.y - centre.y;
            byDistance.push_back({dx * dx + dy * dy, p});
        }
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& c) { return a.first < c.first; });
    std::vector<engine::Point> points;
    points.reserve(byDistance.size());
    for (auto& [d, p] : byDistance) points.push_back(p);
    auto firstWhere = [&](auto&& good) {
        for (auto& p : points)
            if (good(p)) {
                at = p;
                return true;
            }
        return false;
    };
    // A pick walks the whole stage: it is tried only where it could reach the object, on
    // its shape, and not at all for an object that takes no presses, or whose holder takes
    // its children's presses.
    bool pickable = o.mouseEnabled;
    for (engine::Container* p = o.parent(); p && pickable; p = p->parent()) pickable = p->mouseChildren;
    auto reaches = [&](engine::Point p) { return o.hitTestPoint(p.x, p.y, true) && s->pick(p.x, p.y) == &o; };
    return (pickable && firstWhere(reaches)) ||
           firstWhere([&](engine::Point p) { return o.hitTestPoint(p.x, p.y, true); });
}

bool Level_Mossbury::botPress(const std::string& path) {
    engine::Point p;
    if (!botPoint(path, p)) return false;
    engine::Stage* s = stage();
    s->pointerMove(p.x, p.y);
    s->pointerDown(p.x, p.y);
    s->pointerUp(p.x, p.y);
    return true;
}

bool Level_Mossbury::botMove(const std::string& path) {
    engine::Point p;
    if (!botPoint(path, p)) return false;
    stage()->pointerMove(p.x, p.y);
    return true;
}
