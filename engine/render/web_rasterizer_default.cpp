// The process's rasteriser in the browser build: the canvas one unless a backend sets another
// (this build has no cairo).
#include "engine/render/rasterizer.h"
#include "engine/render/web_rasterizer.h"

namespace engine {

namespace {
std::unique_ptr<Rasterizer>& current() {
    static std::unique_ptr<Rasterizer> r;
    return r;
}
}  // namespace

Rasterizer& rasterizer() {
    auto& r = current();
    if (!r) r = makeWebRasterizer();
    return *r;
}

void setRasterizer(std::unique_ptr<Rasterizer> r) { current() = std::move(r); }

}  // namespace engine
