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
    PlannedCompositor::clear();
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

void SdlCompositor::targetSize(int& w, int& h) {
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
}

void SdlCompositor::drawImage(const Image& img, const Matrix& m, double alpha) { add(img, nullptr, m, alpha); }

void SdlCompositor::drawShared(const std::shared_ptr<const Image>& img, const Matrix& m, double alpha) {
    add(*img, img, m, alpha);
}

void SdlCompositor::add(const Image& img, std::shared_ptr<const Image> kept, const Matrix& m, double alpha) {
    if (img.width <= 0 || img.height <= 0 || alpha <= 0) return;
    auto a8 = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    SdlPlacement p = placementFor(m, img.width, img.height);
    if (a8 == 0 || p.w <= 0 || p.h <= 0) return;
    // The corners as SDL turns them about the top-left, and a pixel more for filtering.
    double r = p.angle * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
    double x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (auto [lx, ly] : {std::pair{p.w, 0.0}, {0.0, p.h}, {p.w, p.h}}) {
        double x = p.x + cs * lx - sn * ly, y = p.y + sn * lx + cs * ly;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    int w = width(), h = height();
    if (w > 0 && h > 0 && (x1 <= 0 || y1 <= 0 || x0 >= w || y0 >= h)) return;
    PixelRect box{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
    box.w = int(std::ceil(x1)) + 1 - box.x;
    box.h = int(std::ceil(y1)) + 1 - box.y;
    const Entry* e = textureFor(img);
    if (!e) return;
    bool opaque = e->opaque && a8 == 255;
    bool hidesAll = opaque && p.angle == 0 && w > 0 && p.x <= 0 && p.y <= 0 && p.x + p.w >= w && p.y + p.h >= h;
    collect(img, std::move(kept), m, a8, opaque, e->texture, box, hidesAll);
}

void SdlCompositor::drawPart(const PixelRect& part, bool whole) {
    SDL_Rect clip{part.x, part.y, part.w, part.h};
    if (!whole) SDL_RenderSetClipRect(renderer_, &clip);
    if (!covered()) {
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        if (whole) {
            SDL_RenderClear(renderer_);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &clip);  // a clear would ignore the clip
        }
    }
    for (const Copy& c : copies()) {
        if (!whole && overlap(c.box, part).empty()) continue;
        auto* texture = static_cast<SDL_Texture*>(c.handle);
        SdlPlacement p = placementFor(c.m, c.image->width, c.image->height);
        auto a8 = Uint8(c.alpha);
        // Opaque pixels are copied: the same pixels, without reading those beneath. (Turned
        // or flipped, SDL's software renderer would copy the clear corners too.)
        SDL_SetTextureBlendMode(texture, c.opaque && p.angle == 0 && !p.flipV ? SDL_BLENDMODE_NONE : blend_);
        SDL_SetTextureAlphaMod(texture, a8);
        // Premultiplied colour must fade with its alpha.
        if (premultiplied_) SDL_SetTextureColorMod(texture, a8, a8, a8);
        SDL_FRect dst{float(p.x), float(p.y), float(p.w), float(p.h)};
        if (p.angle == 0 && !p.flipV) {
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
            continue;
        }
        SDL_FPoint pivot{0, 0};
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, p.angle, &pivot,
                          p.flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    if (!whole) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCompositor::endFrame(uint64_t keepFrames) {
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
