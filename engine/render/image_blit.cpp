#include "engine/render/image_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

bool plainMove(const Matrix& m) {
    constexpr double eps = 1e-6;
    return std::abs(m.b) < eps && std::abs(m.c) < eps && std::abs(m.a - 1) < eps && std::abs(m.d - 1) < eps;
}

// Far enough out that nothing shows, near enough that the sums stay in an int.
int pixel(double v) { return int(std::clamp(v, -double(1 << 28), double(1 << 28))); }

// Two channels at a time: red and blue in one word, alpha and green in another.
inline uint32_t scale256(uint32_t p, uint32_t f) {  // f in 0..256
    uint32_t rb = (((p & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    uint32_t ag = (((p >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

inline uint32_t lerp256(uint32_t a, uint32_t b, uint32_t f) {  // f in 0..256
    uint32_t g = 256 - f;
    uint32_t rb = (((a & 0xFF00FFu) * g + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    uint32_t ag = (((a >> 8) & 0xFF00FFu) * g + ((b >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// d * (255 - sa) / 255, rounded, per channel.
inline uint32_t fade255(uint32_t d, uint32_t inv) {
    uint32_t rb = (d & 0xFF00FFu) * inv + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    uint32_t ag = ((d >> 8) & 0xFF00FFu) * inv + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

inline void over(uint32_t& d, uint32_t s) {
    uint32_t sa = s >> 24;
    if (sa == 0) return;
    d = sa == 255 ? s : s + fade255(d, 255 - sa);
}

#if defined(__SSE2__)
// Four premultiplied pixels over four: s + d * (255 - sa) / 255 per channel.
inline __m128i over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    auto half = [&](__m128i s16, __m128i d16) {
        __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)),
                                         _MM_SHUFFLE(3, 3, 3, 3));
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(c255, sa)), c128);
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        return _mm_add_epi16(s16, t);
    };
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_packus_epi16(lo, hi);
}

inline __m128i fade4(__m128i s, uint32_t a256) {
    const __m128i zero = _mm_setzero_si128(), a = _mm_set1_epi16(short(a256));
    __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), a), 8);
    __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), a), 8);
    return _mm_packus_epi16(lo, hi);
}
#endif

void copyOver(Image& dst, const Image& src, int ox, int oy, uint32_t a256, const PixelRect& clip) {
    int x0 = std::max(clip.x, ox), y0 = std::max(clip.y, oy);
    int x1 = std::min(clip.x + clip.w, ox + src.width), y1 = std::min(clip.y + clip.h, oy + src.height);
    for (int y = y0; y < y1; ++y) {
        uint32_t* d = &dst.pixels[size_t(y) * dst.width];
        const uint32_t* s = &src.pixels[size_t(y - oy) * src.width - ox];
        int x = x0;
#if defined(__SSE2__)
        // Four at a time; solid runs (most of a big picture) are plain copies.
        const __m128i alphas = _mm_set1_epi32(int(0xFF000000u));
        for (; x + 4 <= x1; x += 4) {
            __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            if (a256 < 256) sv = fade4(sv, a256);
            __m128i a = _mm_and_si128(sv, alphas);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphas)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sv);
                continue;
            }
            __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), over4(sv, dv));
        }
#endif
        if (a256 >= 256)
            for (; x < x1; ++x) over(d[x], s[x]);
        else
            for (; x < x1; ++x) over(d[x], scale256(s[x], a256));
    }
}

// The k with lo < s0 + k * ds < hi, as a closed range [k0, k1] (empty when k0 > k1);
// `rds` is 1 / ds. The range may take in a k at an end, whose taps come out clear.
void spanWhere(double s0, double ds, double rds, double lo, double hi, double& k0, double& k1) {
    if (std::abs(ds) < 1e-12) {
        if (s0 > lo && s0 < hi) return;
        k0 = 1;
        k1 = 0;
        return;
    }
    double a = (lo - s0) * rds, b = (hi - s0) * rds;
    if (a > b) std::swap(a, b);
    k0 = std::max(k0, std::floor(a));
    k1 = std::min(k1, std::ceil(b));
}

void transformedOver(Image& dst, const Image& src, const Matrix& m, uint32_t a256, const PixelRect& clip) {
    // Each row is walked from the first pixel of the target's own that the picture reaches,
    // whatever the clip, so that a pixel's fixed-point sample point does not depend on it.
    PixelRect reach = blitReach(src.width, src.height, m);
    int y0 = std::max({0, reach.y, clip.y}), y1 = std::min({dst.height, reach.y + reach.h, clip.y + clip.h});
    int bx0 = std::max(0, reach.x), bx1 = std::min(dst.width, reach.x + reach.w);
    int cx0 = std::max(bx0, clip.x), cx1 = std::min(bx1, clip.x + clip.w);
    if (y0 >= y1 || cx0 >= cx1) return;
    Matrix inv = m.inverted();
    const int W = src.width, H = src.height;
    const uint32_t* px = src.pixels.data();
    // A tap outside the picture is transparent.
    auto tap = [&](int x, int y) -> uint32_t {
        return (unsigned(x) < unsigned(W) && unsigned(y) < unsigned(H)) ? px[size_t(y) * W + x] : 0;
    };
    constexpr double kOne = 65536;
    const double rA = inv.a != 0 ? 1 / inv.a : 0, rB = inv.b != 0 ? 1 / inv.b : 0;
    const int64_t dU = int64_t(std::llround(inv.a * kOne)), dV = int64_t(std::llround(inv.b * kOne));
    for (int y = y0; y < y1; ++y) {
        // Texel space: sample centres sit half a pixel in.
        double su0 = inv.a * (bx0 + 0.5) + inv.c * (y + 0.5) + inv.tx - 0.5;
        double sv0 = inv.b * (bx0 + 0.5) + inv.d * (y + 0.5) + inv.ty - 0.5;
        double k0 = 0, k1 = bx1 - bx0 - 1;
        spanWhere(su0, inv.a, rA, -1, W, k0, k1);
        spanWhere(sv0, inv.b, rB, -1, H, k0, k1);
        if (k0 > k1) continue;
        int xa = bx0 + int(k0), xb = bx0 + int(k1);
        int64_t U = int64_t(std::floor((su0 + k0 * inv.a) * kOne));
        int64_t V = int64_t(std::floor((sv0 + k0 * inv.b) * kOne));
        if (xa < cx0) {  // stepped on to the clip exactly as the walk would have come there
            U += int64_t(cx0 - xa) * dU;
            V += int64_t(cx0 - xa) * dV;
            xa = cx0;
        }
        xb = std::min(xb, cx1 - 1);
        if (xa > xb) continue;
        uint32_t* d = &dst.pixels[size_t(y) * dst.width];
#if defined(__SSE2__)
        // The fractions ride along in 16-bit lanes (u four times, then v four times): adding
        // the low 16 bits of the steps keeps them exact.
        const __m128i zero = _mm_setzero_si128(), c256 = _mm_set1_epi16(256);
        __m128i uv = _mm_set_epi16(short(V), short(V), short(V), short(V), short(U), short(U),
                                   short(U), short(U));
        __m128i duv = _mm_set_epi16(short(dV), short(dV), short(dV), short(dV), short(dU),
                                    short(dU), short(dU), short(dU));
        // Two destination pixels a step: each is mixed from its own four taps, then both are
        // blended over the destination together.
        auto fetch = [&](int64_t u, int64_t v, __m128i& top, __m128i& bot) {
            int iu = int(u >> 16), iv = int(v >> 16);
            if (unsigned(iu) < unsigned(W - 1) && unsigned(iv) < unsigned(H - 1)) {
                const uint32_t* r0 = px + size_t(iv) * W + iu;
                top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0));
                bot = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + W));
            } else if (iu < -1 || iu >= W || iv < -1 || iv >= H) {
                top = bot = zero;
            } else {
                top = _mm_set_epi32(0, 0, int(tap(iu + 1, iv)), int(tap(iu, iv)));
                bot = _mm_set_epi32(0, 0, int(tap(iu + 1, iv + 1)), int(tap(iu, iv + 1)));
            }
        };
        auto vertical = [&](__m128i top, __m128i bot, __m128i w) {
            __m128i fv = _mm_unpackhi_epi64(w, w);
            return _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), _mm_sub_epi16(c256, fv)),
                              _mm_mullo_epi16(_mm_unpacklo_epi8(bot, zero), fv)),
                8);
        };
        const __m128i duv2 = _mm_add_epi16(duv, duv);
        const __m128i alpha = _mm_set1_epi16(short(a256));
        const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
        // No tests on the source's alpha: edges of shapes make such branches a coin toss, and
        // a clear source leaves the destination, an opaque one replaces it, exactly anyway.
        auto mix = [&](__m128i topA, __m128i botA, __m128i topB, __m128i botB, __m128i dst) {
            __m128i wA = _mm_srli_epi16(uv, 8), wB = _mm_srli_epi16(_mm_add_epi16(uv, duv), 8);
            __m128i vA = vertical(topA, botA, wA), vB = vertical(topB, botB, wB);
            __m128i fu = _mm_unpacklo_epi64(wA, wB);
            __m128i sp = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi64(vA, vB), _mm_sub_epi16(c256, fu)),
                              _mm_mullo_epi16(_mm_unpackhi_epi64(vA, vB), fu)),
                8);
            if (a256 < 256) sp = _mm_srli_epi16(_mm_mullo_epi16(sp, alpha), 8);
            __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sp, _MM_SHUFFLE(3, 3, 3, 3)),
                                             _MM_SHUFFLE(3, 3, 3, 3));
            __m128i dd = _mm_unpacklo_epi8(dst, zero);
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(dd, _mm_sub_epi16(c255, sa)), c128);
            t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
            return _mm_packus_epi16(_mm_add_epi16(sp, t), zero);
        };
        int x = xa;
        for (; x < xb; x += 2, U += 2 * dU, V += 2 * dV, uv = _mm_add_epi16(uv, duv2)) {
            __m128i topA, botA, topB, botB;
            fetch(U, V, topA, botA);
            fetch(U + dU, V + dV, topB, botB);
            __m128i* dp = reinterpret_cast<__m128i*>(d + x);
            _mm_storel_epi64(dp, mix(topA, botA, topB, botB, _mm_loadl_epi64(dp)));
        }
        if (x == xb) {
            __m128i top, bot;
            fetch(U, V, top, bot);
            d[x] = uint32_t(_mm_cvtsi128_si32(mix(top, bot, zero, zero, _mm_cvtsi32_si128(int(d[x])))));
        }
#else
        for (int x = xa; x <= xb; ++x, U += dU, V += dV) {
            int iu = int(U >> 16), iv = int(V >> 16);
            uint32_t fu = uint32_t(U >> 8) & 0xFF, fv = uint32_t(V >> 8) & 0xFF;
            uint32_t p00, p10, p01, p11;
            if (unsigned(iu) < unsigned(W - 1) && unsigned(iv) < unsigned(H - 1)) {
                const uint32_t* r0 = px + size_t(iv) * W + iu;
                p00 = r0[0];
                p10 = r0[1];
                p01 = r0[W];
                p11 = r0[W + 1];
            } else {
                if (iu < -1 || iu >= W || iv < -1 || iv >= H) continue;
                p00 = tap(iu, iv);
                p10 = tap(iu + 1, iv);
                p01 = tap(iu, iv + 1);
                p11 = tap(iu + 1, iv + 1);
            }
            if ((p00 | p10 | p01 | p11) == 0) continue;
            uint32_t sp = lerp256(lerp256(p00, p10, fu), lerp256(p01, p11, fu), fv);
            if (a256 < 256) sp = scale256(sp, a256);
            over(d[x], sp);
        }
#endif
    }
}

}  // namespace

PixelRect blitReach(int w, int h, const Matrix& m) {
    if (w <= 0 || h <= 0 || !m.invertible()) return {};
    if (plainMove(m)) return {pixel(std::lround(m.tx)), pixel(std::lround(m.ty)), w, h};
    // Taps reach half a texel past the picture's edge, where it fades out.
    Rect box = m.mapRect({-0.5, -0.5, w + 1.0, h + 1.0});
    int x0 = pixel(std::floor(box.x)), y0 = pixel(std::floor(box.y));
    return {x0, y0, pixel(std::ceil(box.x + box.w)) - x0, pixel(std::ceil(box.y + box.h)) - y0};
}

bool blitHidesAll(int targetW, int targetH, int w, int h, const Matrix& m) {
    if (targetW <= 0 || targetH <= 0 || w <= 0 || h <= 0 || !m.invertible()) return false;
    if (plainMove(m)) {
        long ox = std::lround(m.tx), oy = std::lround(m.ty);
        return ox <= 0 && oy <= 0 && ox + w >= targetW && oy + h >= targetH;
    }
    constexpr double eps = 1e-9;
    if (std::abs(m.b) > eps || std::abs(m.c) > eps) return false;
    // Upright: a pixel is opaque when all its taps fall inside the picture. Its sample point
    // is linear along each axis, so the first and last pixel centres decide; the margin takes
    // in the fixed-point steps' drift.
    Matrix inv = m.inverted();
    auto inside = [](double s0, double s1, int n, int steps) {
        double margin = 1.0 / 64 + steps / 65536.0;
        return std::min(s0, s1) >= margin && std::max(s0, s1) <= n - 1 - margin;
    };
    return inside(inv.a * 0.5 + inv.tx - 0.5, inv.a * (targetW - 0.5) + inv.tx - 0.5, w, targetW) &&
           inside(inv.d * 0.5 + inv.ty - 0.5, inv.d * (targetH - 0.5) + inv.ty - 0.5, h, targetH);
}

void blitOver(Image& dst, const Image& src, const Matrix& m, double alpha, const PixelRect& clip) {
    if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || alpha <= 0 || !m.invertible()) return;
    uint32_t a256 = uint32_t(std::lround(std::min(alpha, 1.0) * 256));
    if (a256 == 0) return;
    PixelRect in = overlap(clip, {0, 0, dst.width, dst.height});
    if (in.empty()) return;
    if (plainMove(m)) {
        copyOver(dst, src, int(std::lround(m.tx)), int(std::lround(m.ty)), a256, in);
        return;
    }
    transformedOver(dst, src, m, a256, in);
}

void blitOver(Image& dst, const Image& src, const Matrix& m, double alpha) {
    blitOver(dst, src, m, alpha, {0, 0, dst.width, dst.height});
}

}  // namespace engine
