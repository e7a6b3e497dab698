/*
 * Computes the bounds of vector pictures and tests whether a point touches them. Rectangles,
 * ellipses and rounded boxes have exact fill tests; path fills, path bounds and strokes work on
 * straight segments made afresh at each call. Fills of paths go by winding number, strokes by
 * distance to the nearest segments. The stored bounds serve as an early rejection in the hit test,
 * so they must be recomputed after the items change.
 */
#include "engine/display/drawing.h"

#include <cmath>

namespace engine {

namespace {

// Rounded corners use half of this as their divisor, so a value of 1 would divide by zero.
constexpr int kCurveSteps = 16;
constexpr int kEllipseSteps = 64;

using Polyline = std::vector<Point>;
// The flag closed[k] belongs to parts[k]. It decides whether a stroke runs back to the first
// point; the winding test joins the ends regardless.
struct Outline {
    std::vector<Polyline> parts;
    std::vector<bool> closed;
};

// Paths as straight segments; curves in fixed steps, fine enough for a finger.
Outline flattenPath(const std::vector<PathCommand>& path) {
    Outline out;
    Point at, start;
    bool open = false;  // a subpath is taking segments
    // Grows both vectors together, so their indices keep matching.
    auto begin = [&](Point p) {
        out.parts.push_back({p});
        out.closed.push_back(false);
        start = p;
        open = true;
    };
    for (const auto& c : path) {
        switch (c.op) {
            case PathCommand::Op::Move:
                at = {c.v[0], c.v[1]};
                begin(at);
                break;
            case PathCommand::Op::Line:
                // Drawing without a Move starts at the current point: the origin at first, or the
                // subpath's start after a Close.
                if (!open) begin(at);
                at = {c.v[0], c.v[1]};
                out.parts.back().push_back(at);
                break;
            case PathCommand::Op::Quad: {
                if (!open) begin(at);
                Point p0 = at, p1{c.v[0], c.v[1]}, p2{c.v[2], c.v[3]};
                // Starts at 1 because the start point is already in the list; the last step has t
                // = 1 and lands on p2. From (0,0) by (10,20) to (20,0), step 8 gives (10,10).
                for (int i = 1; i <= kCurveSteps; ++i) {
                    double t = double(i) / kCurveSteps, u = 1 - t;
                    out.parts.back().push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                                                u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
                }
                at = p2;
                break;
            }
            case PathCommand::Op::Cubic: {
                if (!open) begin(at);
                Point p0 = at, p1{c.v[0], c.v[1]}, p2{c.v[2], c.v[3]}, p3{c.v[4], c.v[5]};
                for (int i = 1; i <= kCurveSteps; ++i) {
                    double t = double(i) / kCurveSteps, u = 1 - t;
                    double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
                    out.parts.back().push_back({a * p0.x + b * p1.x + d * p2.x + e * p3.x,
                                                a * p0.y + b * p1.y + d * p2.y + e * p3.y});
                }
                at = p3;
                break;
            }
            case PathCommand::Op::Close:
                // A Close with no open subpath must not touch the list, which may be empty.
                if (open) out.closed.back() = true;
                at = start;  // drawing on after a close starts where the subpath began
                open = false;
                break;
        }
    }
    return out;
}

// The first point is not repeated at the end; the outline is marked closed instead.
Polyline ellipsePoints(const Rect& b) {
    Polyline p;
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    for (int i = 0; i < kEllipseSteps; ++i) {
        double a = 2 * M_PI * i / kEllipseSteps;
        p.push_back({cx + b.w / 2 * std::cos(a), cy + b.h / 2 * std::sin(a)});
    }
    return p;
}

// Half the shorter side is the limit: radius 30 in a 100 by 40 box becomes 20, and a negative
// radius becomes 0.
double clampRadius(const Rect& b, double r) { return std::max(0.0, std::min({r, b.w / 2, b.h / 2})); }

// Runs clockwise on screen from the top right corner, nine points to a quarter turn. The straight
// sides come from joining one corner's last point to the next one's first.
Polyline roundRectPoints(const Rect& b, double radius) {
    double r = clampRadius(b, radius);
    Polyline p;
    struct Corner { double cx, cy, a0; };
    const Corner corners[4] = {{b.x + b.w - r, b.y + r, -M_PI / 2},
                               {b.x + b.w - r, b.y + b.h - r, 0},
                               {b.x + r, b.y + b.h - r, M_PI / 2},
                               {b.x + r, b.y + r, M_PI}};
    for (const auto& c : corners)
        for (int i = 0; i <= kCurveSteps / 2; ++i) {
            double a = c.a0 + (M_PI / 2) * i / (kCurveSteps / 2);
            p.push_back({c.cx + r * std::cos(a), c.cy + r * std::sin(a)});
        }
    return p;
}

Outline outlineOf(const DrawItem& it) {
    switch (it.kind) {
        case DrawItem::Kind::Path: return flattenPath(it.path);
        case DrawItem::Kind::Ellipse: return {{ellipsePoints(it.box)}, {true}};
        case DrawItem::Kind::RoundRect: return {{roundRectPoints(it.box, it.radius)}, {true}};
        case DrawItem::Kind::Rect:
        case DrawItem::Kind::Text: {
            const Rect& b = it.box;
            return {{{{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}}}, {true}};
        }
    }
    return {};
}

// Winding number of the (implicitly closed) subpaths around p.
int winding(const Outline& o, Point p, bool evenOdd) {
    int wind = 0, crossings = 0;
    for (const auto& poly : o.parts) {
        size_t n = poly.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            Point a = poly[i], b = poly[(i + 1) % n];
            // Counting an end level with p on one side only makes a shared vertex count once, and
            // skips horizontal edges, which would divide by zero below.
            if ((a.y <= p.y) != (b.y <= p.y)) {
                double xAt = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
                // Counts crossings to the right of p. Two nested squares drawn the same way give 2
                // for a point inside both: filled by winding, a hole by even-odd.
                if (xAt > p.x) {
                    wind += b.y > a.y ? 1 : -1;
                    ++crossings;
                }
            }
        }
    }
    return evenOdd ? crossings % 2 : wind;
}

double segmentDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // Clamping keeps the nearest point on the segment: for (13,4) against (0,0)-(10,0), t is 1.3,
    // becomes 1, and the distance is 5. A segment of no length counts as the point a.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool onStroke(const Outline& o, Point p, double halfWidth) {
    for (size_t k = 0; k < o.parts.size(); ++k) {
        const auto& poly = o.parts[k];
        // The closing segment exists for closed subpaths alone. A single point has no segment, so
        // it is never hit.
        size_t n = poly.size(), segs = o.closed[k] ? n : n - 1;
        for (size_t i = 0; i < segs && n > 1; ++i)
            if (segmentDistance(p, poly[i], poly[(i + 1) % n]) <= halfWidth) return true;
    }
    return false;
}

bool insideFill(const DrawItem& it, Point p) {
    const Rect& b = it.box;
    switch (it.kind) {
        case DrawItem::Kind::Rect:
        case DrawItem::Kind::Text: return b.contains(p);
        case DrawItem::Kind::Ellipse: {
            // A flat box would divide by zero in the scaling to a unit circle below.
            if (b.w <= 0 || b.h <= 0) return false;
            double nx = (p.x - (b.x + b.w / 2)) / (b.w / 2), ny = (p.y - (b.y + b.h / 2)) / (b.h / 2);
            return nx * nx + ny * ny <= 1;
        }
        case DrawItem::Kind::RoundRect: {
            if (!b.contains(p)) return false;
            double r = clampRadius(b, it.radius);
            // Only the corner squares can be outside the rounded outline.
            double cx = std::clamp(p.x, b.x + r, b.x + b.w - r);
            double cy = std::clamp(p.y, b.y + r, b.y + b.h - r);
            // Distance to the box shrunk by r. With a 100 by 40 box at the origin and r = 20,
            // (2,2) is about 25.5 from (20,20) and outside, while (50,2) is 18 away and inside.
            return std::hypot(p.x - cx, p.y - cy) <= r;
        }
        // Compared with zero because the winding number is negative for paths running the other
        // way.
        case DrawItem::Kind::Path: return winding(flattenPath(it.path), p, it.evenOdd) != 0;
    }
    return false;
}

bool stroked(const DrawItem& it) { return it.stroke.visible() && it.strokeWidth > 0; }

Rect itemBounds(const DrawItem& it) {
    Rect r;
    if (it.kind == DrawItem::Kind::Path) {
        bool first = true;
        double l = 0, t = 0, rr = 0, bb = 0;
        for (const auto& poly : flattenPath(it.path).parts)
            for (Point p : poly) {
                // Seeding from the first point keeps the origin out of the bounds.
                if (first) { l = rr = p.x; t = bb = p.y; first = false; }
                l = std::min(l, p.x); t = std::min(t, p.y);
                rr = std::max(rr, p.x); bb = std::max(bb, p.y);
            }
        if (first) return {};
        r = {l, t, rr - l, bb - t};
    } else {
        r = it.box;
    }
    if (stroked(it)) {
        // Half the stroke lies outside the outline: width 4 turns a box at (10,10) of 100 by 40
        // into (8,8) of 104 by 44.
        double h = it.strokeWidth / 2;
        r = {r.x - h, r.y - h, r.w + 2 * h, r.h + 2 * h};
    }
    return r;
}

}  // namespace

void Drawing::computeBounds() {
    bounds = {};
    for (const auto& it : items) {
        // Text counts without a fill paint, here as in the hit test, so the two must change
        // together.
        if (!it.fill.visible() && !stroked(it) && it.kind != DrawItem::Kind::Text) continue;
        bounds = bounds.united(itemBounds(it));
    }
}

bool Drawing::hits(Point local) const {
    // Empty bounds reject nothing, so the items are still tested one by one.
    if (!bounds.empty() && !bounds.contains(local)) return false;
    for (const auto& it : items) {
        bool filled = it.fill.visible() || it.kind == DrawItem::Kind::Text;
        if (filled && insideFill(it, local)) return true;
        if (stroked(it) && onStroke(outlineOf(it), local, it.strokeWidth / 2)) return true;
    }
    return false;
}

}  // namespace engine
