#pragma once
// The cairo drawing of the art vocabulary, shared by the rasteriser and the direct painter.
#include <cairo.h>

#include <string>
#include <vector>

#include "engine/display/drawing.h"
#include "engine/render/image.h"
#include "engine/render/text_layout.h"

namespace engine::cairo {

// A cairo surface over an Image's pixels (no copy); destroy it before the image goes.
cairo_surface_t* wrap(Image& img);
cairo_surface_t* wrap(const Image& img);

void setMatrix(cairo_t* cr, const Matrix& m);

// Items in local coordinates on the current transform, with `alpha` on top of their own.
void drawItems(cairo_t* cr, const Drawing& d, double alpha);
void drawItem(cairo_t* cr, const DrawItem& it, double alpha);

// Text laid out by the shared rules (text_layout.h) with cairo's font metrics.
TextLayout layoutText(cairo_t* cr, const std::string& text, const TextStyle& style,
                      double boxHeight);
void drawText(cairo_t* cr, const std::string& text, const TextStyle& style, double boxHeight,
              double alpha);
// A context for measuring only (no drawing), owned by the calling thread.
cairo_t* measuringContext();

// The picture of an Image on the current transform.
void drawImage(cairo_t* cr, const Image& img, const Matrix& m, double alpha);

}  // namespace engine::cairo
