#include "engine/display/clip_def.h"

#include <algorithm>

namespace engine {

namespace {

double shape(Ease e, double t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::EaseOut: return -t * (t - 2);
        case Ease::EaseIn: return t * t;
        case Ease::EaseInOut: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::Hold: return 0;
    }
    return t;
}

}  // namespace

ChildKey ChildDef::keyAt(int frame) const {
    if (keys.empty()) return ChildKey{frame};
    // The last key at or before the frame; frames before the first key take the first.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](int f, const ChildKey& k) { return f < k.frame; });
    if (next == keys.begin()) return keys.front();
    const ChildKey& a = *(next - 1);
    if (next == keys.end() || a.ease == Ease::Hold || a.frame == frame) return a;
    const ChildKey& b = *next;
    double t = shape(a.ease, double(frame - a.frame) / double(b.frame - a.frame));
    auto mix = [t](double u, double v) { return u + (v - u) * t; };
    ChildKey k = a;  // visibility and the shown frame step at keys
    k.frame = frame;
    k.x = mix(a.x, b.x);
    k.y = mix(a.y, b.y);
    k.scaleX = mix(a.scaleX, b.scaleX);
    k.scaleY = mix(a.scaleY, b.scaleY);
    k.rotation = mix(a.rotation, b.rotation);
    k.alpha = mix(a.alpha, b.alpha);
    return k;
}

int ClipDef::frameOfLabel(const std::string& label) const {
    for (auto& [frame, name] : labels)
        if (name == label) return frame;
    return 0;
}

bool ClipDef::stepChangesChildren(int frame) const {
    std::call_once(steps_.once, [this] {
        const int total = std::max(totalFrames, 1);
        steps_.changes.assign(size_t(total) + 1, false);
        auto in = [](const ChildDef& d, int f) { return f >= d.from && f <= d.to; };
        for (int f = 1; f <= total; ++f) {
            const int before = f == 1 ? total : f - 1;
            for (const ChildDef& d : children)
                if (in(d, before) != in(d, f) || (in(d, f) && d.animated())) {
                    steps_.changes[size_t(f)] = true;
                    break;
                }
        }
    });
    return frame >= 1 && frame < int(steps_.changes.size()) && steps_.changes[size_t(frame)];
}

}  // namespace engine
