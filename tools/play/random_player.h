#pragma once
// The random player shared by random play and the dead-end check.
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/display/container.h"
#include "tools/play/script_runner.h"
#include "tools/play/session.h"

namespace play {

struct RandomPlayer {
    std::reference_wrapper<Session> s;
    std::mt19937_64 rng;
    std::vector<std::string> script;  // what was done, as driver commands

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    long between(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); }

    // Shown objects that may take presses, with a point on each.
    void collect(engine::DisplayObject* o, std::vector<engine::Point>& points) {
        if (!o->visible) return;
        if (auto* c = o->asContainer())
            for (int i = 0; i < c->numChildren(); ++i) collect(c->childAt(i), points);
        if (!o->mouseEnabled) return;
        engine::Rect b = o->boundsIn(nullptr);
        if (b.empty() || b.x > 800 || b.y > 480 || b.x + b.w < 0 || b.y + b.h < 0) return;
        points.push_back({b.x + b.w * uniform(0.25, 0.75), b.y + b.h * uniform(0.25, 0.75)});
    }

    engine::Point somewhere() {
        if (between(0, 2) == 0) return {uniform(0, 800), uniform(0, 480)};
        std::vector<engine::Point> points;
        collect(&s.get().stage(), points);
        if (points.empty()) return {uniform(0, 800), uniform(0, 480)};
        return points[static_cast<size_t>(between(0, long(points.size()) - 1))];
    }

    static std::string at(engine::Point p) {
        return "@" + formatNumber(std::round(p.x * 10) / 10) + "," + formatNumber(std::round(p.y * 10) / 10);
    }

    void ticks(long n) {
        script.push_back("tick " + std::to_string(n));
        for (long i = 0; i < n && !s.get().exited(); ++i) s.get().app().tick();
    }

    void pointer(const char* what, engine::Point p) {
        // The point as the script will say it, so a replay presses exactly where this did.
        p = {std::round(p.x * 10) / 10, std::round(p.y * 10) / 10};
        script.push_back(std::string(what) + " " + at(p));
        auto& st = s.get().stage();
        std::string w = what;
        if (w == "press" || w == "click") st.pointerDown(p.x, p.y);
        if (w == "release" || w == "click") st.pointerUp(p.x, p.y);
        if (w == "move") st.pointerMove(p.x, p.y);
    }

    void rub(engine::Point around) {
        long n = between(5, 40);
        for (long i = 0; i < n; ++i)
            pointer("move", {around.x + uniform(-30, 30), around.y + uniform(-30, 30)});
    }

    // One random event; `inLevel` leaves out the back key and focus changes, which leave or
    // cover the level.
    void event(bool inLevel = false) {
        long k = between(0, inLevel ? 93 : 99);
        if (inLevel && k >= 64) k += 6;
        if (k < 28) pointer("press", somewhere());
        else if (k < 43) pointer("click", somewhere());
        else if (k < 48) pointer("release", somewhere());
        else if (k < 58) pointer("move", somewhere());
        else if (k < 64) rub(somewhere());
        else if (k < 67) {
            script.push_back("back");
            s.get().stage().keyDown(engine::Key::Back);
        } else if (k < 70) {
            script.push_back("deactivate");
            s.get().app().deactivate();
            ticks(between(0, 30));
            script.push_back("activate");
            s.get().app().activate();
        } else if (k < 97) ticks(between(1, 24));
        else ticks(between(60, 400));
    }
};


}  // namespace play
