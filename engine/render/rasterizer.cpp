#include "engine/render/rasterizer.h"

#include "engine/render/cairo_backend.h"

namespace engine {

namespace {
std::unique_ptr<Rasterizer>& current() {
    static std::unique_ptr<Rasterizer> r;
    return r;
}
}  // namespace

Rasterizer& rasterizer() {
    auto& r = current();
    if (!r) r = makeCairoRasterizer();
    return *r;
}

void setRasterizer(std::unique_ptr<Rasterizer> r) { current() = std::move(r); }

}  // namespace engine
