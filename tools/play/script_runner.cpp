/*
 * Reads a script line by line, has each line parsed, and carries out the command on the session
 * before the next line is read. Runner maps command names to calls on the stage, the app or the
 * session; a failing command leaves its message in `error` and returns false. runScript adds the
 * line number and stops there, so later lines never run on a state they did not expect.
 */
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
#include "tools/play/script_line.h"
#include "tools/play/target_path.h"

namespace play {

std::string formatNumber(double v) {
    // Values within a billionth of a whole number print as whole, so 2.9999999999 gives "3".
    if (std::abs(v - std::round(v)) < 1e-9) {
        char buf[32];
        // A tiny negative value would print as "-0", so whatever rounds to zero is replaced by a
        // plain 0.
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

// Empty text is quoted too, so that `show` prints text="" and not a bare text=.
std::string quoteIfSpaced(const std::string& t) {
    return t.find_first_of(" \t") == std::string::npos && !t.empty() ? t : "\"" + t + "\"";
}

struct Runner {
    Session& s;
    std::ostream& out;
    std::string error;  // set by a failing command

    bool tick(long n) {
        // Stops early once the app has exited; that is not a failure, and runScript then ends the
        // script.
        for (long i = 0; i < n && !s.exited(); ++i) s.app().tick();
        return true;
    }

    // The target is resolved once, so a click presses and releases at the same point even if the
    // press moves the object.
    bool pointer(const Command& c) {
        auto t = resolveTarget(s.stage(), c.args[0], error);
        if (!t) return false;
        auto& st = s.stage();
        if (c.name == "press" || c.name == "click") st.pointerDown(t->point.x, t->point.y);
        if (c.name == "release" || c.name == "click") st.pointerUp(t->point.x, t->point.y);
        if (c.name == "move") st.pointerMove(t->point.x, t->point.y);
        return true;
    }

    bool show(const std::string& path) {
        auto* o = findPath(s.stage(), path);
        if (!o) {
            error = "\"" + excerpt(path) + "\" names nothing shown";
            return false;
        }
        // Objects that are not clips are reported as frame 1 with an empty label.
        int frame = 1;
        std::string label;
        if (auto* c = o->asClip()) {
            frame = c->currentFrame();
            label = c->currentLabel();
        }
        out << path << " frame=" << frame << " label=" << label << " visible=" << (o->visible ? 1 : 0)
            << " x=" << formatNumber(o->x) << " y=" << formatNumber(o->y)
            << " alpha=" << formatNumber(o->alpha);
        if (auto* t = dynamic_cast<engine::Text*>(o)) out << " text=" << quoteIfSpaced(t->text());
        out << "\n";
        return true;
    }

    bool until(const Command& c) {
        long max = c.count >= 0 ? c.count : 5000;
        const std::string &path = c.args[0], &label = c.args[1];
        // The label is tested before each tick, so a clip already there succeeds without ticking,
        // and a limit of 0 makes just one test. The path is looked up again each time because a
        // tick may add, remove or replace the object.
        for (long i = 0;; ++i) {
            auto* o = findPath(s.stage(), path);
            auto* clip = o ? o->asClip() : nullptr;
            if (clip && clip->currentLabel() == label) return true;
            if (i >= max || s.exited()) break;
            s.app().tick();
        }
        error = "until " + excerpt(path) + " " + excerpt(label) + ": not reached after " + std::to_string(max) + " ticks";
        return false;
    }

    bool screenshot(const std::string& file) {
        auto img = s.app().screenshot();
        std::string e = img ? engine::writePng(*img, file) : "nothing to draw";
        if (!e.empty()) {
            error = "screenshot: " + e;
            return false;
        }
        return true;
    }

    // Session commands answer with a failure text, empty on success; this turns that into the true
    // or false and `error` that run uses.
    bool game(const std::string& failure) {
        if (failure.empty()) return true;
        error = failure;
        return false;
    }

    bool run(const Command& c) {
        const std::string& n = c.name;
        // An omitted count is -1, so an explicit 0 is kept and ticks nothing, while a bare `tick`
        // advances by one.
        if (n == "tick") return tick(c.count >= 0 ? c.count : 1);
        if (n == "press" || n == "release" || n == "click" || n == "move") return pointer(c);
        if (n == "back") {
            s.stage().keyDown(engine::Key::Back);
            return true;
        }
        if (n == "deactivate" || n == "activate") {
            n == "deactivate" ? s.app().deactivate() : s.app().activate();
            return true;
        }
        if (n == "until") return until(c);
        if (n == "show") return show(c.args[0]);
        if (n == "screenshot") return screenshot(c.args[0]);
        if (n == "load") return game(s.load());
        if (n == "state") {
            std::string json;
            if (!game(s.state(json))) return false;
            out << json << "\n";
            return true;
        }
        if (n == "field") {
            std::string v;
            if (!game(s.field(c.args[0], v))) return false;
            out << c.args[0] << "=" << v << "\n";
            return true;
        }
        if (n == "playto") return game(s.playTo(c.args[0], c.args[1], c.count >= 0 ? c.count : 200000));
        if (n == "autoplay") return game(s.autoplay(c.count >= 0 ? c.count : 200000));
        // The grammar requires a count here, so no default is needed, and its upper limit of ten
        // million fits an int.
        if (n == "bot") return game(s.bot(int(c.count)));
        error = "unknown command \"" + excerpt(n) + "\"";
        return false;
    }
};

// A script line longer than this is not a command: it is cut off and refused.
constexpr size_t kMaxLine = 4096;

// Reads an overlong line to its end but keeps only the first 4096 characters, so the rest is not
// taken for a new command. Returns false only when nothing at all was left to read: a last line
// without a newline still counts, and a final newline adds no empty line.
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    char ch;
    bool any = false;
    while (in.get(ch)) {
        any = true;
        if (ch == '\n') return true;
        if (line.size() < kMaxLine) line += ch;
        else tooLong = true;
    }
    return any;
}

}  // namespace

int runScript(Session& s, std::istream& in, std::ostream& out, std::ostream& err) {
    Runner r{s, out, {}};
    std::string line;
    bool tooLong = false;
    for (long n = 1; readLine(in, line, tooLong); ++n) {
        std::string error;
        auto command = tooLong ? std::nullopt : parseLine(line, error);
        if (tooLong) error = "longer than " + std::to_string(kMaxLine) + " characters: \"" + excerpt(line) + "\"";
        // Blank and comment lines are skipped but still counted, so the number in a message
        // matches the script's own lines.
        if (!command && error.empty()) continue;
        // The order matters: `command` holds a value only when `error` is empty, so it must not be
        // run before that test.
        if (!error.empty() || !r.run(*command)) {
            // Flushed first so that the output of earlier commands comes before the message when
            // both streams go to one place.
            out.flush();
            err << "line " << n << ": " << (error.empty() ? r.error : error) << "\n";
            return 2;
        }
        // Looked at after each command, so the lines after the one that ended the app are not run,
        // and the script still counts as a success.
        if (s.exited()) {
            out << "exited\n";
            return 0;
        }
    }
    return 0;
}

}  // namespace play
