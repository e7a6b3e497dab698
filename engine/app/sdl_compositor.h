#pragma once
// Composes cached bitmaps as SDL textures, one per Image::id, freed when unused for a while.
// A frame's copies are collected first and shown together, so a frame that would put the
// same pictures in the same places as the one on screen need not be drawn at all. Copies
// that cannot show are not collected: those off the target, and those under an opaque
// picture that covers all of it (a paused level goes on moving beneath its still picture).
// On a target that keeps its pixels between frames, only the part that changed is drawn.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/compositor.h"

namespace engine {

class SdlCompositor : public Compositor {
public:
    explicit SdlCompositor(SDL_Renderer* r);
    ~SdlCompositor() override;
    SdlCompositor(const SdlCompositor&) = delete;
    SdlCompositor& operator=(const SdlCompositor&) = delete;

    void drawImage(const Image& img, const Matrix& m, double alpha) override;
    // The collected frame differs from the one last shown (or nothing was shown since a clear).
    bool changed() const;
    // Puts the collected frame, on white, on the whole of the renderer's target; it becomes
    // the one shown. Where the target still holds the frame shown last, only the part that
    // differs from it is drawn again (see redrawn()).
    void show();
    // The target keeps its pixels from one frame to the next (it is not swapped away).
    void keepFrames(bool on) { keeps_ = on; }
    // It did not this time: the next frame is drawn whole.
    void targetLost() { shownValid_ = false; }
    // The parts of the target the last show() drew, in its pixels.
    const std::vector<SDL_Rect>& redrawn() const { return redrawn_; }
    // Drops the collected frame: the screen keeps the one last shown.
    void skip() {
        pending_.clear();
        covered_ = false;
    }
    void endFrame(uint64_t keepFrames = 120);
    void clear();  // the device lost its textures, or the scale changed
    size_t textures() const { return textures_.size(); }
    bool premultiplied() const { return premultiplied_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t used = 0;
        bool opaque = false;  // no pixel lets anything beneath show through
    };
    const Entry* textureFor(const Image& img);
    struct Copy {
        SDL_Texture* texture;
        uint64_t image;
        SDL_FRect dst;
        double angle;
        bool flipV;
        Uint8 alpha;
        bool opaque;  // nothing beneath it shows through
        SDL_Rect box;  // the target pixels it can touch
        bool operator==(const Copy& o) const {
            return image == o.image && texture == o.texture && dst.x == o.dst.x && dst.y == o.dst.y &&
                   dst.w == o.dst.w && dst.h == o.dst.h && angle == o.angle && flipV == o.flipV &&
                   alpha == o.alpha;
        }
    };
    std::vector<Copy> pending_, shown_;
    bool shownValid_ = false;
    bool covered_ = false;  // the first copy collected hides the whole target

    SDL_Renderer* renderer_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    bool premultiplied_ = false;
    std::unordered_map<uint64_t, Entry> textures_;
    uint64_t frame_ = 0;
    int w_ = -1, h_ = -1;  // the target's size this frame, once asked
    bool keeps_ = false;
    std::vector<SDL_Rect> redrawn_;
    void findChanges();
    void drawPart(const SDL_Rect& part, bool whole);
};

// An SDL transform for an image: where its top-left goes, its size, rotation about the
// top-left (degrees, clockwise) and a vertical flip. Skew is not representable and dropped.
struct SdlPlacement {
    double x = 0, y = 0, w = 0, h = 0, angle = 0;
    bool flipV = false;
};
SdlPlacement placementFor(const Matrix& m, int imageW, int imageH);

}  // namespace engine
