#include "engine/art/art_drawing.h"

#include "engine/art/art_path.h"

namespace engine::artjson {

namespace {

const char* const kShapeKeys[] = {"ellipse", "rect", "rrect", "path", "text"};

TextAlign align(const Json& v, const Where& w) {
    const std::string& s = string(v, "align", w);
    if (s == "left") return TextAlign::Left;
    if (s == "center") return TextAlign::Center;
    if (s == "right") return TextAlign::Right;
    w.fail("\"align\" must be left, center or right, not " + inQuotes(s));
}

DrawItem item(const Json& j, const Palette& pal, const Where& w) {
    if (!j.is_object()) w.fail("an item must be an object, not " + brief(j));
    const char* kind = nullptr;
    for (const char* k : kShapeKeys)
        if (j.contains(k)) {
            if (kind) w.fail(std::string("has both \"") + kind + "\" and \"" + k + "\"");
            kind = k;
        }
    if (!kind) w.fail("needs one of \"ellipse\", \"rect\", \"rrect\", \"path\", \"text\"");
    std::string k = kind;
    DrawItem it;
    if (k == "text") {
        onlyKeys(j, {"text", "box", "size", "align", "color", "bold", "font", "opacity"}, w);
        it.kind = DrawItem::Kind::Text;
        it.text = string(j["text"], "text", w);
        if (!j.contains("box")) w.fail("a text item needs \"box\": [x, y, w, h]");
        auto b = numbers(j["box"], "box", 4, w);
        it.box = {b[0], b[1], b[2], b[3]};
        textStyleFields(j, it.textStyle, pal, w);
        it.textStyle.width = b[2];
        it.textStyle.height = b[3];
    } else {
        onlyKeys(j, {kind, "fill", "stroke", "width", "opacity", "evenOdd"}, w);
        if (k == "ellipse") {
            auto e = numbers(j[k], k, 4, w);
            if (e[2] < 0 || e[3] < 0) w.fail("ellipse radii must not be negative");
            it.kind = DrawItem::Kind::Ellipse;
            it.box = {e[0] - e[2], e[1] - e[3], 2 * e[2], 2 * e[3]};
        } else if (k == "rect") {
            auto r = numbers(j[k], k, 4, w);
            it.kind = DrawItem::Kind::Rect;
            it.box = {r[0], r[1], r[2], r[3]};
        } else if (k == "rrect") {
            auto r = numbers(j[k], k, 5, w);
            it.kind = DrawItem::Kind::RoundRect;
            it.box = {r[0], r[1], r[2], r[3]};
            it.radius = r[4];
        } else {
            it.kind = DrawItem::Kind::Path;
            it.path = path(string(j[k], k, w), w);
        }
        if ((it.kind == DrawItem::Kind::Rect || it.kind == DrawItem::Kind::RoundRect) &&
            (it.box.w < 0 || it.box.h < 0))
            w.fail(k + " width and height must not be negative");
        if (j.contains("fill")) it.fill = paint(j["fill"], "fill", pal, w);
        if (j.contains("stroke")) {
            it.stroke = paint(j["stroke"], "stroke", pal, w);
            it.strokeWidth = 2;  // the house outline
        }
        if (j.contains("width")) {
            if (!j.contains("stroke")) w.fail("\"width\" without \"stroke\"");
            it.strokeWidth = number(j["width"], "width", w);
            if (it.strokeWidth < 0) w.fail("\"width\" must not be negative");
        }
        if (j.contains("evenOdd")) {
            if (k != "path") w.fail("\"evenOdd\" is for paths");
            it.evenOdd = boolean(j["evenOdd"], "evenOdd", w);
        }
        if (!j.contains("fill") && !j.contains("stroke"))
            w.fail("draws nothing: give \"fill\" or \"stroke\" (a hit area is \"fill\": \"#00000000\")");
    }
    if (j.contains("opacity")) {
        it.opacity = number(j["opacity"], "opacity", w);
        if (it.opacity < 0 || it.opacity > 1) w.fail("\"opacity\" must lie in 0..1");
    }
    return it;
}

}  // namespace

void textStyleFields(const Json& obj, TextStyle& st, const Palette& pal, const Where& w) {
    if (obj.contains("size")) {
        st.size = number(obj["size"], "size", w);
        if (st.size <= 0) w.fail("\"size\" must be above 0");
    }
    if (obj.contains("color")) st.color = color(obj["color"], "color", pal, w);
    if (obj.contains("align")) st.align = align(obj["align"], w);
    if (obj.contains("bold")) st.bold = boolean(obj["bold"], "bold", w);
    if (obj.contains("font")) st.font = string(obj["font"], "font", w);
    if (obj.contains("width")) st.width = number(obj["width"], "width", w);
    if (obj.contains("height")) st.height = number(obj["height"], "height", w);
    if (st.width < 0 || st.height < 0) w.fail("text width and height must not be negative");
}

std::shared_ptr<Drawing> drawing(const Json& items, const std::string& name, const Palette& pal,
                                 const Where& w) {
    if (!items.is_array() || items.empty()) w.fail("\"draw\" must be a list of items");
    auto d = std::make_shared<Drawing>();
    d->name = name;
    for (size_t i = 0; i < items.size(); ++i)
        d->items.push_back(item(items[i], pal, w / ("item " + std::to_string(i + 1))));
    d->computeBounds();
    return d;
}

std::shared_ptr<Drawing> shifted(const Drawing& src, double dx, double dy) {
    auto d = std::make_shared<Drawing>(src);
    auto movePaint = [&](Paint& p) {
        p.p0.x += dx; p.p0.y += dy;
        p.p1.x += dx; p.p1.y += dy;
    };
    for (auto& it : d->items) {
        it.box.x += dx;
        it.box.y += dy;
        for (auto& c : it.path) {
            int n = c.op == PathCommand::Op::Cubic  ? 3
                    : c.op == PathCommand::Op::Quad ? 2
                    : c.op == PathCommand::Op::Close ? 0
                                                      : 1;
            for (int k = 0; k < n; ++k) {
                c.v[2 * k] += dx;
                c.v[2 * k + 1] += dy;
            }
        }
        movePaint(it.fill);
        movePaint(it.stroke);
    }
    d->computeBounds();
    return d;
}

}  // namespace engine::artjson
