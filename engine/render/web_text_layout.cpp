#include "engine/render/web_text_layout.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

#include "engine/render/web_canvas.h"

// out: advance, ink x, ink y (from the baseline), ink width, ink height, font ascent, descent.
// Layout asks for the same strings again and again (bounds, hit tests): answers are kept.
EM_JS(void, mb_measure, (const char* font, const char* text, double* out), {
    var mb = Module.mb;
    if (!mb.measure) {
        mb.measure = mb.newCanvas(1, 1).mbCtx;
        mb.measured = new Map();
    }
    var f = UTF8ToString(font);
    var s = UTF8ToString(text);
    var k = f + '\n' + s;
    var r = mb.measured.get(k);
    if (!r) {
        var ctx = mb.measure;
        ctx.font = f;
        var m = ctx.measureText(s);
        var size = parseFloat(f.indexOf('bold ') === 0 ? f.slice(5) : f) || 1;
        var asc = m.fontBoundingBoxAscent;
        var desc = m.fontBoundingBoxDescent;
        if (!(asc >= 0)) asc = size * 0.92;
        if (!(desc >= 0)) desc = size * 0.28;
        var left = m.actualBoundingBoxLeft || 0;
        var right = m.actualBoundingBoxRight || 0;
        var up = m.actualBoundingBoxAscent || 0;
        var down = m.actualBoundingBoxDescent || 0;
        r = [m.width, -left, -up, left + right, up + down, asc, desc];
        if (mb.measured.size > 4000) mb.measured.clear();
        mb.measured.set(k, r);
    }
    for (var i = 0; i < 7; i++) HEAPF64[(out >> 3) + i] = r[i];
});

namespace engine::web {

namespace {

struct Metrics {
    double advance = 0, inkX = 0, inkY = 0, inkW = 0, inkH = 0, ascent = 0, descent = 0;
};

Metrics measure(const std::string& font, const std::string& s) {
    double out[7] = {0, 0, 0, 0, 0, 0, 0};
    mb_measure(font.c_str(), s.c_str(), out);
    return {out[0], out[1], out[2], out[3], out[4], out[5], out[6]};
}

std::vector<std::string> breakLines(const std::string& font, const std::string& text, double width) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (width <= 0) {
            out.push_back(para);
        } else {
            std::string line;
            size_t p = 0;
            while (p <= para.size()) {
                size_t sp = para.find(' ', p);
                std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
                std::string tryLine = line.empty() ? word : line + " " + word;
                if (!line.empty() && measure(font, tryLine).advance > width) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = tryLine;
                }
                if (sp == std::string::npos) break;
                p = sp + 1;
            }
            out.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace

std::string cssFont(const TextStyle& style) {
    std::string family;
    for (char c : style.font.empty() ? std::string("Comic Neue") : style.font)
        if (c != '"' && c != '\\' && c != ';') family += c;  // it goes inside CSS quotes
    double size = style.size > 0 ? style.size : 1;
    char px[32];
    std::snprintf(px, sizeof px, "%.3fpx", size);
    return std::string(style.bold ? "bold " : "") + px + " \"" + family + "\", sans-serif";
}

TextLayout layoutText(const std::string& text, const TextStyle& style, double boxHeight) {
    initCanvases();
    TextLayout L;
    std::string font = cssFont(style);
    Metrics fm = measure(font, "");
    std::vector<std::string> lines = breakLines(font, text, style.width);
    std::vector<Metrics> m;
    double widest = 0;
    for (auto& s : lines) {
        m.push_back(measure(font, s));
        widest = std::max(widest, m.back().advance);
    }
    double lineHeight = fm.ascent + fm.descent;
    double W = style.width > 0 ? style.width : widest;
    double total = (lines.size() - 1) * lineHeight + fm.ascent + fm.descent;
    double top = boxHeight > 0 ? (boxHeight - total) / 2 : 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLayout::Line ln;
        ln.text = lines[i];
        ln.width = m[i].advance;
        ln.x = style.align == TextAlign::Left     ? 0
               : style.align == TextAlign::Center ? (W - ln.width) / 2
                                                  : W - ln.width;
        ln.baseline = top + fm.ascent + i * lineHeight;
        if (m[i].inkW > 0 && m[i].inkH > 0)
            L.ink = L.ink.united({ln.x + m[i].inkX, ln.baseline + m[i].inkY, m[i].inkW, m[i].inkH});
        L.lines.push_back(std::move(ln));
    }
    L.box = {0, 0, W, boxHeight > 0 ? boxHeight : total};
    return L;
}

}  // namespace engine::web
