#include "engine/render/composing_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/display/container.h"
#include "engine/render/cairo_backend.h"
#include "engine/render/subtree_fingerprint.h"

namespace engine {

namespace {

bool sameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.bold == b.bold &&
           sameColor(a.color, b.color) && a.align == b.align && a.width == b.width &&
           a.height == b.height;
}

// The raster cut down to its non-clear pixels. Rasters are padded for antialiasing and
// most of a shape's box is clear; every frame composes them, so trimming once pays. Clear
// pixels leave the target as it was, and outside a picture counts as clear, so the frame
// is the same.
Raster trimmed(Raster r) {
    // A raster whose pixels live elsewhere (the browser keeps them on its canvases) is
    // left as it is.
    if (!r.image || r.image->pixels.size() != size_t(r.image->width) * size_t(r.image->height)) return r;
    const Image& img = *r.image;
    int x0 = img.width, x1 = 0, y0 = img.height, y1 = 0;
    for (int y = 0; y < img.height; ++y) {
        const uint32_t* row = &img.pixels[size_t(y) * img.width];
        int a = 0, b = img.width;
        while (a < b && row[a] == 0) ++a;
        if (a == b) continue;
        while (row[b - 1] == 0) --b;
        x0 = std::min(x0, a);
        x1 = std::max(x1, b);
        y0 = std::min(y0, y);
        y1 = y + 1;
    }
    if (x0 >= x1) {  // all clear: one clear pixel, still a raster
        r.image = std::make_shared<Image>(1, 1, 0);
        return r;
    }
    if (x0 == 0 && y0 == 0 && x1 == img.width && y1 == img.height) return r;
    auto out = std::make_shared<Image>(x1 - x0, y1 - y0, 0);
    for (int y = y0; y < y1; ++y)
        std::copy_n(&img.pixels[size_t(y) * img.width + x0], x1 - x0,
                    &out->pixels[size_t(y - y0) * out->width]);
    r.origin = {r.origin.x + x0 / r.scale, r.origin.y + y0 / r.scale};
    r.image = std::move(out);
    return r;
}

// Containers with more objects than this are not worth fingerprinting every frame.
constexpr int kGroupLimit = 64;
constexpr double kGroupMaxSide = 2048;
// Earlier pictures kept per container: enough for a short loop, bounded in memory.
constexpr size_t kGroupPast = 8;
constexpr size_t kGroupPastPixels = size_t(1) << 20;

// The container's content drawn as vectors into one raster at `scale`.
Raster paintGroup(const DisplayObject& root, double scale) {
    Rect b = root.contentBounds();
    if (b.empty() || std::max(b.w, b.h) * scale > kGroupMaxSide) return {};
    constexpr int pad = 3;  // glyphs and outlines may reach past the bounds
    double x0 = std::floor(b.x * scale) - pad, y0 = std::floor(b.y * scale) - pad;
    int w = int(std::ceil((b.x + b.w) * scale) + pad - x0);
    int h = int(std::ceil((b.y + b.h) * scale) + pad - y0);
    Raster r;
    r.image = std::make_shared<Image>(w, h, 0);
    r.origin = {x0 / scale, y0 / scale};
    r.scale = scale;
    {  // finished and flushed before trimming
        DirectCairoPainter p(*r.image);
        Matrix base = Matrix::translate(-x0, -y0) * Matrix::scale(scale, scale);
        root.paintSelf(p, base, 1);
        if (auto* c = root.asContainer())
            for (int i = 0; i < c->numChildren(); ++i) paintTree(*c->childAt(i), p, base, 1);
    }
    return trimmed(std::move(r));
}

}  // namespace

double RasterCache::bucket(double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return 1;
    scale = std::clamp(scale, 1.0 / 32, 32.0);
    // Quarter octaves, rounded up: a raster is never magnified by more than 19 %.
    return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-6) / 4);
}

void RasterCache::setWindowScale(double s) {
    if (!(s > 0) || !std::isfinite(s) || s == windowScale_) return;
    windowScale_ = s;
    clear();
}

const Raster& RasterCache::drawing(const Drawing& d, double scale, const Rect* visible) {
    return exact(d, bucketFor(scale), visible);
}

const Raster& RasterCache::steadyDrawing(const Drawing& d, double scale, const Rect* visible) {
    double b = bucketFor(scale);
    if (b == scale || !(scale > 0) || !std::isfinite(scale)) return exact(d, b, visible);
    // Keyed by drawing and scale: one drawing often shows at several scales at once.
    auto it = steady_.try_emplace(DKey{&d, scale}, Steady{moment_, frame_}).first;
    it->second.used = frame_;
    return it->second.since < moment_ ? exact(d, scale, visible) : exact(d, b, visible);
}

namespace {

bool within(const Rect& in, const Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

}  // namespace

const Raster& RasterCache::exact(const Drawing& d, double s, const Rect* visible) {
    DEntry& e = drawings_[DKey{&d, s}];
    // Only a drawing that would make a raster larger than what shows is cut, around the part
    // that shows with a margin, so one that moves a little is not rasterised again.
    Rect shown = visible ? intersection(d.bounds, *visible) : d.bounds;
    bool cut = visible && !within(d.bounds, *visible) &&
               d.bounds.w * d.bounds.h > 2 * visible->w * visible->h;
    if (!e.made || e.items != d.items.size() || e.name != d.name || e.bounds.x != d.bounds.x ||
        e.bounds.y != d.bounds.y || e.bounds.w != d.bounds.w || e.bounds.h != d.bounds.h ||
        (e.cut && !(shown.empty() || within(shown, e.part)))) {
        Rect part;
        if (cut) {
            double mx = visible->w / 8, my = visible->h / 8;
            part = {visible->x - mx, visible->y - my, visible->w + 2 * mx, visible->h + 2 * my};
        }
        e.raster = trimmed(rasterizer().rasterize(d, s, cut ? &part : nullptr));
        e.made = true;
        e.cut = cut;
        e.part = part;
        e.name = d.name;
        e.items = d.items.size();
        e.bounds = d.bounds;
    }
    e.used = frame_;
    return e.raster;
}

const Raster& RasterCache::text(const void* key, uint64_t version, const std::string& s,
                                const TextStyle& style, double scale) {
    double b = bucketFor(scale);
    auto it = texts_.find(key);
    if (it == texts_.end() || it->second.version != version || it->second.s != b ||
        it->second.text != s || !sameStyle(it->second.style, style)) {
        TEntry e{version, b, s, style, frame_, trimmed(rasterizer().rasterizeText(s, style, b))};
        it = texts_.insert_or_assign(key, std::move(e)).first;
    }
    it->second.used = frame_;
    return it->second.raster;
}

const Raster* RasterCache::group(const void* key, uint64_t fingerprint, double scale,
                                 const std::function<Raster(double)>& make) {
    GEntry& g = groups_[key];
    g.used = frame_;
    if (g.fingerprint != fingerprint || g.s != scale) {
        if (g.raster.image) {
            g.past.push_back({g.fingerprint, g.s, std::move(g.raster)});
            size_t pixels = 0;
            for (auto& p : g.past) pixels += size_t(p.raster.image->width) * p.raster.image->height;
            while (!g.past.empty() && (g.past.size() > kGroupPast || pixels > kGroupPastPixels)) {
                auto& old = *g.past.front().raster.image;
                pixels -= size_t(old.width) * old.height;
                g.past.erase(g.past.begin());
            }
        }
        g.fingerprint = fingerprint;
        g.s = scale;
        g.raster = {};
        auto seen = std::find_if(g.past.begin(), g.past.end(), [&](const GPast& p) {
            return p.fingerprint == fingerprint && p.s == scale;
        });
        if (seen == g.past.end()) {
            g.since = moment_;
            return nullptr;
        }
        // It was still in this look before: its picture is good now.
        g.raster = std::move(seen->raster);
        g.past.erase(seen);
        g.since = moment_ - 1;
        return &g.raster;
    }
    if (g.since == moment_) return nullptr;
    if (!g.raster.image) {
        g.raster = make(scale);
        if (g.raster.image) ++groupsMade_;
    }
    return g.raster.image ? &g.raster : nullptr;
}

void RasterCache::clear() {
    drawings_.clear();
    steady_.clear();
    groups_.clear();
    texts_.clear();
}

void RasterCache::sameMoment() {
    if (momentHeld_ || moment_ == 0) return;
    --moment_;
    momentHeld_ = true;
}

void RasterCache::endFrame(uint64_t frames) {
    ++moment_;
    momentHeld_ = false;
    ++frame_;
    if (frame_ % 64) return;  // sweeping is rare work
    std::erase_if(drawings_, [&](auto& kv) { return frame_ - kv.second.used > frames; });
    std::erase_if(texts_, [&](auto& kv) { return frame_ - kv.second.used > frames; });
    std::erase_if(steady_, [&](auto& kv) { return frame_ - kv.second.used > frames; });
    std::erase_if(groups_, [&](auto& kv) { return frame_ - kv.second.used > frames; });
}

void ComposingPainter::compose(const Raster& r, const Matrix& world, double alpha) {
    if (!r.image) return;
    out_.drawShared(r.image,
                    world * Matrix::translate(r.origin.x, r.origin.y) * Matrix::scale(1 / r.scale, 1 / r.scale),
                    alpha);
}

void ComposingPainter::drawDrawing(const Drawing& d, const Matrix& world, double alpha) {
    if (alpha <= 0 || !world.invertible() || d.items.empty()) return;
    bool upright = std::abs(world.b) < 1e-9 && std::abs(world.c) < 1e-9 && world.a > 0 &&
                   std::abs(world.a - world.d) < 1e-9;
    Rect visible;
    if (!viewport_.empty()) visible = world.inverted().mapRect(viewport_);
    const Rect* v = viewport_.empty() ? nullptr : &visible;
    compose(upright ? cache_.steadyDrawing(d, world.a, v) : cache_.drawing(d, world.maxScale(), v), world,
            alpha);
}

void ComposingPainter::drawText(const std::string& text, const TextStyle& style,
                                const Matrix& world, double alpha, const void* key,
                                uint64_t version) {
    if (alpha <= 0 || !world.invertible() || text.empty()) return;
    compose(cache_.text(key, version, text, style, world.maxScale()), world, alpha);
}

bool ComposingPainter::drawGroup(const DisplayObject& root, const Matrix& world, double alpha) {
    // Only at full opacity: fading a flattened picture is not fading each part.
    if (alpha < 1 || !world.invertible()) return false;
    auto sum = summarise(root, kGroupLimit);
    if (!sum || sum->drawn < 2) return false;
    bool upright = std::abs(world.b) < 1e-9 && std::abs(world.c) < 1e-9 && world.a > 0 &&
                   std::abs(world.a - world.d) < 1e-9;
    double scale = upright ? world.a : cache_.bucketFor(world.maxScale());
    const Raster* r = cache_.group(&root, sum->fingerprint, scale, [&](double s) {
        return paintGroup(root, s);
    });
    if (!r) return false;
    compose(*r, world, 1);
    return true;
}

void ComposingPainter::drawImage(const Image& img, const Matrix& world, double alpha) {
    if (alpha <= 0) return;
    out_.drawImage(img, world, alpha);
}

}  // namespace engine
