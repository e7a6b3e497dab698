#include "engine/art/art_color.h"

namespace engine::artjson {

std::optional<Color> hexColor(const std::string& s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    auto hex = [&](size_t i) -> int {
        auto d = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        int hi = d(s[i]), lo = d(s[i + 1]);
        return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
    };
    int v[4] = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 255};
    for (int x : v)
        if (x < 0) return std::nullopt;
    return Color{v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0};
}

Color color(const Json& v, const std::string& key, const Palette& pal, const Where& w) {
    const std::string& s = string(v, key, w);
    if (!s.empty() && s[0] == '#') {
        if (auto c = hexColor(s)) return *c;
        w.fail(inQuotes(key) + ": bad colour " + inQuotes(s) + " (use #RRGGBB or #RRGGBBAA)");
    }
    auto it = pal.find(s);
    if (it == pal.end()) w.fail(inQuotes(key) + ": unknown colour " + inQuotes(s));
    return it->second;
}

Paint paint(const Json& v, const std::string& key, const Palette& pal, const Where& w) {
    Paint p;
    if (v.is_string()) {
        if (v.get<std::string>() == "none") return p;
        p.kind = Paint::Kind::Solid;
        p.color = color(v, key, pal, w);
        return p;
    }
    if (!v.is_object())
        w.fail(inQuotes(key) + " must be a colour or a gradient, not " + brief(v));
    Where g = w / (key + " gradient");
    onlyKeys(v, {"linear", "radial", "stops"}, g);
    if (v.contains("linear") == v.contains("radial"))
        g.fail("needs exactly one of \"linear\" and \"radial\"");
    if (v.contains("linear")) {
        auto n = numbers(v["linear"], "linear", 4, g);
        p.kind = Paint::Kind::Linear;
        p.p0 = {n[0], n[1]};
        p.p1 = {n[2], n[3]};
    } else {
        auto n = numbers(v["radial"], "radial", 6, g);
        if (n[2] < 0 || n[5] < 0) g.fail("radial radii must not be negative");
        p.kind = Paint::Kind::Radial;
        p.p0 = {n[0], n[1]};
        p.r0 = n[2];
        p.p1 = {n[3], n[4]};
        p.r1 = n[5];
    }
    if (!v.contains("stops") || !v["stops"].is_array() || v["stops"].empty())
        g.fail("\"stops\" must be a list of [offset, colour]");
    double last = 0;
    for (auto& s : v["stops"]) {
        if (!s.is_array() || s.size() != 2) g.fail("a stop must be [offset, colour], not " + brief(s));
        double off = number(s[0], "stops", g);
        if (off < 0 || off > 1) g.fail("stop offsets must lie in 0..1, not " + brief(s[0]));
        if (off < last) g.fail("stop offsets must not go down");
        last = off;
        p.stops.push_back({off, color(s[1], "stops", pal, g)});
    }
    return p;
}

}  // namespace engine::artjson
