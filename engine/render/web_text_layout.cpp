/*
 * Feeds the browser's font metrics to the shared text layout and builds the CSS font strings used
 * for measuring and drawing. layoutText measures the font once, then gives the shared code a
 * callback that measures whatever strings it asks about. Results are cached in Module.mb under
 * font and text together.
 */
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
        // For "bold 20.000px ..." the first five characters are cut and parseFloat stops at "px",
        // giving 20.
        var size = parseFloat(f.indexOf('bold ') === 0 ? f.slice(5) : f) || 1;
        var asc = m.fontBoundingBoxAscent;
        var desc = m.fontBoundingBoxDescent;
        // The negated test also catches a metric the browser doesn't provide (undefined); at size
        // 20 the ascent is then 18.4.
        if (!(asc >= 0)) asc = size * 0.92;
        if (!(desc >= 0)) desc = size * 0.28;
        var left = m.actualBoundingBoxLeft || 0;
        var right = m.actualBoundingBoxRight || 0;
        var up = m.actualBoundingBoxAscent || 0;
        var down = m.actualBoundingBoxDescent || 0;
        // The left extent counts leftwards, hence the sign: left 2 and right 30 give ink x -2 and
        // width 32.
        r = [m.width, -left, -up, left + right, up + down, asc, desc];
        // Bounds the cache by emptying it whole, before the new answer is stored.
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
    // Must have the seven slots that mb_measure writes, in the order Metrics declares them.
    double out[7] = {0, 0, 0, 0, 0, 0, 0};
    mb_measure(font.c_str(), s.c_str(), out);
    return {out[0], out[1], out[2], out[3], out[4], out[5], out[6]};
}

}  // namespace

std::string cssFont(const TextStyle& style) {
    std::string family;
    for (char c : style.font.empty() ? std::string("Comic Neue") : style.font)
        if (c != '"' && c != '\\' && c != ';') family += c;  // it goes inside CSS quotes
    // A size of zero or less becomes 1, so the CSS font stays valid.
    double size = style.size > 0 ? style.size : 1;
    char px[32];
    std::snprintf(px, sizeof px, "%.3fpx", size);
    return std::string(style.bold ? "bold " : "") + px + " \"" + family + "\", sans-serif";
}

TextLayout layoutText(const std::string& text, const TextStyle& style, double boxHeight) {
    initCanvases();
    std::string font = cssFont(style);
    // Ascent and descent belong to the font, so an empty string is enough to get them.
    Metrics fm = measure(font, "");
    auto line = [&font](const std::string& s) {
        Metrics m = measure(font, s);
        return LineMeasure{m.advance, {m.inkX, m.inkY, m.inkW, m.inkH}};
    };
    return engine::layoutText(text, style, boxHeight, {fm.ascent, fm.descent, fm.ascent + fm.descent}, line);
}

}  // namespace engine::web
