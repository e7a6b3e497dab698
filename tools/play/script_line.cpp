/*
 * Turns one line of a driver script into a checked Command, or into an error text. The line loses
 * its comment and is split into words, the first word picks a row of the grammar table, and the
 * row says how many arguments may follow and how each is checked. Nothing here touches a session,
 * so whether a path names a real object is found out only when the command runs.
 */
#include "tools/play/script_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace play {

namespace {

enum class Arg { Count, Target, Path, Text };

// `args` lists the kinds in order and its length is the most a command takes; those beyond
// `required` may be left out. So `until` takes two or three arguments, the third being a count.
struct Grammar {
    const char* name;
    std::vector<Arg> args;
    size_t required;
};

const Grammar kGrammar[] = {
    {"tick", {Arg::Count}, 0},        {"press", {Arg::Target}, 1},
    {"release", {Arg::Target}, 1},    {"click", {Arg::Target}, 1},
    {"move", {Arg::Target}, 1},       {"back", {}, 0},
    {"deactivate", {}, 0},            {"activate", {}, 0},
    {"until", {Arg::Path, Arg::Text, Arg::Count}, 2},
    {"show", {Arg::Path}, 1},         {"screenshot", {Arg::Text}, 1},
    {"load", {}, 0},                  {"state", {}, 0},
    {"field", {Arg::Text}, 1},        {"playto", {Arg::Text, Arg::Text, Arg::Count}, 2},
    {"autoplay", {Arg::Count}, 0},       {"bot", {Arg::Count}, 1},
};

constexpr size_t kExcerpt = 40;
constexpr double kMaxCoordinate = 1e6;

// Cuts at the first #, wherever it stands, so no argument can contain one. Without a # the find
// gives npos and the whole line is kept.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> w;
    for (std::string t; in >> t;) w.push_back(t);
    return w;
}

bool parseCount(const std::string& t, long& n, std::string& error) {
    long v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars takes no plus sign or leading space, and stops early on "12x", which the end test
    // catches. The minus test also refuses "-0", which would otherwise pass as 0.
    if (t.empty() || t[0] == '-' || ec != std::errc() || end != t.data() + t.size() || v > kMaxCount) {
        error = "not a count: \"" + excerpt(t) + "\" (a whole number from 0 to " + std::to_string(kMaxCount) + ")";
        return false;
    }
    n = v;
    return true;
}

// Dotted instance names, none of them empty.
bool checkPath(const std::string& t, std::string& error) {
    // An empty part shows as a dot at either end or as two dots together: ".a", "a." and "a..b"
    // are all refused.
    bool emptyPart = t.empty() || t.front() == '.' || t.back() == '.' || t.find("..") != std::string::npos;
    if (emptyPart || t[0] == '@') {
        error = "bad path \"" + excerpt(t) + "\" (names joined by dots, none empty)";
        return false;
    }
    return true;
}

// A number written plainly: an optional minus, digits, at most one point (no exponent, sign,
// space or name). Returns where it ends, or null. (Not from_chars: the browser build's library
// has no floating-point from_chars.)
const char* fixedNumber(const char* s, const char* end, double& v) {
    const char* p = s;
    if (p < end && *p == '-') ++p;
    bool digits = false, point = false;
    for (; p < end; ++p) {
        if (*p >= '0' && *p <= '9') digits = true;
        else if (*p == '.' && !point) point = true;
        else break;
    }
    // A lone "-" or "." has no digit and is no number, while "5." and ".5" are accepted.
    if (!digits) return nullptr;
    // Only the scanned characters are converted. Given the text itself, strtod would read on and
    // take "1e3" as 1000, where the scan stopped at the e.
    v = std::strtod(std::string(s, p).c_str(), nullptr);
    return p;
}

}  // namespace

// The limit counts bytes of the input, so the result can be longer than 40: a tab alone becomes
// the four characters \x09.
std::string excerpt(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < kExcerpt; ++i) {
        // Unsigned, because with a signed char the bytes from 0x80 up would be negative and be
        // escaped as control bytes.
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    if (text.size() > kExcerpt) out += "...";
    return out;
}

bool parsePoint(const std::string& text, engine::Point& p, std::string& error) {
    if (text.empty() || text[0] != '@') return false;
    const char* s = text.data() + 1;
    const char* end = text.data() + text.size();
    double v[2];
    for (int k = 0; k < 2; ++k) {
        const char* next = fixedNumber(s, end, v[k]);
        // The first number must end at a comma and the second at the end of the text, so "@1,2,3"
        // and "@1e3,5" are refused, as is a coordinate beyond a million either way.
        bool ok = next && std::isfinite(v[k]) && std::abs(v[k]) <= kMaxCoordinate &&
                  (k == 0 ? next < end && *next == ',' : next == end);
        if (!ok) {
            error = "bad point \"" + excerpt(text) + "\" (want @X,Y)";
            return false;
        }
        s = next + 1;
    }
    p = {v[0], v[1]};
    return true;
}

std::optional<Command> parseLine(const std::string& line, std::string& error) {
    error.clear();
    auto w = words(line);
    if (w.empty()) return std::nullopt;
    const Grammar* g = nullptr;
    for (const auto& row : kGrammar)
        if (w[0] == row.name) g = &row;
    if (!g) {
        error = "unknown command \"" + excerpt(w[0]) + "\"";
        return std::nullopt;
    }
    Command c{w[0], {w.begin() + 1, w.end()}};
    if (c.args.size() < g->required || c.args.size() > g->args.size()) {
        error = c.name + ": wrong number of arguments";
        return std::nullopt;
    }
    // Checks the arguments in order and stops at the first bad one, whose check has set `error`.
    // Words are never empty, so looking at a[0] is fine.
    for (size_t i = 0; i < c.args.size(); ++i) {
        const std::string& a = c.args[i];
        engine::Point p;
        bool ok = true;
        switch (g->args[i]) {
            case Arg::Count: ok = parseCount(a, c.count, error); break;
            case Arg::Path: ok = checkPath(a, error); break;
            case Arg::Target:
                // The point is parsed only to check it and is then dropped; the command keeps the
                // text, which is resolved when it runs.
                ok = a[0] == '@' ? parsePoint(a, p, error) : checkPath(a, error);
                break;
            case Arg::Text: break;
        }
        if (!ok) return std::nullopt;
    }
    return c;
}

}  // namespace play
