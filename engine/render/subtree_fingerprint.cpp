#include "engine/render/subtree_fingerprint.h"

#include <cstring>
#include <functional>
#include <typeinfo>

#include "engine/display/bitmap.h"
#include "engine/display/clip.h"
#include "engine/display/shape.h"
#include "engine/display/text.h"

namespace engine {

namespace {

struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void mix(uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    void mix(double d) {
        uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        mix(v);
    }
    void mix(const void* p) { mix(uint64_t(reinterpret_cast<uintptr_t>(p))); }
};

bool walk(const DisplayObject& o, Hasher& h, SubtreeSummary& s, int& budget, bool isRoot) {
    if (--budget < 0) return false;
    if (!o.visible) {
        h.mix(uint64_t(0xD15AB1Eu));
        return true;
    }
    h.mix(&o);
    // The root's own place is the caller's business: the picture is of what is inside.
    if (!isRoot) {
        for (double v : {o.x, o.y, o.scaleX, o.scaleY, o.rotation, o.alpha}) h.mix(v);
    }
    const std::type_info& t = typeid(o);
    if (t == typeid(Shape)) {
        auto& sh = static_cast<const Shape&>(o);
        h.mix(sh.drawing.get());
        s.drawn += sh.drawing ? 1 : 0;
        return true;
    }
    if (t == typeid(Text)) {
        auto& tx = static_cast<const Text&>(o);
        const TextStyle& st = tx.style;
        h.mix(tx.version());
        h.mix(uint64_t(std::hash<std::string>()(tx.text())));
        h.mix(uint64_t(std::hash<std::string>()(st.font)));
        for (double v : {st.size, st.color.r, st.color.g, st.color.b, st.color.a, st.width, st.height})
            h.mix(v);
        h.mix(uint64_t(st.bold) * 7 + uint64_t(st.align));
        ++s.drawn;
        return true;
    }
    if (t == typeid(Bitmap)) {
        auto& b = static_cast<const Bitmap&>(o);
        h.mix(b.image.get());
        h.mix(b.image ? b.image->id : 0);
        ++s.drawn;
        return true;
    }
    if (t != typeid(Clip) && t != typeid(Container)) return false;
    auto* c = o.asContainer();
    h.mix(uint64_t(c->numChildren()));
    for (int i = 0; i < c->numChildren(); ++i)
        if (!walk(*c->childAt(i), h, s, budget, false)) return false;
    return true;
}

}  // namespace

std::optional<SubtreeSummary> summarise(const DisplayObject& root, int limit) {
    Hasher h;
    SubtreeSummary s;
    int budget = limit;
    if (!walk(root, h, s, budget, true)) return std::nullopt;
    s.fingerprint = h.h;
    return s;
}

}  // namespace engine
