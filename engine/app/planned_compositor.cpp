#include "engine/app/planned_compositor.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

int64_t area(const PixelRect& r) { return int64_t(r.w) * r.h; }

PixelRect united(const PixelRect& a, const PixelRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Adds a rectangle to a few that cover all added: one that overlaps or nearly touches
// another is merged with it; past a handful, the two that merge at least cost are.
void addTo(std::vector<PixelRect>& parts, PixelRect r) {
    constexpr size_t kMost = 6;
    constexpr int64_t kSlack = 32 * 32;  // drawing a little more beats one more part
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < parts.size(); ++i) {
            PixelRect u = united(parts[i], r);
            if (area(u) <= area(parts[i]) + area(r) + kSlack) {
                r = u;
                parts.erase(parts.begin() + long(i));
                merged = true;
                break;
            }
        }
    }
    parts.push_back(r);
    while (parts.size() > kMost) {
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                int64_t cost = area(united(parts[i], parts[j])) - area(parts[i]) - area(parts[j]);
                if (cost < best) best = cost, bi = i, bj = j;
            }
        PixelRect u = united(parts[bi], parts[bj]);
        parts.erase(parts.begin() + long(bj));
        parts.erase(parts.begin() + long(bi));
        addTo(parts, u);
    }
}

}  // namespace

void PlannedCompositor::askSize() {
    if (w_ >= 0) return;
    targetSize(w_, h_);
    if (w_ < 0 || h_ < 0) w_ = h_ = 0;
}

int PlannedCompositor::width() {
    askSize();
    return w_;
}

int PlannedCompositor::height() {
    askSize();
    return h_;
}

bool PlannedCompositor::onTarget(const PixelRect& reach) {
    askSize();
    return !(w_ > 0 && h_ > 0 && overlap(reach, {0, 0, w_, h_}).empty());
}

void PlannedCompositor::collect(const Image& img, std::shared_ptr<const Image> kept, const Matrix& m, int alpha,
                                bool opaque, void* handle, PixelRect reach, bool hidesAll) {
    if (hidesAll) {
        pending_.clear();  // what came before is hidden for good
        covered_ = true;
    }
    pending_.push_back({&img, std::move(kept), img.id, m, alpha, opaque, handle, reach});
}

bool PlannedCompositor::changed() const { return !shownValid_ || pending_ != shown_; }

void PlannedCompositor::skip() {
    pending_.clear();
    covered_ = false;
    w_ = h_ = -1;  // asked again next frame: the window may change size
}

void PlannedCompositor::clear() {
    pending_.clear();
    shown_.clear();
    shownValid_ = false;
    covered_ = false;
}

void PlannedCompositor::findChanges() {
    // Where no copy between the same first and last ones covers a pixel, the same copies
    // cover it in the same order: it is as it was.
    size_t n = pending_.size(), m = shown_.size(), first = 0, last = 0;
    while (first < n && first < m && pending_[first] == shown_[first]) ++first;
    while (last < n - first && last < m - first && pending_[n - 1 - last] == shown_[m - 1 - last]) ++last;
    PixelRect all{0, 0, w_, h_};
    auto add = [&](const PixelRect& b) {
        PixelRect in = overlap(b, all);
        if (!in.empty()) addTo(redrawn_, in);
    };
    for (size_t i = first; i < n - last; ++i) add(pending_[i].box);
    for (size_t i = first; i < m - last; ++i) add(shown_[i].box);
}

void PlannedCompositor::show() {
    askSize();
    redrawn_.clear();
    if (keeps_ && shownValid_) {
        findChanges();
        for (const PixelRect& part : redrawn_) drawPart(part, false);
    } else {
        redrawn_.push_back({0, 0, w_, h_});
        drawPart(redrawn_.back(), true);
    }
    shown_.swap(pending_);
    pending_.clear();
    for (Copy& c : shown_) {  // only compared from now on
        c.image = nullptr;
        c.kept.reset();
    }
    shownValid_ = true;
    covered_ = false;
    w_ = h_ = -1;
}

}  // namespace engine
