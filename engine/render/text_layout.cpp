#include "engine/render/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string> breakLines(const std::string& text, double width,
                                    const std::function<LineMeasure(const std::string&)>& measure) {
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
                if (!line.empty() && measure(tryLine).advance > width) {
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

TextLayout layoutText(const std::string& text, const TextStyle& style, double boxHeight,
                      const FontMeasure& font,
                      const std::function<LineMeasure(const std::string&)>& measure) {
    TextLayout L;
    std::vector<std::string> lines = breakLines(text, style.width, measure);
    std::vector<LineMeasure> m;
    double widest = 0;
    for (auto& s : lines) {
        m.push_back(measure(s));
        widest = std::max(widest, m.back().advance);
    }
    double W = style.width > 0 ? style.width : widest;
    double total = (lines.size() - 1) * font.lineHeight + font.ascent + font.descent;
    double top = boxHeight > 0 ? (boxHeight - total) / 2 : 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLayout::Line ln;
        ln.text = lines[i];
        ln.width = m[i].advance;
        ln.x = style.align == TextAlign::Left     ? 0
               : style.align == TextAlign::Center ? (W - ln.width) / 2
                                                  : W - ln.width;
        ln.baseline = top + font.ascent + i * font.lineHeight;
        const Rect& ink = m[i].ink;
        if (ink.w > 0 && ink.h > 0) L.ink = L.ink.united({ln.x + ink.x, ln.baseline + ink.y, ink.w, ink.h});
        L.lines.push_back(std::move(ln));
    }
    L.box = {0, 0, W, boxHeight > 0 ? boxHeight : total};
    return L;
}

}  // namespace engine
