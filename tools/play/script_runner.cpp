#include "tools/play/script_runner.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/text.h"
#include "engine/render/image.h"
#include "tools/play/target_path.h"

namespace play {

std::string formatNumber(double v) {
    if (std::abs(v - std::round(v)) < 1e-9) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", std::round(v) == 0 ? 0.0 : v);
        return buf;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

namespace {

std::string quoteIfSpaced(const std::string& t) {
    return t.find_first_of(" \t") == std::string::npos && !t.empty() ? t : "\"" + t + "\"";
}

struct Runner {
    Session& s;
    std::ostream& out;
    std::string error;  // set by a failing command

    using Args = std::vector<std::string>;

    bool needArgs(const Args& a, size_t lo, size_t hi) {
        if (a.size() - 1 < lo || a.size() - 1 > hi) {
            error = a[0] + ": wrong number of arguments";
            return false;
        }
        return true;
    }

    bool parseCount(const std::string& t, long& n) {
        char* end = nullptr;
        n = std::strtol(t.c_str(), &end, 10);
        if (t.empty() || *end || n < 0) {
            error = "not a count: \"" + t + "\"";
            return false;
        }
        return true;
    }

    bool tick(long n) {
        for (long i = 0; i < n && !s.exited(); ++i) s.app().tick();
        return true;
    }

    bool pointer(const Args& a) {
        if (!needArgs(a, 1, 1)) return false;
        auto t = resolveTarget(s.stage(), a[1], error);
        if (!t) return false;
        auto& st = s.stage();
        const std::string& c = a[0];
        if (c == "press" || c == "click") st.pointerDown(t->point.x, t->point.y);
        if (c == "release" || c == "click") st.pointerUp(t->point.x, t->point.y);
        if (c == "move") st.pointerMove(t->point.x, t->point.y);
        return true;
    }

    bool show(const Args& a) {
        if (!needArgs(a, 1, 1)) return false;
        auto* o = findPath(s.stage(), a[1]);
        if (!o) {
            error = "\"" + a[1] + "\" names nothing shown";
            return false;
        }
        int frame = 1;
        std::string label;
        if (auto* c = o->asClip()) {
            frame = c->currentFrame();
            label = c->currentLabel();
        }
        out << a[1] << " frame=" << frame << " label=" << label << " visible=" << (o->visible ? 1 : 0)
            << " x=" << formatNumber(o->x) << " y=" << formatNumber(o->y)
            << " alpha=" << formatNumber(o->alpha);
        if (auto* t = dynamic_cast<engine::Text*>(o)) out << " text=" << quoteIfSpaced(t->text());
        out << "\n";
        return true;
    }

    bool until(const Args& a) {
        if (!needArgs(a, 2, 3)) return false;
        long max = 5000;
        if (a.size() == 4 && !parseCount(a[3], max)) return false;
        for (long i = 0;; ++i) {
            auto* o = findPath(s.stage(), a[1]);
            auto* c = o ? o->asClip() : nullptr;
            if (c && c->currentLabel() == a[2]) return true;
            if (i >= max || s.exited()) break;
            s.app().tick();
        }
        error = "until " + a[1] + " " + a[2] + ": not reached after " + std::to_string(max) + " ticks";
        return false;
    }

    bool screenshot(const Args& a) {
        if (!needArgs(a, 1, 1)) return false;
        auto img = s.app().screenshot();
        std::string e = img ? engine::writePng(*img, a[1]) : "nothing to draw";
        if (!e.empty()) {
            error = "screenshot: " + e;
            return false;
        }
        return true;
    }

    bool game(const std::string& failure) {
        if (failure.empty()) return true;
        error = failure;
        return false;
    }

    bool run(const Args& a) {
        const std::string& c = a[0];
        if (c == "tick") {
            long n = 1;
            if (!needArgs(a, 0, 1) || (a.size() == 2 && !parseCount(a[1], n))) return false;
            return tick(n);
        }
        if (c == "press" || c == "release" || c == "click" || c == "move") return pointer(a);
        if (c == "back") {
            if (!needArgs(a, 0, 0)) return false;
            s.stage().keyDown(engine::Key::Back);
            return true;
        }
        if (c == "deactivate" || c == "activate") {
            if (!needArgs(a, 0, 0)) return false;
            c == "deactivate" ? s.app().deactivate() : s.app().activate();
            return true;
        }
        if (c == "until") return until(a);
        if (c == "show") return show(a);
        if (c == "screenshot") return screenshot(a);
        if (c == "load") return needArgs(a, 0, 0) && game(s.load());
        if (c == "state") {
            std::string json;
            if (!needArgs(a, 0, 0) || !game(s.state(json))) return false;
            out << json << "\n";
            return true;
        }
        if (c == "field") {
            std::string v;
            if (!needArgs(a, 1, 1) || !game(s.field(a[1], v))) return false;
            out << a[1] << "=" << v << "\n";
            return true;
        }
        if (c == "playto") {
            long max = 200000;
            if (!needArgs(a, 2, 3) || (a.size() == 4 && !parseCount(a[3], max))) return false;
            return game(s.playTo(a[1], a[2], static_cast<int>(max)));
        }
        if (c == "autoplay") {
            long max = 200000;
            if (!needArgs(a, 0, 1) || (a.size() == 2 && !parseCount(a[1], max))) return false;
            return game(s.autoplay(static_cast<int>(max)));
        }
        error = "unknown command \"" + c + "\"";
        return false;
    }
};

std::vector<std::string> words(const std::string& line) {
    std::string l = line.substr(0, line.find('#'));
    std::istringstream in(l);
    std::vector<std::string> w;
    for (std::string t; in >> t;) w.push_back(t);
    return w;
}

}  // namespace

int runScript(Session& s, std::istream& in, std::ostream& out, std::ostream& err) {
    Runner r{s, out, {}};
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        auto w = words(line);
        if (w.empty()) continue;
        if (!r.run(w)) {
            out.flush();
            err << "line " << n << ": " << r.error << "\n";
            return 2;
        }
        if (s.exited()) {
            out << "exited\n";
            return 0;
        }
    }
    return 0;
}

}  // namespace play
