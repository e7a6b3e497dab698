#pragma once
// cairo-backed pieces: the rasteriser, a compositor into an Image, a direct vector painter
// (benchmarks), and still pictures of a subtree.
#include <memory>

#include "engine/render/compositor.h"
#include "engine/render/painter.h"
#include "engine/render/rasterizer.h"

namespace engine {

class DisplayObject;

std::unique_ptr<Rasterizer> makeCairoRasterizer();

// Composes into `target` (headless frames, screenshots): cached rasters blended in software,
// bilinear when turned or scaled. Clear first; flush (or destruction) marks the image changed.
class CairoCompositor : public Compositor {
public:
    explicit CairoCompositor(Image& target);
    ~CairoCompositor() override;
    void clear(uint32_t argb);
    void drawImage(const Image& img, const Matrix& m, double alpha) override;
    void flush();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Draws vectors straight into `target` every time (the slow path, for comparison).
class DirectCairoPainter : public Painter {
public:
    explicit DirectCairoPainter(Image& target);
    ~DirectCairoPainter() override;
    void drawDrawing(const Drawing& d, const Matrix& world, double alpha) override;
    void drawText(const std::string& text, const TextStyle& style, const Matrix& world,
                  double alpha, const void* key, uint64_t version) override;
    void drawImage(const Image& img, const Matrix& world, double alpha) override;
    void flush();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A subtree drawn at its stage position into a new width x height bitmap filled white.
std::shared_ptr<Image> stillPicture(const DisplayObject& subtree, int width = 800, int height = 480);
// Draws a subtree over an existing picture (redrawing a snapshot).
void drawInto(Image& target, const DisplayObject& subtree);

}  // namespace engine
