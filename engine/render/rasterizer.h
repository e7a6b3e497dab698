#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/display/drawing.h"
#include "engine/render/image.h"
#include "engine/render/text_layout.h"

namespace engine {

// A raster of vector content at one scale: pixel (0,0) sits at local point `origin`,
// and one pixel is 1/scale local units.
struct Raster {
    std::shared_ptr<Image> image;
    Point origin;
    double scale = 1;
};

// Turns vector content into bitmaps (cairo here, a canvas on the web).
class Rasterizer {
public:
    virtual ~Rasterizer() = default;
    // Only the part inside `visible` (local units; null: all of it), with the same pixels
    // there as the whole raster would have.
    virtual Raster rasterize(const Drawing& d, double scale, const Rect* visible) = 0;
    virtual Raster rasterizeText(const std::string& text, const TextStyle& style, double scale) = 0;
    // Size of a text in local units (for bounds and hit tests).
    virtual Rect measureText(const std::string& text, const TextStyle& style) = 0;
};

// Where a raster of content with these local bounds goes at a scale: whole pixels with a
// little padding for antialiased edges, made coarser rather than huge. False for empty
// bounds or a bad scale, or when nothing of them is `visible` (null: all is). The pixel grid
// and the scale are those of the whole bounds, so a part is cut from the same picture.
struct RasterPlacement {
    int width = 0, height = 0;
    double x0 = 0, y0 = 0;  // the raster's corner in scaled units
    double scale = 1;       // possibly lowered to keep the raster in bounds
    Point origin() const { return {x0 / scale, y0 / scale}; }
};
bool placeRaster(const Rect& bounds, double scale, RasterPlacement& out, const Rect* visible = nullptr);
Rect intersection(const Rect& a, const Rect& b);  // empty when they do not meet

// What a drawing covers: its bounds, and the glyphs of its texts, which may reach past their
// boxes. `layout` lays a text out in the backend's fonts.
using TextLayoutFn = std::function<TextLayout(const std::string&, const TextStyle&, double boxHeight)>;
Rect drawnBounds(const Drawing& d, const TextLayoutFn& layout);

// The process's rasteriser: the build's own (cairo on the desktop, canvas in the browser)
// unless a backend sets another.
Rasterizer& rasterizer();
void setRasterizer(std::unique_ptr<Rasterizer> r);
// The build's own rasteriser, made on first use (each build links one definition).
std::unique_ptr<Rasterizer> makeBuildRasterizer();

}  // namespace engine
