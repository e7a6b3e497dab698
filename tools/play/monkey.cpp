#include "tools/play/monkey.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/container.h"
#include "tools/play/script_runner.h"
#include "tools/play/target_path.h"

namespace play {
namespace {

struct Monkey {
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

    void event() {
        long k = between(0, 99);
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

}  // namespace

int runMonkey(const SessionFactory& start, long events, uint64_t seed, std::ostream& out,
              std::ostream& err) {
    std::string error;
    auto session = start(error);
    if (!session) {
        err << "monkey: " << error << "\n";
        return 2;
    }
    Monkey m{*session, std::mt19937_64(seed ^ 0x9e3779b97f4a7c15ULL), {}};
    long runs = 1;
    for (long e = 1; e <= events; ++e) {
        size_t mark = m.script.size();
        m.event();
        std::string broken = session->invariants();
        if (!broken.empty()) {
            std::string file = "monkey-seed" + std::to_string(seed) + "-event" + std::to_string(e) + ".play";
            std::ofstream f(file);
            f << "# run " << runs << " of a random play; replay the whole of it with\n"
              << "#   mossbury-play --seed " << seed << " --monkey " << e << "\n";
            for (auto& line : m.script) f << line << "\n";
            err << "monkey: seed " << seed << ", event " << e << " (run " << runs << "): " << broken << "\n"
                << "monkey: the event was: ";
            for (size_t i = mark; i < m.script.size(); ++i) err << (i > mark ? "; " : "") << m.script[i];
            err << "\nmonkey: replay with: mossbury-play --seed " << seed << " --monkey " << e
                << " (this run's events are in " << file << ")\n";
            return 1;
        }
        if (session->exited()) {
            // A close button ended the app: start it again and go on playing.
            session.reset();
            session = start(error);
            if (!session) {
                err << "monkey: restarting: " << error << "\n";
                return 2;
            }
            m.s = std::ref(*session);
            m.script.clear();
            ++runs;
        }
    }
    out << "monkey: " << events << " events in " << runs << " runs, seed " << seed
        << ": all invariants held\n";
    return 0;
}

}  // namespace play
