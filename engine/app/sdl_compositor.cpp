#include "engine/app/sdl_compositor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace engine {

SdlPlacement placementFor(const Matrix& m, int imageW, int imageH) {
    SdlPlacement p;
    double sx = std::hypot(m.a, m.b);
    if (sx <= 0) return p;
    double theta = std::atan2(m.b, m.a);
    double sy = m.determinant() / sx;  // negative: mirrored, shown as a vertical flip
    p.w = imageW * sx;
    p.h = imageH * std::abs(sy);
    p.angle = theta * 180 / M_PI;
    p.flipV = sy < 0;
    p.x = m.tx;
    p.y = m.ty;
    if (p.flipV) {
        // SDL flips inside the rectangle: the image's top edge ends up at its bottom.
        double cs = std::cos(theta), sn = std::sin(theta);
        p.x += sn * p.h;
        p.y -= cs * p.h;
    }
    return p;
}

SdlCompositor::SdlCompositor(SDL_Renderer* r) : renderer_(r) {
    // Our rasters are premultiplied; renderers that can't blend that way get straight alpha.
    SDL_BlendMode pre = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_Texture* probe = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        if (SDL_SetTextureBlendMode(probe, pre) == 0) {
            premultiplied_ = true;
            blend_ = pre;
        }
        SDL_DestroyTexture(probe);
    }
}

SdlCompositor::~SdlCompositor() { clear(); }

void SdlCompositor::clear() {
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
    textures_.clear();
    pending_.clear();
    shown_.clear();
    shownValid_ = false;
    covered_ = false;
}

const SdlCompositor::Entry* SdlCompositor::textureFor(const Image& img) {
    auto it = textures_.find(img.id);
    if (it != textures_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (!t) return nullptr;
    if (premultiplied_) {
        SDL_UpdateTexture(t, nullptr, img.pixels.data(), img.width * 4);
    } else {
        std::vector<uint32_t> straight(img.pixels.size());
        for (size_t i = 0; i < straight.size(); ++i) {
            uint32_t px = img.pixels[i], a = px >> 24;
            if (a == 0 || a == 255) {
                straight[i] = a ? px : 0;
                continue;
            }
            auto un = [&](int shift) { return (((px >> shift) & 0xFF) * 255 + a / 2) / a; };
            straight[i] = (a << 24) | (un(16) << 16) | (un(8) << 8) | un(0);
        }
        SDL_UpdateTexture(t, nullptr, straight.data(), img.width * 4);
    }
    bool opaque = std::all_of(img.pixels.begin(), img.pixels.end(), [](uint32_t px) { return px >> 24 == 0xFF; });
    return &(textures_[img.id] = {t, frame_, opaque});
}

void SdlCompositor::drawImage(const Image& img, const Matrix& m, double alpha) {
    if (img.width <= 0 || img.height <= 0 || alpha <= 0) return;
    auto a8 = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    SdlPlacement p = placementFor(m, img.width, img.height);
    if (a8 == 0 || p.w <= 0 || p.h <= 0) return;
    if (w_ < 0 && SDL_GetRendererOutputSize(renderer_, &w_, &h_) != 0) w_ = h_ = 0;
    // The corners as SDL turns them about the top-left, and a pixel more for filtering.
    double r = p.angle * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
    double x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (auto [lx, ly] : {std::pair{p.w, 0.0}, {0.0, p.h}, {p.w, p.h}}) {
        double x = p.x + cs * lx - sn * ly, y = p.y + sn * lx + cs * ly;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (w_ > 0 && h_ > 0 && (x1 <= 0 || y1 <= 0 || x0 >= w_ || y0 >= h_)) return;
    SDL_Rect box{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
    box.w = int(std::ceil(x1)) + 1 - box.x;
    box.h = int(std::ceil(y1)) + 1 - box.y;
    const Entry* e = textureFor(img);
    if (!e) return;
    bool opaque = e->opaque && a8 == 255;
    if (opaque && p.angle == 0 && w_ > 0 && p.x <= 0 && p.y <= 0 && p.x + p.w >= w_ && p.y + p.h >= h_) {
        pending_.clear();  // what came before is hidden for good
        covered_ = true;
    }
    pending_.push_back({e->texture, img.id, SDL_FRect{float(p.x), float(p.y), float(p.w), float(p.h)}, p.angle,
                        p.flipV, a8, opaque, box});
}

bool SdlCompositor::changed() const { return !shownValid_ || pending_ != shown_; }

namespace {

int64_t area(const SDL_Rect& r) { return int64_t(r.w) * r.h; }

// Adds a rectangle to a few that cover all added: one that overlaps or nearly touches
// another is merged with it; past a handful, the two that merge at least cost are.
void addTo(std::vector<SDL_Rect>& parts, SDL_Rect r) {
    constexpr size_t kMost = 6;
    constexpr int64_t kSlack = 32 * 32;  // drawing a little more beats one more part
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < parts.size(); ++i) {
            SDL_Rect u;
            SDL_UnionRect(&parts[i], &r, &u);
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
                SDL_Rect u;
                SDL_UnionRect(&parts[i], &parts[j], &u);
                int64_t cost = area(u) - area(parts[i]) - area(parts[j]);
                if (cost < best) best = cost, bi = i, bj = j;
            }
        SDL_Rect u;
        SDL_UnionRect(&parts[bi], &parts[bj], &u);
        parts.erase(parts.begin() + long(bj));
        parts.erase(parts.begin() + long(bi));
        addTo(parts, u);
    }
}

}  // namespace

void SdlCompositor::findChanges() {
    // Where no copy between the same first and last ones covers a pixel, the same copies
    // cover it in the same order: it is as it was.
    size_t n = pending_.size(), m = shown_.size(), first = 0, last = 0;
    while (first < n && first < m && pending_[first] == shown_[first]) ++first;
    while (last < n - first && last < m - first && pending_[n - 1 - last] == shown_[m - 1 - last]) ++last;
    SDL_Rect all{0, 0, w_, h_};
    auto add = [&](const SDL_Rect& b) {
        SDL_Rect in;
        if (SDL_IntersectRect(&b, &all, &in)) addTo(redrawn_, in);
    };
    for (size_t i = first; i < n - last; ++i) add(pending_[i].box);
    for (size_t i = first; i < m - last; ++i) add(shown_[i].box);
}

void SdlCompositor::drawPart(const SDL_Rect& part, bool whole) {
    if (!whole) SDL_RenderSetClipRect(renderer_, &part);
    if (!covered_) {
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        if (whole) {
            SDL_RenderClear(renderer_);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &part);  // a clear would ignore the clip
        }
    }
    for (const Copy& c : pending_) {
        if (!whole && !SDL_HasIntersection(&c.box, &part)) continue;
        // Opaque pixels are copied: the same pixels, without reading those beneath. (Turned
        // or flipped, SDL's software renderer would copy the clear corners too.)
        SDL_SetTextureBlendMode(c.texture, c.opaque && c.angle == 0 && !c.flipV ? SDL_BLENDMODE_NONE : blend_);
        SDL_SetTextureAlphaMod(c.texture, c.alpha);
        // Premultiplied colour must fade with its alpha.
        if (premultiplied_) SDL_SetTextureColorMod(c.texture, c.alpha, c.alpha, c.alpha);
        if (c.angle == 0 && !c.flipV) {
            SDL_RenderCopyF(renderer_, c.texture, nullptr, &c.dst);
            continue;
        }
        SDL_FPoint pivot{0, 0};
        SDL_RenderCopyExF(renderer_, c.texture, nullptr, &c.dst, c.angle, &pivot,
                          c.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    if (!whole) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCompositor::show() {
    if (w_ < 0 && SDL_GetRendererOutputSize(renderer_, &w_, &h_) != 0) w_ = h_ = 0;
    redrawn_.clear();
    if (keeps_ && shownValid_) {
        findChanges();
        for (const SDL_Rect& part : redrawn_) drawPart(part, false);
    } else {
        redrawn_.push_back({0, 0, w_, h_});
        drawPart(redrawn_.back(), true);
    }
    shown_.swap(pending_);
    pending_.clear();
    shownValid_ = true;
    covered_ = false;
}

void SdlCompositor::endFrame(uint64_t keepFrames) {
    w_ = h_ = -1;  // asked again next frame: the window may change size
    ++frame_;
    if (frame_ % 60) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.used > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
