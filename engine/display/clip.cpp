#include "engine/display/clip.h"

#include <cstdio>

#include "engine/display/shape.h"
#include "engine/display/text.h"

namespace engine {

namespace {

#ifdef ENGINE_DEBUG_REPORTS
bool gapsLoud = true;
#else
bool gapsLoud = false;
#endif
int gapCount = 0;
uint64_t tickNumber = 0;

// Two frames that point at each other's gotos would otherwise spin forever.
constexpr int kMaxChainedGotos = 1000;

const std::shared_ptr<const ClipDef>& emptyDef() {
    static const auto def = std::make_shared<const ClipDef>();
    return def;
}

bool inRange(const ChildDef& d, int frame) { return frame >= d.from && frame <= d.to; }

void applyKey(DisplayObject& o, const ChildKey& k) {
    o.x = k.x;
    o.y = k.y;
    o.scaleX = k.scaleX;
    o.scaleY = k.scaleY;
    o.rotation = k.rotation;
    o.alpha = k.alpha;
    o.visible = k.visible;
}

}  // namespace

void reportArtGap(const std::string& what) {
    ++gapCount;
    if (gapsLoud) std::fprintf(stderr, "art gap: %s\n", what.c_str());
}
int artGapCount() { return gapCount; }
void setArtGapReporting(bool loud) { gapsLoud = loud; }

uint64_t currentTickNumber() { return tickNumber; }
void startNextTickNumber() { ++tickNumber; }

Clip::Clip() : def_(emptyDef()), bornTick_(tickNumber) {}

Clip::Clip(std::shared_ptr<const ClipDef> def) : Clip(std::move(def), Deferred{}) {
    enterFrame(1, true);
}

Clip::Clip(std::shared_ptr<const ClipDef> def, Deferred) : bornTick_(tickNumber) { adopt(def); }

Clip::~Clip() = default;

void Clip::adopt(const std::shared_ptr<const ClipDef>& def) {
    def_ = def ? def : emptyDef();
    mouseChildren = def_->mouseChildren;
    buttonMode = def_->buttonMode;
    setPlaying(playing_);
}

void Clip::setPlaying(bool on) {
    playing_ = on;
    bool moves = on && totalFrames() > 1;
    if (moves == counted_) return;
    counted_ = moves;
    countAdvancing(moves ? 1 : -1);
}

void Clip::play() {
    setPlaying(true);
    if (pendingGoto_) pendingPlay_ = true;
}

void Clip::stop() {
    setPlaying(false);
    if (pendingGoto_) pendingPlay_ = false;
}

void Clip::gotoAndStop(int frame) { gotoFrame(frame, false); }
void Clip::gotoAndPlay(int frame) { gotoFrame(frame, true); }

void Clip::gotoAndStop(const std::string& label) {
    if (int f = def_->frameOfLabel(label)) gotoFrame(f, false);
    else reportArtGap(where() + ": no label \"" + label + "\"");
}

void Clip::gotoAndPlay(const std::string& label) {
    if (int f = def_->frameOfLabel(label)) gotoFrame(f, true);
    else reportArtGap(where() + ": no label \"" + label + "\"");
}

void Clip::nextFrame() {
    if (frame_ < totalFrames()) gotoFrame(frame_ + 1, false);
    else stop();
}

void Clip::prevFrame() {
    if (frame_ > 1) gotoFrame(frame_ - 1, false);
    else stop();
}

std::string Clip::currentLabel() const {
    auto it = def_->labels.upper_bound(frame_);
    if (it == def_->labels.begin()) return "";
    return std::prev(it)->second;
}

std::string Clip::currentFrameLabel() const {
    auto it = def_->labels.find(frame_);
    return it == def_->labels.end() ? "" : it->second;
}

bool Clip::hasLabel(const std::string& label) const { return def_->frameOfLabel(label) != 0; }

void Clip::addFrameScript(int frame, FrameScript fn) {
    if (frame < 1 || frame > totalFrames()) {
        reportArtGap(where() + ": script for missing frame " + std::to_string(frame));
        return;
    }
    ownScripts_[frame].push_back(std::move(fn));
}

void Clip::advance() {
    if (!playing_ || busy_ || totalFrames() <= 1) return;
    enterFrame(frame_ % totalFrames() + 1, false);
}

void Clip::gotoFrame(int frame, bool play) {
    if (frame < 1 || frame > totalFrames()) {
        reportArtGap(where() + ": no frame " + std::to_string(frame));
        return;
    }
    if (busy_) {
        pendingGoto_ = frame;
        pendingPlay_ = play;
        return;
    }
    setPlaying(play);
    if (frame != frame_) enterFrame(frame, false);
}

void Clip::enterFrame(int frame, bool fresh) {
    for (int chained = 0;; ++chained) {
        busy_ = true;
        int old = fresh ? 0 : frame_;
        frame_ = frame;
        syncTimelineChildren(old, frame);
        if (def_->stopFrames.count(frame)) setPlaying(false);
        if (!runScripts(frame)) return;
        busy_ = false;

        if (!pendingGoto_) return;
        frame = pendingGoto_;
        pendingGoto_ = 0;
        setPlaying(pendingPlay_);
        if (frame == frame_) return;
        if (chained == kMaxChainedGotos) {
            reportArtGap(where() + ": frame scripts keep going to each other");
            return;
        }
        fresh = false;
    }
}

void Clip::syncTimelineChildren(int oldFrame, int newFrame) {
    const auto& defs = def_->children;
    if (defs.empty()) return;
    // A plain step that starts, ends and moves nothing leaves the children as they are: a
    // timeline child is only ever here on a frame its range holds.
    if (oldFrame > 0 && newFrame == oldFrame % totalFrames() + 1 && !def_->stepChangesChildren(newFrame)) return;
    // Every playing clip comes here each tick: the slots live in one buffer shared with the
    // nested entries (a goto below may enter a child's frame), each in its own stretch.
    static std::vector<DisplayObject*> slotBuffer;
    const size_t base = slotBuffer.size();
    slotBuffer.resize(base + defs.size(), nullptr);
    struct Release {
        size_t base;
        ~Release() { slotBuffer.resize(base); }
    } release{base};
    auto bySlot = [base](size_t i) -> DisplayObject*& { return slotBuffer[base + i]; };
    for (auto& c : children_)
        if (c->timelineSlot >= 0 && c->timelineSlot < int(defs.size())) bySlot(size_t(c->timelineSlot)) = c.get();

    // Ending instances go first, so one that ends and starts again comes back fresh.
    for (size_t i = 0; i < defs.size(); ++i) {
        bool continues = oldFrame > 0 && inRange(defs[i], oldFrame) && inRange(defs[i], newFrame);
        if (bySlot(i) && !continues) {
            dropChild(bySlot(i));
            bySlot(i) = nullptr;
        }
    }

    std::vector<std::pair<WeakRef<Clip>, int>> freshClips;  // with the frame each one shows
    for (size_t i = 0; i < defs.size(); ++i) {
        const ChildDef& d = defs[i];
        if (!inRange(d, newFrame)) continue;
        bool continues = oldFrame > 0 && inRange(d, oldFrame);
        if (continues) {
            // A continuing instance taken off by code stays gone.
            if (DisplayObject* o = bySlot(i); o && d.animated()) {
                ChildKey k = d.keyAt(newFrame);
                applyKey(*o, k);
                if (k.childFrame > 0)
                    if (Clip* c = o->asClip()) c->gotoAndStop(k.childFrame);
            }
            continue;
        }
        std::unique_ptr<DisplayObject> obj;
        Clip* clip = nullptr;
        switch (d.kind) {
            case ChildDef::Kind::Symbol: {
                auto c = std::unique_ptr<Clip>(new Clip(d.symbol, Deferred{}));
                if (d.mouseChildren) c->mouseChildren = *d.mouseChildren;
                c->buttonMode = c->buttonMode || d.buttonMode;
                clip = c.get();
                obj = std::move(c);
                break;
            }
            case ChildDef::Kind::Drawing:
                obj = std::make_unique<Shape>(d.drawing);
                obj->buttonMode = d.buttonMode;
                break;
            case ChildDef::Kind::Text:
                obj = std::make_unique<Text>(d.text, d.textStyle);
                obj->buttonMode = d.buttonMode;
                break;
        }
        obj->name = d.name;
        obj->mouseEnabled = d.mouseEnabled;
        obj->timelineSlot = int(i);
        ChildKey k = d.keyAt(newFrame);
        applyKey(*obj, k);
        addChildAt(std::move(obj), timelineIndex(int(i)));
        if (clip) freshClips.push_back({WeakRef<Clip>(clip), k.childFrame});
    }

    // New instances enter their frame 1 once all their siblings exist.
    for (auto& [clip, shown] : freshClips) {
        if (clip) clip->enterFrame(1, true);
        if (clip && shown > 0) clip->gotoAndStop(shown);
    }
}

int Clip::timelineIndex(int slot) const {
    // Just above the timeline's lower slots, or else just below its higher ones: code-added
    // children keep their places above the timeline.
    int above = -1;
    for (int k = 0; k < numChildren(); ++k) {
        int s = children_[k]->timelineSlot;
        if (s >= 0 && s < slot) above = k + 1;
    }
    if (above >= 0) return above;
    for (int k = 0; k < numChildren(); ++k)
        if (children_[k]->timelineSlot > slot) return k;
    return 0;
}

bool Clip::runScripts(int frame) {
    if (!def_->scripts.count(frame) && !ownScripts_.count(frame)) return true;  // most frames
    auto alive = lifeToken();
    auto runAll = [&](const std::map<int, std::vector<FrameScript>>& scripts) {
        auto it = scripts.find(frame);
        if (it == scripts.end()) return true;
        auto list = it->second;  // a script may add scripts to this very frame
        for (auto& fn : list) {
            DeferFree guard;
            fn(*this);
            if (!*alive) return false;
        }
        return true;
    };
    return runAll(def_->scripts) && runAll(ownScripts_);
}

std::string Clip::where() const {
    std::string s = def_->file.empty() ? "" : def_->file + ": ";
    s += def_->name.empty() ? "clip" : "symbol " + def_->name;
    if (!name.empty()) s += " (instance " + name + ")";
    return s;
}

}  // namespace engine
