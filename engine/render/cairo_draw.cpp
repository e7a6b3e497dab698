/*
 * Turns drawings, text and images into cairo calls. A drawing goes item by item through drawItem,
 * which sends text to drawText and shapes to fillAndStroke, where itemPath builds the outline and
 * setPaint chooses the colour or gradient. Opacity is multiplied in on the way down, and the
 * caller's matrix must already be set on the context. Text is measured and drawn with the same
 * font set-up, so that layout and output agree.
 */
#include "engine/render/cairo_draw.h"

#include <cmath>

#include "engine/render/fonts.h"

namespace engine::cairo {

// The surface shares the image's pixels without copying or owning them, so the buffer must stay in
// place while the surface lives. The stride means that rows are packed with no padding.
cairo_surface_t* wrap(Image& img) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(img.pixels.data()),
                                               CAIRO_FORMAT_ARGB32, img.width, img.height,
                                               img.width * 4);
}

// The cast is only for cairo's signature: use this surface as a source and never draw on it.
cairo_surface_t* wrap(const Image& img) { return wrap(const_cast<Image&>(img)); }

// Replaces the context's matrix, whereas transform below multiplies onto it.
void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

namespace {

void transform(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_transform(cr, &cm);
}

// Sets the paint as the source; false if it paints nothing.
bool setPaint(cairo_t* cr, const Paint& p, double alpha) {
    switch (p.kind) {
        case Paint::Kind::None:
            return false;
        case Paint::Kind::Solid:
            cairo_set_source_rgba(cr, p.color.r, p.color.g, p.color.b, p.color.a * alpha);
            return true;
        case Paint::Kind::Linear:
        case Paint::Kind::Radial: {
            cairo_pattern_t* pat =
                p.kind == Paint::Kind::Linear
                    ? cairo_pattern_create_linear(p.p0.x, p.p0.y, p.p1.x, p.p1.y)
                    : cairo_pattern_create_radial(p.p0.x, p.p0.y, p.r0, p.p1.x, p.p1.y, p.r1);
            // Opacity goes into every stop, as a gradient has no overall alpha of its own.
            for (auto& s : p.stops)
                cairo_pattern_add_color_stop_rgba(pat, s.offset, s.color.r, s.color.g, s.color.b,
                                                  s.color.a * alpha);
            cairo_set_source(cr, pat);
            // The context holds its own reference to the pattern, so ours can be dropped at once.
            cairo_pattern_destroy(pat);
            return true;
        }
    }
    return false;
}

// A unit circle stretched to the box. The scale is undone before any stroking, so the outline
// keeps an even width; the path itself survives cairo_restore. The box must not be empty, since a
// zero scale would put the context into an error state.
void ellipsePath(cairo_t* cr, const Rect& b) {
    cairo_save(cr);
    cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
    cairo_scale(cr, b.w / 2, b.h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, const Rect& b, double radius) {
    // Limits the radius to half the shorter side: a 100 x 20 box with radius 15 gets 10, making
    // its ends half circles. A negative radius counts as 0.
    double r = std::max(0.0, std::min({radius, b.w / 2, b.h / 2}));
    if (r <= 0) {
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        return;
    }
    double l = b.x, t = b.y, rr = b.x + b.w, bb = b.y + b.h;
    // Starts afresh so that no line is drawn from an earlier point. The arcs then run clockwise on
    // screen from the top right corner, and cairo joins them with the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, rr - r, t + r, r, -M_PI / 2, 0);
    cairo_arc(cr, rr - r, bb - r, r, 0, M_PI / 2);
    cairo_arc(cr, l + r, bb - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, l + r, t + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void commandPath(cairo_t* cr, const std::vector<PathCommand>& cmds) {
    for (auto& c : cmds) {
        const double* v = c.v;
        switch (c.op) {
            case PathCommand::Op::Move: cairo_move_to(cr, v[0], v[1]); break;
            case PathCommand::Op::Line: cairo_line_to(cr, v[0], v[1]); break;
            case PathCommand::Op::Quad: {
                // cairo has cubics only: raise the degree.
                double x0 = v[0], y0 = v[1];
                // With no current point the curve starts at its own control point. From (0,0) with
                // control (3,3) and end (6,0), the cubic's controls come out as (2,2) and (4,2).
                if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x0, &y0);
                cairo_curve_to(cr, x0 + 2.0 / 3 * (v[0] - x0), y0 + 2.0 / 3 * (v[1] - y0),
                               v[2] + 2.0 / 3 * (v[0] - v[2]), v[3] + 2.0 / 3 * (v[1] - v[3]),
                               v[2], v[3]);
                break;
            }
            case PathCommand::Op::Cubic:
                cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
                break;
            case PathCommand::Op::Close: cairo_close_path(cr); break;
        }
    }
}

void itemPath(cairo_t* cr, const DrawItem& it) {
    cairo_new_path(cr);
    switch (it.kind) {
        case DrawItem::Kind::Ellipse:
            if (!it.box.empty()) ellipsePath(cr, it.box);
            break;
        case DrawItem::Kind::Rect: cairo_rectangle(cr, it.box.x, it.box.y, it.box.w, it.box.h); break;
        case DrawItem::Kind::RoundRect: roundRectPath(cr, it.box, it.radius); break;
        case DrawItem::Kind::Path: commandPath(cr, it.path); break;
        case DrawItem::Kind::Text: break;
    }
}

void fillAndStroke(cairo_t* cr, const DrawItem& it, double alpha) {
    itemPath(cr, it);
    if (setPaint(cr, it.fill, alpha)) {
        cairo_set_fill_rule(cr, it.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        // cairo_fill consumes the path, so it is preserved when an outline still has to follow it.
        if (it.strokeWidth > 0 && it.stroke.visible()) cairo_fill_preserve(cr);
        else cairo_fill(cr);
    }
    if (it.strokeWidth > 0 && setPaint(cr, it.stroke, alpha)) {
        cairo_set_line_width(cr, it.strokeWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Clears a path that neither step consumed, so it cannot leak into the next item.
    cairo_new_path(cr);
}

void selectFont(cairo_t* cr, const TextStyle& st) {
    cairo_select_font_face(cr, st.font.empty() ? kDefaultFont : st.font.c_str(),
                           CAIRO_FONT_SLANT_NORMAL,
                           st.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, st.size > 0 ? st.size : 1);
    // Unhinted metrics: a text measures the same at every raster scale.
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
}

}  // namespace

// Leaves the chosen font selected on the context, which drawText relies on when it shows the
// lines. Widths and heights come back in the units of the current matrix, before scaling.
TextLayout layoutText(cairo_t* cr, const std::string& text, const TextStyle& style,
                      double boxHeight) {
    selectFont(cr, style);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    auto measure = [cr](const std::string& s) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, s.c_str(), &e);
        return LineMeasure{e.x_advance, {e.x_bearing, e.y_bearing, e.width, e.height}};
    };
    return engine::layoutText(text, style, boxHeight, {fe.ascent, fe.descent, fe.height}, measure);
}

void drawText(cairo_t* cr, const std::string& text, const TextStyle& style, double boxHeight,
              double alpha) {
    TextLayout L = layoutText(cr, text, style, boxHeight);
    const Color& c = style.color;
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
    for (auto& ln : L.lines) {
        cairo_move_to(cr, ln.x, ln.baseline);
        cairo_show_text(cr, ln.text.c_str());
    }
    cairo_new_path(cr);
}

// One tiny context per thread, for measuring text only. It belongs to the Holder and lasts until
// the thread ends, so callers must not destroy it; its font carries over between uses, and
// layoutText sets it anew each time.
cairo_t* measuringContext() {
    struct Holder {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(s);
        ~Holder() {
            cairo_destroy(cr);
            cairo_surface_destroy(s);
        }
    };
    thread_local Holder h;
    return h.cr;
}

void drawItem(cairo_t* cr, const DrawItem& it, double alpha) {
    double a = alpha * it.opacity;
    if (a <= 0) return;
    if (it.kind == DrawItem::Kind::Text) {
        cairo_save(cr);
        cairo_translate(cr, it.box.x, it.box.y);
        TextStyle st = it.textStyle;
        // A style without a width of its own takes the item's box width; the style is copied so
        // the item stays unchanged.
        if (st.width <= 0) st.width = it.box.w;
        drawText(cr, it.text, st, it.box.h, a);
        cairo_restore(cr);
        return;
    }
    bool both = it.fill.visible() && it.stroke.visible() && it.strokeWidth > 0;
    // At a = 0.5, opaque paints drawn one over the other would cover 0.75 where outline and fill
    // overlap; through the group they cover an even 0.5. With only one of the two visible there is
    // no overlap, and the cheaper direct path is taken.
    if (both && a < 1) {
        // A see-through outline must not darken the fill under it: draw opaque, then fade.
        cairo_push_group(cr);
        fillAndStroke(cr, it, 1);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, a);
        return;
    }
    fillAndStroke(cr, it, a);
}

void drawItems(cairo_t* cr, const Drawing& d, double alpha) {
    // Items are painted in list order, so later ones cover earlier ones.
    for (auto& it : d.items) drawItem(cr, it, alpha);
}

void drawImage(cairo_t* cr, const Image& img, const Matrix& m, double alpha) {
    if (img.width <= 0 || img.height <= 0 || alpha <= 0 || !m.invertible()) return;
    cairo_surface_t* s = wrap(img);
    cairo_save(cr);
    constexpr double eps = 1e-6;
    bool axisAligned = std::abs(m.b) < eps && std::abs(m.c) < eps;
    // A mirrored image, with a = -1, does not count as unit scale and takes the filtered path.
    bool unitScale = axisAligned && std::abs(m.a - 1) < eps && std::abs(m.d - 1) < eps;
    if (unitScale) {
        // A raster made at its drawn size goes on whole pixels: the fast copy, and no blur.
        cairo_translate(cr, std::round(m.tx), std::round(m.ty));
    } else {
        transform(cr, m);
    }
    cairo_set_source_surface(cr, s, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source is.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             unitScale ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    if (alpha >= 1) cairo_paint(cr);
    else cairo_paint_with_alpha(cr, alpha);
    // Restoring also drops the image as the context's source, so no reference to its pixels is
    // left behind once the surface is destroyed.
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

}  // namespace engine::cairo
