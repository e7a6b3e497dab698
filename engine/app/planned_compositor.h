#pragma once
// The planning shared by the window's compositors (SDL's renderer, and our own into an image
// where GL would be done on the CPU). A frame's copies are collected first and shown
// together, so a frame that would put the same pictures in the same places as the one on
// screen need not be drawn at all. Copies that cannot show are not collected: those off the
// target, and those under an opaque copy that hides all of it (a paused level goes on moving
// beneath its still picture). On a target that keeps its pixels between frames, only the
// parts that changed are drawn again, each by the backend on its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/compositor.h"
#include "engine/render/image_blit.h"

namespace engine {

class PlannedCompositor : public Compositor {
public:
    // The collected frame differs from the one last shown (or nothing was shown since a clear).
    bool changed() const;
    // Draws the collected frame, on white, on the whole target; it becomes the one shown.
    // Where the target still holds the frame shown last, only the parts that differ from it
    // are drawn again (see redrawn()).
    void show();
    // The target keeps its pixels from one frame to the next (it is not swapped away).
    void keepFrames(bool on) { keeps_ = on; }
    // It did not this time: the next frame is drawn whole.
    void targetLost() { shownValid_ = false; }
    // The parts of the target the last show() drew, in its pixels.
    const std::vector<PixelRect>& redrawn() const { return redrawn_; }
    // Drops the collected frame: the screen keeps the one last shown.
    void skip();
    // Forgets the frame shown (the device lost its pictures, or the scale changed).
    virtual void clear();

protected:
    struct Copy {
        const Image* image;
        std::shared_ptr<const Image> kept;  // holds the pixels until they are drawn, when it can
        uint64_t id;
        Matrix m;
        int alpha;       // in the backend's steps
        bool opaque;     // nothing beneath it shows through
        void* handle;    // the backend's own (its texture)
        PixelRect box;  // the target pixels it can touch
        bool operator==(const Copy& o) const {
            return id == o.id && alpha == o.alpha && m.a == o.m.a && m.b == o.m.b && m.c == o.m.c &&
                   m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty;
        }
    };
    // The target's size in pixels, asked once a frame (show() and skip() end one).
    virtual void targetSize(int& w, int& h) = 0;
    // Whether a copy that can touch `reach` (target pixels) can show at all.
    bool onTarget(const PixelRect& reach);
    // Collects a copy that can touch `reach`; `hidesAll`: on its own, it leaves every pixel
    // of the target opaque.
    void collect(const Image& img, std::shared_ptr<const Image> kept, const Matrix& m, int alpha, bool opaque,
                 void* handle, PixelRect reach, bool hidesAll);
    // The target's size this frame, once a copy was collected or show() began.
    int width();
    int height();
    // Draws the part (the whole target when `whole`): on white unless covered(), then every
    // collected copy that touches it, in order.
    virtual void drawPart(const PixelRect& part, bool whole) = 0;
    const std::vector<Copy>& copies() const { return pending_; }
    bool covered() const { return covered_; }

private:
    void askSize();
    void findChanges();
    std::vector<Copy> pending_, shown_;
    bool shownValid_ = false;
    bool covered_ = false;  // the first copy collected hides the whole target
    bool keeps_ = false;
    int w_ = -1, h_ = -1;
    std::vector<PixelRect> redrawn_;
};

}  // namespace engine
