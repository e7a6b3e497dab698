#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/compositor.h"
#include "engine/render/painter.h"
#include "engine/render/rasterizer.h"

namespace engine {

// Caches rasters per (drawing, scale bucket) and per text field, and composes them
// through a compositor. Scale buckets keep tweened scales from re-rasterising every tick.
class RasterCache {
public:
    // `visible`: the part of the drawing (local units) that can show, null if unknown. A
    // drawing much larger than the window is rasterised only around that part.
    const Raster& drawing(const Drawing& d, double scale, const Rect* visible = nullptr);
    // For a drawing shown unrotated at `scale`: once the same scale is asked for on two
    // frames running (as for groups, below), a raster made at exactly that scale (composed
    // by plain copies, and sharp); until then, and while the scale keeps changing, the
    // bucketed one.
    const Raster& steadyDrawing(const Drawing& d, double scale, const Rect* visible = nullptr);
    const Raster& text(const void* key, uint64_t version, const std::string& s,
                       const TextStyle& style, double scale);
    void clear();  // on a change of window scale
    size_t size() const { return drawings_.size() + texts_.size(); }
    static double bucket(double scale);
    // Buckets are steps from the window's scale, so art at its own size in a stretched
    // window is drawn pixel for pixel. Changing it drops the cache.
    void setWindowScale(double s);
    double bucketFor(double scale) const { return windowScale_ * bucket(scale / windowScale_); }
    // A still container as one picture: null until it has looked the same (`fingerprint`)
    // at the same scale on two frames running, the later one at a later moment (see
    // endFrame); `make` paints it when it is first needed.
    const Raster* group(const void* key, uint64_t fingerprint, double scale,
                        const std::function<Raster(double)>& make);
    // Before painting a frame that comes at the same moment as the one before (painted for
    // an input alone, with no tick between): a look that holds over it has not yet shown it
    // is still. A picture made then of a group that moves every tick would be thrown away
    // at the next; the same goes for a drawing's steady scale.
    void sameMoment();
    // Ends a frame; forgets rasters not used during the last `frames` of them (freed
    // drawings, old texts).
    void endFrame(uint64_t frames = 240);
    // Pictures of still containers painted so far (the benchmarks watch that they are few).
    uint64_t groupPicturesMade() const { return groupsMade_; }

private:
    struct DKey {
        const Drawing* d;
        double s;
        bool operator==(const DKey& o) const { return d == o.d && s == o.s; }
    };
    struct DHash {
        size_t operator()(const DKey& k) const {
            return std::hash<const void*>()(k.d) ^ (std::hash<double>()(k.s) << 1);
        }
    };
    // What is checked besides the address: a freed drawing's address can come back.
    struct DEntry {
        std::string name;
        size_t items = 0;
        Rect bounds;
        uint64_t used = 0;
        bool made = false;
        bool cut = false;  // only `part` was rasterised
        Rect part;
        Raster raster;
    };
    struct TEntry {
        uint64_t version;
        double s;
        std::string text;
        TextStyle style;
        uint64_t used = 0;
        Raster raster;
    };
    struct Steady {
        uint64_t since = 0;  // the moment this scale was first asked for
        uint64_t used = 0;
    };
    std::unordered_map<DKey, DEntry, DHash> drawings_;
    std::unordered_map<DKey, Steady, DHash> steady_;
    struct GPast {
        uint64_t fingerprint;
        double s;
        Raster raster;
    };
    struct GEntry {
        uint64_t fingerprint = 0;
        double s = 0;
        uint64_t since = 0;  // the moment it took this look
        uint64_t used = 0;
        Raster raster;
        // Pictures of looks it had before, newest last: a looping clip comes back to them.
        std::vector<GPast> past;
    };
    std::unordered_map<const void*, GEntry> groups_;
    const Raster& exact(const Drawing& d, double scale, const Rect* visible);
    std::unordered_map<const void*, TEntry> texts_;
    uint64_t frame_ = 0;
    uint64_t moment_ = 0;  // advances with frames, except where a frame keeps the moment
    bool momentHeld_ = false;
    uint64_t groupsMade_ = 0;
    double windowScale_ = 1;
};

class ComposingPainter : public Painter {
public:
    // `viewport`: the part of the target that shows (target units); what lies outside it
    // need not be rasterised. Empty: all of it may show.
    ComposingPainter(RasterCache& cache, Compositor& out, Rect viewport = {})
        : cache_(cache), out_(out), viewport_(viewport) {}
    void drawDrawing(const Drawing& d, const Matrix& world, double alpha) override;
    void drawText(const std::string& text, const TextStyle& style, const Matrix& world,
                  double alpha, const void* key, uint64_t version) override;
    void drawImage(const Image& img, const Matrix& world, double alpha) override;
    bool drawGroup(const DisplayObject& root, const Matrix& world, double alpha) override;

private:
    void compose(const Raster& r, const Matrix& world, double alpha);
    RasterCache& cache_;
    Compositor& out_;
    Rect viewport_;
};

}  // namespace engine
