#pragma once
// Composes cached bitmaps as SDL textures, one per Image::id, freed when unused for a while.
// What is drawn, and where only a part need be, is planned as for every window compositor
// (planned_compositor.h).
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/app/planned_compositor.h"

namespace engine {

class SdlCompositor : public PlannedCompositor {
public:
    explicit SdlCompositor(SDL_Renderer* r);
    ~SdlCompositor() override;
    SdlCompositor(const SdlCompositor&) = delete;
    SdlCompositor& operator=(const SdlCompositor&) = delete;

    void drawImage(const Image& img, const Matrix& m, double alpha) override;
    void drawShared(const std::shared_ptr<const Image>& img, const Matrix& m, double alpha) override;
    void endFrame(uint64_t keepFrames = 120);
    void clear() override;  // also the textures: the device lost them, or the scale changed
    size_t textures() const { return textures_.size(); }
    bool premultiplied() const { return premultiplied_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t used = 0;
        bool opaque = false;  // no pixel lets anything beneath show through
    };
    const Entry* textureFor(const Image& img);
    void add(const Image& img, std::shared_ptr<const Image> kept, const Matrix& m, double alpha);
    void targetSize(int& w, int& h) override;
    void drawPart(const PixelRect& part, bool whole) override;

    SDL_Renderer* renderer_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    bool premultiplied_ = false;
    std::unordered_map<uint64_t, Entry> textures_;
    uint64_t frame_ = 0;
};

// An SDL transform for an image: where its top-left goes, its size, rotation about the
// top-left (degrees, clockwise) and a vertical flip. Skew is not representable and dropped.
struct SdlPlacement {
    double x = 0, y = 0, w = 0, h = 0, angle = 0;
    bool flipV = false;
};
SdlPlacement placementFor(const Matrix& m, int imageW, int imageH);

}  // namespace engine
