#include "engine/render/rasterizer.h"

namespace engine {

namespace {
std::unique_ptr<Rasterizer>& current() {
    static std::unique_ptr<Rasterizer> r;
    return r;
}
}  // namespace

Rasterizer& rasterizer() {
    auto& r = current();
    if (!r) r = makeBuildRasterizer();
    return *r;
}

void setRasterizer(std::unique_ptr<Rasterizer> r) { current() = std::move(r); }

}  // namespace engine
