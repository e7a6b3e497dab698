#include "engine/art/art_path.h"

#include <cctype>
#include <cstdlib>

namespace engine::artjson {

namespace {

class PathReader {
public:
    PathReader(const std::string& s, const Where& w) : s_(s), w_(w) {}

    std::vector<PathCommand> read() {
        skip();
        if (i_ < s_.size() && s_[i_] != 'M' && s_[i_] != 'm')
            fail("a path starts with M");
        char cmd = 0;
        while (skip(), i_ < s_.size()) {
            char c = s_[i_];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                if (std::string("MLHVQCZmlhvqcz").find(c) == std::string::npos)
                    fail(std::string("unknown command '") + c + "'");
                cmd = c;
                ++i_;
                if (c == 'Z' || c == 'z') {
                    close();
                    cmd = 0;
                    continue;
                }
            } else if (cmd == 0) {
                fail("a number without a command");
            }
            one(cmd);
            // Pairs after a move are lines, as in SVG.
            if (cmd == 'M') cmd = 'L';
            if (cmd == 'm') cmd = 'l';
        }
        if (out_.empty()) w_.fail("\"path\" is empty");
        return out_;
    }

private:
    void skip() {
        while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ','))
            ++i_;
    }
    [[noreturn]] void fail(const std::string& what) {
        w_.fail("bad path at character " + std::to_string(i_ + 1) + ": " + what);
    }
    // A decimal number as JSON writes it (no "nan", "inf" or hex), through the art's one
    // number rule.
    double num() {
        skip();
        size_t start = i_, j = i_;
        auto digits = [&] {
            size_t from = j;
            while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) ++j;
            return j > from;
        };
        if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
        bool whole = digits(), fraction = false;
        if (j < s_.size() && s_[j] == '.') {
            ++j;
            fraction = digits();
        }
        if (!whole && !fraction) fail("expected a number");
        if (j < s_.size() && (s_[j] == 'e' || s_[j] == 'E')) {
            size_t e = j++;
            if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
            if (!digits()) j = e;
        }
        double v = std::strtod(s_.substr(start, j - start).c_str(), nullptr);
        if (std::string why = numberProblem(v); !why.empty()) fail("a number " + why);
        i_ = j;
        return v;
    }
    void add(PathCommand::Op op, std::initializer_list<double> v) {
        PathCommand c;
        c.op = op;
        int k = 0;
        for (double x : v) {
            // Relative steps add up: the point they reach obeys the same rule.
            if (std::string why = numberProblem(x); !why.empty()) fail("a point " + why);
            c.v[k++] = x;
        }
        out_.push_back(c);
    }
    void close() {
        if (out_.empty()) fail("Z before any point");
        add(PathCommand::Op::Close, {});
        cur_ = start_;
    }
    void one(char cmd) {
        bool rel = std::islower(static_cast<unsigned char>(cmd));
        double ox = rel ? cur_.x : 0, oy = rel ? cur_.y : 0;
        switch (std::toupper(static_cast<unsigned char>(cmd))) {
            case 'M': {
                double x = num() + ox, y = num() + oy;
                add(PathCommand::Op::Move, {x, y});
                cur_ = start_ = {x, y};
                break;
            }
            case 'L': {
                double x = num() + ox, y = num() + oy;
                add(PathCommand::Op::Line, {x, y});
                cur_ = {x, y};
                break;
            }
            case 'H': {
                double x = num() + ox;
                add(PathCommand::Op::Line, {x, cur_.y});
                cur_.x = x;
                break;
            }
            case 'V': {
                double y = num() + oy;
                add(PathCommand::Op::Line, {cur_.x, y});
                cur_.y = y;
                break;
            }
            case 'Q': {
                double cx = num() + ox, cy = num() + oy, x = num() + ox, y = num() + oy;
                add(PathCommand::Op::Quad, {cx, cy, x, y});
                cur_ = {x, y};
                break;
            }
            case 'C': {
                double a = num() + ox, b = num() + oy, c = num() + ox, d = num() + oy;
                double x = num() + ox, y = num() + oy;
                add(PathCommand::Op::Cubic, {a, b, c, d, x, y});
                cur_ = {x, y};
                break;
            }
        }
    }

    const std::string& s_;
    const Where& w_;
    size_t i_ = 0;
    Point cur_, start_;
    std::vector<PathCommand> out_;
};

}  // namespace

std::vector<PathCommand> path(const std::string& text, const Where& w) {
    return PathReader(text, w).read();
}

}  // namespace engine::artjson
