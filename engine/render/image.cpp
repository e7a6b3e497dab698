#include "engine/render/image.h"

#include <atomic>

namespace engine {

namespace {
uint64_t nextImageId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Image::Image(int w, int h, uint32_t fill)
    : width(w > 0 ? w : 0), height(h > 0 ? h : 0),
      pixels(static_cast<size_t>(width) * height, fill), id(nextImageId()) {}

void Image::touch() { id = nextImageId(); }

void Image::rgba(int px, int py, int& r, int& g, int& b, int& a) const {
    uint32_t p = at(px, py);
    a = int(p >> 24);
    auto un = [a](uint32_t c) { return a == 0 ? 0 : int((c * 255 + a / 2) / a); };
    r = un((p >> 16) & 0xFF);
    g = un((p >> 8) & 0xFF);
    b = un(p & 0xFF);
}

}  // namespace engine
