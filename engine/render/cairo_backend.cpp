/*
 * Draws into an Image in two ways: the compositor blends ready-made rasters with blitOver, while
 * the direct painter runs drawings and text through cairo each time. Both write to the caller's
 * pixels, so the Image must outlive them, and both call touch() on flush and on destruction.
 * drawInto and stillPicture use the direct painter on a whole subtree.
 */
#include "engine/render/cairo_backend.h"

#include <algorithm>

#include "engine/display/display_object.h"
#include "engine/render/cairo_draw.h"
#include "engine/render/image_blit.h"

namespace engine {

// Both keep one cairo context on the target for their lifetime.
struct CairoTarget {
    Image& image;
    cairo_surface_t* surface;
    cairo_t* cr;
    // The surface is made first because the context is created on it; this relies on the order in
    // which the members are declared.
    explicit CairoTarget(Image& img) : image(img), surface(cairo::wrap(img)), cr(cairo_create(surface)) {}
    ~CairoTarget() {
        // The context goes before its surface, and pending drawing is flushed to the pixels before
        // the image is marked changed.
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
        image.touch();
    }
    void flush() {
        cairo_surface_flush(surface);
        image.touch();
    }
};

// Composition is plain pixel work (image_blit): cairo's per-call set-up costs more than
// copying a small raster, and pixman's turned and scaled paths are slower still.
struct CairoCompositor::Impl {
    Image& image;
};

CairoCompositor::CairoCompositor(Image& target) : impl_(std::make_unique<Impl>(Impl{target})) {}
CairoCompositor::~CairoCompositor() { impl_->image.touch(); }

// Overwrites every pixel instead of blending. For 0x80FF0000, alpha is 128 and red becomes (255 *
// 128 + 127) / 255 = 128, so 0x80800000 is stored.
void CairoCompositor::clear(uint32_t argb) {
    // Premultiplied, as the pixels are kept.
    uint32_t a = argb >> 24;
    auto ch = [&](int shift) { return ((((argb >> shift) & 0xFF) * a + 127) / 255) << shift; };
    uint32_t p = (a << 24) | ch(16) | ch(8) | ch(0);
    std::fill(impl_->image.pixels.begin(), impl_->image.pixels.end(), p);
}

void CairoCompositor::drawImage(const Image& img, const Matrix& m, double alpha) {
    blitOver(impl_->image, img, m, alpha);
}

void CairoCompositor::flush() { impl_->image.touch(); }

struct DirectCairoPainter::Impl : CairoTarget {
    using CairoTarget::CairoTarget;
};

DirectCairoPainter::DirectCairoPainter(Image& target) : impl_(std::make_unique<Impl>(target)) {}
DirectCairoPainter::~DirectCairoPainter() = default;

void DirectCairoPainter::drawDrawing(const Drawing& d, const Matrix& world, double alpha) {
    // A matrix that cannot be inverted would put the cairo context into an error state, and
    // everything drawn with it afterwards would be lost.
    if (!world.invertible() || alpha <= 0) return;
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo::setMatrix(cr, world);
    cairo::drawItems(cr, d, alpha);
    cairo_restore(cr);
}

// The last two arguments, a key and a version, go unused because nothing is cached here.
void DirectCairoPainter::drawText(const std::string& text, const TextStyle& style,
                                  const Matrix& world, double alpha, const void*, uint64_t) {
    if (!world.invertible() || alpha <= 0) return;
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo::setMatrix(cr, world);
    cairo::drawText(cr, text, style, 0, alpha);
    cairo_restore(cr);
}

void DirectCairoPainter::drawImage(const Image& img, const Matrix& world, double alpha) {
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    // cairo::drawImage applies world itself, on top of the current matrix, and does its own checks
    // of alpha and matrix.
    cairo_identity_matrix(cr);
    cairo::drawImage(cr, img, world, alpha);
    cairo_restore(cr);
}

void DirectCairoPainter::flush() { impl_->flush(); }

std::shared_ptr<Image> stillPicture(const DisplayObject& subtree, int width, int height) {
    auto img = std::make_shared<Image>(width, height, 0xFFFFFFFFu);
    drawInto(*img, subtree);
    return img;
}

void drawInto(Image& target, const DisplayObject& subtree) {
    if (target.width <= 0 || target.height <= 0) return;
    // Drawn as vectors: exact at any size, and a still picture is taken once.
    DirectCairoPainter p(target);
    // Maps an 800 x 480 stage onto the target, each axis on its own: a 400 x 240 target scales by
    // 0.5 both ways, and 1600 x 480 stretches by 2 across only. The painter's destruction then
    // flushes and marks the image.
    paintAtStagePosition(subtree, p,
                         Matrix::scale(target.width / 800.0, target.height / 480.0));
}

}  // namespace engine
