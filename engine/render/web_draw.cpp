/*
 * Draws the items of a Drawing, and single texts, on a canvas 2D context. beginDrawing selects the
 * context and sets its transform, the drawing calls then work on whatever Module.mb.ctx holds, and
 * endDrawing clears it, so the calls must come in that order and one drawing must end before the
 * next begins. A shape item gets its path built first, then filled, then outlined; a text item is
 * laid out and drawn line by line. A faded shape with both paints takes a detour through a
 * temporary layer that stands in as the current context.
 */
#include "engine/render/web_draw.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/render/web_canvas.h"
#include "engine/render/web_text_layout.h"

// A key without a canvas leaves the context null, and the drawing helpers then do nothing. The
// empty stack keeps layers of an earlier drawing from being popped into this one.
EM_JS(void, mb_draw_begin, (uintptr_t key, double a, double b, double c, double d, double e, double f), {
    var mb = Module.mb;
    var cv = mb.canvasOf(key);
    mb.ctx = cv ? cv.mbCtx : null;
    mb.stack = [];
    if (!mb.ctx) return;
    mb.ctx.setTransform(a, b, c, d, e, f);
    mb.ctx.globalAlpha = 1;
});
EM_JS(void, mb_draw_end, (), { Module.mb.ctx = null; });
EM_JS(void, mb_save, (), { var x = Module.mb.ctx; if (x) x.save(); });
EM_JS(void, mb_restore, (), { var x = Module.mb.ctx; if (x) x.restore(); });
EM_JS(void, mb_translate, (double x, double y), { var c = Module.mb.ctx; if (c) c.translate(x, y); });

EM_JS(void, mb_path_begin, (), { var c = Module.mb.ctx; if (c) c.beginPath(); });
EM_JS(void, mb_move, (double x, double y), { var c = Module.mb.ctx; if (c) c.moveTo(x, y); });
EM_JS(void, mb_line, (double x, double y), { var c = Module.mb.ctx; if (c) c.lineTo(x, y); });
EM_JS(void, mb_quad, (double cx, double cy, double x, double y), {
    var c = Module.mb.ctx; if (c) c.quadraticCurveTo(cx, cy, x, y);
});
EM_JS(void, mb_cubic, (double ax, double ay, double bx, double by, double x, double y), {
    var c = Module.mb.ctx; if (c) c.bezierCurveTo(ax, ay, bx, by, x, y);
});
EM_JS(void, mb_close, (), { var c = Module.mb.ctx; if (c) c.closePath(); });
EM_JS(void, mb_rect, (double x, double y, double w, double h), { var c = Module.mb.ctx; if (c) c.rect(x, y, w, h); });
// Moves to the rightmost point, where the ellipse starts, because ellipse() would otherwise join
// the current point to it with a line.
EM_JS(void, mb_ellipse, (double cx, double cy, double rx, double ry), {
    var c = Module.mb.ctx;
    if (!c) return;
    c.moveTo(cx + rx, cy);
    c.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
    c.closePath();
});
// The canvas joins the current point to the arc's start with a straight line; roundRectPath gets
// its sides this way.
EM_JS(void, mb_arc, (double cx, double cy, double r, double a0, double a1), {
    var c = Module.mb.ctx; if (c) c.arc(cx, cy, r, a0, a1);
});

// Paints: `stroke` 1 sets the stroke style, 0 the fill style.
EM_JS(void, mb_solid, (int stroke, double r, double g, double b, double a), {
    var mb = Module.mb;
    if (!mb.ctx) return;
    var css = mb.css(r, g, b, a);
    if (stroke) mb.ctx.strokeStyle = css; else mb.ctx.fillStyle = css;
});
// Starts a gradient that mb_stop fills and mb_gradient_use installs, in that order. Negative radii
// are raised to 0 because createRadialGradient throws on them.
EM_JS(void, mb_gradient, (int radial, double x0, double y0, double r0, double x1, double y1, double r1), {
    var mb = Module.mb;
    if (!mb.ctx) return;
    mb.grad = radial ? mb.ctx.createRadialGradient(x0, y0, Math.max(0, r0), x1, y1, Math.max(0, r1))
                     : mb.ctx.createLinearGradient(x0, y0, x1, y1);
});
// addColorStop throws on offsets outside 0 to 1, so 1.2 is taken as 1.
EM_JS(void, mb_stop, (double offset, double r, double g, double b, double a), {
    var mb = Module.mb;
    if (mb.grad) mb.grad.addColorStop(Math.max(0, Math.min(1, offset)), mb.css(r, g, b, a));
});
EM_JS(void, mb_gradient_use, (int stroke), {
    var mb = Module.mb;
    if (!mb.ctx || !mb.grad) return;
    if (stroke) mb.ctx.strokeStyle = mb.grad; else mb.ctx.fillStyle = mb.grad;
    mb.grad = null;
});
EM_JS(void, mb_fill, (int evenOdd), { var c = Module.mb.ctx; if (c) c.fill(evenOdd ? 'evenodd' : 'nonzero'); });
// The width is in local units and grows with the transform: 2 units at scale 3 cover 6 pixels.
EM_JS(void, mb_stroke, (double width), {
    var c = Module.mb.ctx;
    if (!c) return;
    c.lineWidth = width;
    c.lineJoin = 'round';
    c.lineCap = 'round';
    c.stroke();
});
EM_JS(void, mb_fill_text, (const char* font, const char* text, double x, double y,
                           double r, double g, double b, double a), {
    var mb = Module.mb;
    var c = mb.ctx;
    if (!c) return;
    c.font = UTF8ToString(font);
    c.textAlign = 'left';
    c.textBaseline = 'alphabetic';
    c.fillStyle = mb.css(r, g, b, a);
    c.fillText(UTF8ToString(text), x, y);
});

// A see-through item with both fill and outline is drawn opaque into a layer, then faded.
EM_JS(void, mb_group_push, (), {
    var mb = Module.mb;
    if (!mb.ctx) return;
    var src = mb.ctx.canvas;
    var layer = mb.newCanvas(src.width, src.height);
    layer.mbCtx.setTransform(mb.ctx.getTransform());
    mb.stack.push(mb.ctx);
    mb.ctx = layer.mbCtx;
});
// The layer is as large as the canvas below and its content is already transformed, so it is
// copied with the identity matrix, pixel on pixel. The save and restore bring back the lower
// context's own transform and alpha for the items that follow.
EM_JS(void, mb_group_pop, (double alpha), {
    var mb = Module.mb;
    var layer = mb.ctx;
    var under = mb.stack.pop();
    if (!under || !layer) return;
    under.save();
    under.setTransform(1, 0, 0, 1, 0, 0);
    under.globalAlpha = alpha;
    under.drawImage(layer.canvas, 0, 0);
    under.restore();
    mb.ctx = under;
});

namespace engine::web {

namespace {

// Returns false when there is nothing to paint with, which tells the caller to skip the fill or
// stroke. The item's alpha multiplies that of the colour or of each stop: 0.5 on a half-clear
// colour gives 0.25.
bool setPaint(const Paint& p, double alpha, int stroke) {
    switch (p.kind) {
        case Paint::Kind::None:
            return false;
        case Paint::Kind::Solid:
            mb_solid(stroke, p.color.r, p.color.g, p.color.b, p.color.a * alpha);
            return true;
        case Paint::Kind::Linear:
        case Paint::Kind::Radial:
            mb_gradient(p.kind == Paint::Kind::Radial, p.p0.x, p.p0.y, p.r0, p.p1.x, p.p1.y, p.r1);
            for (auto& s : p.stops)
                mb_stop(s.offset, s.color.r, s.color.g, s.color.b, s.color.a * alpha);
            mb_gradient_use(stroke);
            return true;
    }
    return false;
}

void roundRectPath(const Rect& b, double radius) {
    // The radius is held to half the shorter side, so arcs can't overlap: a 100 by 20 box with
    // radius 30 gets 10. Zero or less makes a plain rectangle.
    double r = std::max(0.0, std::min({radius, b.w / 2, b.h / 2}));
    if (r <= 0) {
        mb_rect(b.x, b.y, b.w, b.h);
        return;
    }
    double l = b.x, t = b.y, rr = b.x + b.w, bb = b.y + b.h;
    // Goes clockwise from the right end of the top edge; the arcs bring the right, bottom and left
    // sides with them, and closing the path adds the top one.
    mb_move(rr - r, t);
    mb_arc(rr - r, t + r, r, -M_PI / 2, 0);
    mb_arc(rr - r, bb - r, r, 0, M_PI / 2);
    mb_arc(l + r, bb - r, r, M_PI / 2, M_PI);
    mb_arc(l + r, t + r, r, M_PI, 3 * M_PI / 2);
    mb_close();
}

// Control points come first in the values and the end point last, as the canvas calls expect.
void commandPath(const std::vector<PathCommand>& cmds) {
    for (auto& c : cmds) {
        const double* v = c.v;
        switch (c.op) {
            case PathCommand::Op::Move: mb_move(v[0], v[1]); break;
            case PathCommand::Op::Line: mb_line(v[0], v[1]); break;
            case PathCommand::Op::Quad: mb_quad(v[0], v[1], v[2], v[3]); break;
            case PathCommand::Op::Cubic: mb_cubic(v[0], v[1], v[2], v[3], v[4], v[5]); break;
            case PathCommand::Op::Close: mb_close(); break;
        }
    }
}

void itemPath(const DrawItem& it) {
    mb_path_begin();
    switch (it.kind) {
        case DrawItem::Kind::Ellipse:
            if (!it.box.empty())
                mb_ellipse(it.box.x + it.box.w / 2, it.box.y + it.box.h / 2, it.box.w / 2, it.box.h / 2);
            break;
        case DrawItem::Kind::Rect: mb_rect(it.box.x, it.box.y, it.box.w, it.box.h); break;
        case DrawItem::Kind::RoundRect: roundRectPath(it.box, it.radius); break;
        case DrawItem::Kind::Path: commandPath(it.path); break;
        case DrawItem::Kind::Text: break;
    }
}

// Filling leaves the current path in place, so one path serves both steps. The outline comes
// second and covers the fill along the inner half of its width.
void fillAndStroke(const DrawItem& it, double alpha) {
    itemPath(it);
    if (setPaint(it.fill, alpha, 0)) mb_fill(it.evenOdd ? 1 : 0);
    if (it.strokeWidth > 0 && setPaint(it.stroke, alpha, 1)) mb_stroke(it.strokeWidth);
}

void drawItem(const DrawItem& it, double alpha) {
    double a = alpha * it.opacity;
    if (a <= 0) return;
    if (it.kind == DrawItem::Kind::Text) {
        mb_save();
        // Layout positions count from the text's own origin, so the origin is moved to the box
        // corner; the restore undoes this for the next item.
        mb_translate(it.box.x, it.box.y);
        TextStyle st = it.textStyle;
        // A style without a width of its own is laid out in the width of the box.
        if (st.width <= 0) st.width = it.box.w;
        drawText(it.text, st, it.box.h, a);
        mb_restore();
        return;
    }
    // Painted separately at alpha 0.5, fill and outline would overlap in the inner half of the
    // outline and reach 0.75 there. The layer is painted with alpha 1 and faded once by the pop.
    bool both = it.fill.visible() && it.stroke.visible() && it.strokeWidth > 0;
    if (both && a < 1) {
        mb_group_push();
        fillAndStroke(it, 1);
        mb_group_pop(a);
        return;
    }
    fillAndStroke(it, a);
}

}  // namespace

void beginDrawing(const Image& target, const Matrix& m) {
    // mb_draw_begin reads Module.mb, so the JS side must be set up first.
    initCanvases();
    mb_draw_begin(canvasKey(target), m.a, m.b, m.c, m.d, m.tx, m.ty);
}

// Items are painted in list order, later ones over earlier ones.
void drawItems(const Drawing& d, double alpha) {
    for (auto& it : d.items) drawItem(it, alpha);
}

// Needs a drawing begun by beginDrawing. Lines are placed by their baseline, matching the
// alphabetic baseline that mb_fill_text sets.
void drawText(const std::string& text, const TextStyle& style, double boxHeight, double alpha) {
    TextLayout L = layoutText(text, style, boxHeight);
    std::string font = cssFont(style);
    const Color& c = style.color;
    for (auto& ln : L.lines)
        mb_fill_text(font.c_str(), ln.text.c_str(), ln.x, ln.baseline, c.r, c.g, c.b, c.a * alpha);
}

void endDrawing() { mb_draw_end(); }

}  // namespace engine::web
