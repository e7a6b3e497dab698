#include "engine/art/art_loader.h"

#include <algorithm>
#include <functional>

#include "engine/art/art_drawing.h"

namespace engine {

using artjson::inQuotes;

namespace {

const std::map<std::string, Ease> kEases = {{"linear", Ease::Linear}, {"out", Ease::EaseOut},
                                            {"in", Ease::EaseIn},     {"inout", Ease::EaseInOut},
                                            {"hold", Ease::Hold}};

constexpr size_t kMaxNesting = 32;

std::string range(int from, int to) { return std::to_string(from) + ".." + std::to_string(to); }

int labelFrame(const ClipDef& d, const std::string& label) {
    for (auto& [f, l] : d.labels)
        if (l == label) return f;
    return 0;
}

}  // namespace

void ArtLoader::build() {
    for (auto& d : docs_) {
        Where w{d.file};
        if (!d.root.is_object()) w.fail("an art file is one JSON object");
        artjson::onlyKeys(d.root, {"palette", "symbols", "rigs"}, w);
        for (const char* k : {"palette", "symbols", "rigs"})
            if (d.root.contains(k)) artjson::objectAt(d.root, k, w);
    }
    readPalettes();
    collect("symbols", symbolSources_, [&](const std::string& n) { return lib_.has(n); });
    collect("rigs", rigSources_, [&](const std::string& n) { return lib_.rigs_.count(n) > 0; });
    // Everything is checked, used or not.
    for (auto& [name, src] : rigSources_) rig(name, Where{src.doc->file});
    for (auto& [name, src] : symbolSources_) symbol(name, Where{src.doc->file});

    for (auto& [n, src] : symbolSources_) symbolFile_[n] = src.doc->file;
    for (auto& [n, src] : rigSources_) rigFile_[n] = src.doc->file;
    symbolSources_.clear();
    rigSources_.clear();
    docs_.clear();
}

void ArtLoader::commit(ArtLibrary& into) {
    for (auto& [n, file] : symbolFile_)
        if (into.has(n)) Where{file + ": symbol " + n}.fail("already defined in a file loaded before");
    for (auto& [n, file] : rigFile_)
        if (into.rigs_.count(n)) Where{file + ": rig " + n}.fail("already defined in a file loaded before");
    for (auto& [n, file] : paletteFrom_) {
        auto old = into.palette_.find(n);
        const Color& c = palette_.at(n);
        if (old != into.palette_.end() &&
            (old->second.r != c.r || old->second.g != c.g || old->second.b != c.b || old->second.a != c.a))
            (Where{file} / "palette").fail(inQuotes(n) + " is already a different colour in a file loaded before");
    }
    for (auto& [n, c] : palette_) into.palette_[n] = c;
    for (auto& [n, s] : symbols_) into.symbols_[n] = s;
    for (auto& [n, r] : rigs_) into.rigs_[n] = r;
    for (auto& [n, c] : copies_) into.pivotCopies_.emplace(n, c);
}

void ArtLoader::readPalettes() {
    palette_ = lib_.palette_;
    auto& from = paletteFrom_;  // colour name -> file that named it
    for (auto& d : docs_) {
        if (!d.root.contains("palette")) continue;
        Where w = Where{d.file} / "palette";
        for (auto& [name, v] : d.root["palette"].items()) {
            const std::string& hex = artjson::string(v, name, w);
            auto c = artjson::hexColor(hex);
            if (!c) w.fail(inQuotes(name) + ": bad colour " + inQuotes(hex) + " (use #RRGGBB or #RRGGBBAA)");
            auto old = palette_.find(name);
            if (old != palette_.end() &&
                (old->second.r != c->r || old->second.g != c->g || old->second.b != c->b ||
                 old->second.a != c->a))
                w.fail(inQuotes(name) + " is already a different colour" +
                       (from.count(name) ? " in " + from[name] : std::string(" in a file loaded before")));
            palette_[name] = *c;
            from.emplace(name, d.file);
        }
    }
}

void ArtLoader::collect(const char* section, std::map<std::string, Source>& into,
                        const std::function<bool(const std::string&)>& known) {
    std::string kind = std::string(section) == "rigs" ? "rig " : "symbol ";
    for (auto& d : docs_) {
        if (!d.root.contains(section)) continue;
        for (auto& [name, v] : d.root[section].items()) {
            Where w{d.file + ": " + kind + name};
            if (name.empty()) Where{d.file}.fail(kind + "with an empty name");
            auto old = into.find(name);
            if (old != into.end()) w.fail("already defined in " + old->second.doc->file);
            if (known(name)) w.fail("already defined in a file loaded before");
            if (!v.is_object()) w.fail("must be an object");
            into[name] = {&d, &v};
        }
    }
}

void ArtLoader::enter(const std::string& what, const Where& w) {
    if (auto it = std::find(chain_.begin(), chain_.end(), what); it != chain_.end()) {
        std::string loop;
        for (; it != chain_.end(); ++it) loop += *it + " -> ";
        w.fail("recursive reference: " + loop + what);
    }
    // Instances are built by walking down the nesting, so a limit keeps every walk short.
    if (chain_.size() >= kMaxNesting)
        w.fail("symbols nest more than " + std::to_string(kMaxNesting) + " deep: " + chain_.front() + " -> " +
               chain_[1] + " -> ... -> " + chain_.back() + " -> " + what);
    chain_.push_back(what);
}

std::shared_ptr<const ClipDef> ArtLoader::symbol(const std::string& name, const Where& w) {
    if (auto it = symbols_.find(name); it != symbols_.end()) return it->second;
    if (auto it = symbolSources_.find(name); it != symbolSources_.end()) {
        enter(name, w);
        auto def = buildSymbol(name, it->second);
        chain_.pop_back();
        symbols_[name] = def;
        return def;
    }
    if (auto s = lib_.symbol(name)) return s;
    w.fail("unknown symbol " + inQuotes(name));
}

std::shared_ptr<const ArtLibrary::Rig> ArtLoader::rig(const std::string& name, const Where& w) {
    if (auto it = rigs_.find(name); it != rigs_.end()) return it->second;
    if (auto it = rigSources_.find(name); it != rigSources_.end()) {
        enter("rig " + name, w);
        auto r = buildRig(name, it->second);
        chain_.pop_back();
        rigs_[name] = r;
        return r;
    }
    if (auto it = lib_.rigs_.find(name); it != lib_.rigs_.end()) return it->second;
    w.fail("unknown rig " + inQuotes(name));
}

std::shared_ptr<ClipDef> ArtLoader::buildSymbol(const std::string& name, const Source& src) {
    const Json& j = *src.json;
    Where w{src.doc->file + ": symbol " + name};
    artjson::onlyKeys(j, {"frames", "labels", "stops", "mouseChildren", "button", "children",
                          "rig", "poses"}, w);
    auto def = std::make_shared<ClipDef>();
    def->name = name;
    def->file = src.doc->file;
    if (j.contains("frames")) {
        def->totalFrames = artjson::wholeNumber(j["frames"], "frames", w);
        if (def->totalFrames < 1) w.fail("\"frames\" must be 1 or more");
    }
    int frames = def->totalFrames;
    auto inRange = [&](int f) { return f >= 1 && f <= frames; };
    if (j.contains("labels")) {
        const Json& labels = artjson::objectAt(j, "labels", w);
        for (auto& [label, v] : labels.items()) {
            int f = artjson::wholeNumber(v, "labels", w);
            if (label.empty()) w.fail("a label with an empty name");
            if (!inRange(f))
                w.fail("label " + inQuotes(label) + " is on frame " + std::to_string(f) +
                       ", outside frames " + range(1, frames));
            if (def->labels.count(f))
                w.fail("frame " + std::to_string(f) + " has two labels, " +
                       inQuotes(def->labels[f]) + " and " + inQuotes(label));
            def->labels[f] = label;
        }
    }
    if (j.contains("stops")) {
        if (!j["stops"].is_array()) w.fail("\"stops\" must be a list of frame numbers");
        for (auto& v : j["stops"]) {
            int f = artjson::wholeNumber(v, "stops", w);
            if (!inRange(f))
                w.fail("stop on frame " + std::to_string(f) + ", outside frames " + range(1, frames));
            def->stopFrames.insert(f);
        }
    }
    if (j.contains("mouseChildren"))
        def->mouseChildren = artjson::boolean(j["mouseChildren"], "mouseChildren", w);
    if (j.contains("button")) def->buttonMode = artjson::boolean(j["button"], "button", w);

    if (j.contains("poses") && !j.contains("rig")) w.fail("\"poses\" without a \"rig\"");
    if (j.contains("rig")) {
        const std::string& rigName = artjson::string(j["rig"], "rig", w);
        auto r = rig(rigName, w);
        const Json none = Json::object();
        const Json& poses = j.contains("poses") ? artjson::objectAt(j, "poses", w) : none;
        for (auto& [part, list] : poses.items()) {
            const std::string& name = part;  // clang 14 cannot capture a structured binding
            bool found = std::any_of(r->parts.begin(), r->parts.end(),
                                     [&](auto& p) { return p.child.name == name; });
            if (!found) w.fail("poses: rig " + inQuotes(rigName) + " has no part " + inQuotes(part));
            if (!list.is_array()) w.fail("poses: " + inQuotes(part) + " must be a list of keys");
        }
        for (auto& p : r->parts) {
            ChildDef c = p.child;
            c.from = 1;
            c.to = frames;
            Where wp = w / ("part " + inQuotes(c.name));
            if (poses.contains(c.name)) {
                c.keys = keys(poses[c.name], p.base, c, wp);
            } else {
                ChildKey k = p.base;
                k.frame = 1;
                c.keys = {k};
            }
            for (auto& k : c.keys) {
                k.x += p.pivot.x;
                k.y += p.pivot.y;
            }
            def->children.push_back(std::move(c));
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) w.fail("\"children\" must be a list");
        const Json& list = j["children"];
        for (size_t i = 0; i < list.size(); ++i) {
            Where wc = w / ("child " + std::to_string(i + 1));
            std::string dname = src.doc->file + ":" + name + ":" + std::to_string(i + 1);
            Piece pc = piece(list[i], dname, frames, false, wc);
            def->children.push_back(std::move(pc.child));
        }
    }
    return def;
}

std::shared_ptr<ArtLibrary::Rig> ArtLoader::buildRig(const std::string& name, const Source& src) {
    const Json& j = *src.json;
    Where w{src.doc->file + ": rig " + name};
    artjson::onlyKeys(j, {"parts"}, w);
    if (!j.contains("parts") || !j["parts"].is_array() || j["parts"].empty())
        w.fail("\"parts\" must be a list of parts");
    auto r = std::make_shared<ArtLibrary::Rig>();
    std::set<std::string> names;
    for (size_t i = 0; i < j["parts"].size(); ++i) {
        Where wp = w / ("part #" + std::to_string(i + 1));
        std::string dname = src.doc->file + ":" + name + ":" + std::to_string(i + 1);
        Piece pc = piece(j["parts"][i], dname, 1, true, wp);
        if (pc.child.name.empty()) wp.fail("a rig part needs a \"name\"");
        if (!names.insert(pc.child.name).second) wp.fail("two parts named " + inQuotes(pc.child.name));
        // The base key stays unmoved: poses are written in the same terms as the part.
        pc.child.keys.clear();
        r->parts.push_back({std::move(pc.child), pc.base, pc.pivot});
    }
    return r;
}

ArtLoader::Piece ArtLoader::piece(const Json& j, const std::string& drawingName, int frames,
                                  bool rigPart, const Where& w) {
    if (!j.is_object()) w.fail("must be an object, not " + artjson::brief(j));
    if (rigPart)
        artjson::onlyKeys(j, {"name", "draw", "symbol", "text", "style", "x", "y", "sx", "sy", "r",
                              "a", "visible", "frame", "pivot", "mouseEnabled", "mouseChildren",
                              "button"}, w);
    else
        artjson::onlyKeys(j, {"name", "draw", "symbol", "text", "style", "from", "to", "x", "y",
                              "sx", "sy", "r", "a", "visible", "frame", "keys", "pivot",
                              "mouseEnabled", "mouseChildren", "button"}, w);
    int kinds = int(j.contains("draw")) + int(j.contains("symbol")) + int(j.contains("text"));
    if (kinds != 1) w.fail("needs exactly one of \"draw\", \"symbol\", \"text\"");

    Piece pc;
    ChildDef& c = pc.child;
    if (j.contains("name")) c.name = artjson::string(j["name"], "name", w);
    if (j.contains("style") && !j.contains("text")) w.fail("\"style\" is for text children");
    if (j.contains("draw")) {
        c.kind = ChildDef::Kind::Drawing;
        c.drawing = artjson::drawing(j["draw"], c.name.empty() ? drawingName : drawingName + ":" + c.name,
                                     palette_, w);
    } else if (j.contains("symbol")) {
        c.kind = ChildDef::Kind::Symbol;
        c.symbol = symbol(artjson::string(j["symbol"], "symbol", w), w);
    } else {
        c.kind = ChildDef::Kind::Text;
        c.text = artjson::string(j["text"], "text", w);
        if (j.contains("style")) {
            const Json& st = artjson::objectAt(j, "style", w);
            Where ws = w / "style";
            artjson::onlyKeys(st, {"size", "color", "align", "width", "height", "bold", "font"}, ws);
            artjson::textStyleFields(st, c.textStyle, palette_, ws);
        }
    }
    if (j.contains("mouseEnabled"))
        c.mouseEnabled = artjson::boolean(j["mouseEnabled"], "mouseEnabled", w);
    if (j.contains("mouseChildren"))
        c.mouseChildren = artjson::boolean(j["mouseChildren"], "mouseChildren", w);
    if (j.contains("button")) c.buttonMode = artjson::boolean(j["button"], "button", w);

    c.from = 1;
    c.to = frames;
    if (j.contains("from")) c.from = artjson::wholeNumber(j["from"], "from", w);
    if (j.contains("to")) c.to = artjson::wholeNumber(j["to"], "to", w);
    if (c.from < 1 || c.to > frames || c.from > c.to)
        w.fail("bad frame range " + range(c.from, c.to) + " (the symbol has frames " +
               range(1, frames) + ")");

    transformFields(j, pc.base, c, w);
    if (j.contains("pivot")) {
        auto p = artjson::numbers(j["pivot"], "pivot", 2, w);
        pc.pivot = {p[0], p[1]};
    }
    moveContent(c, pc.pivot, w);

    if (j.contains("keys")) {
        c.keys = keys(j["keys"], pc.base, c, w);
    } else {
        ChildKey k = pc.base;
        k.frame = c.from;
        c.keys = {k};
    }
    for (auto& k : c.keys) {
        k.x += pc.pivot.x;
        k.y += pc.pivot.y;
    }
    return pc;
}

void ArtLoader::transformFields(const Json& j, ChildKey& k, const ChildDef& c, const Where& w) {
    using artjson::number;
    if (j.contains("x")) k.x = number(j["x"], "x", w);
    if (j.contains("y")) k.y = number(j["y"], "y", w);
    if (j.contains("sx")) k.scaleX = number(j["sx"], "sx", w);
    if (j.contains("sy")) k.scaleY = number(j["sy"], "sy", w);
    if (j.contains("r")) k.rotation = number(j["r"], "r", w);
    if (j.contains("a")) {
        k.alpha = number(j["a"], "a", w);
        if (k.alpha < 0 || k.alpha > 1) w.fail("\"a\" must lie in 0..1, not " + artjson::brief(j["a"]));
    }
    if (j.contains("visible")) k.visible = artjson::boolean(j["visible"], "visible", w);
    if (j.contains("ease")) {
        const std::string& e = artjson::string(j["ease"], "ease", w);
        auto it = kEases.find(e);
        if (it == kEases.end()) w.fail("\"ease\" must be linear, out, in, inout or hold, not " + inQuotes(e));
        k.ease = it->second;
    }
    if (j.contains("frame")) {
        if (c.kind != ChildDef::Kind::Symbol) w.fail("\"frame\" is for symbol children");
        const ClipDef& s = *c.symbol;
        const Json& v = j["frame"];
        if (v.is_string()) {
            k.childFrame = labelFrame(s, v.get<std::string>());
            if (!k.childFrame) w.fail("symbol " + inQuotes(s.name) + " has no label " + artjson::brief(v));
        } else {
            k.childFrame = artjson::wholeNumber(v, "frame", w);
            if (k.childFrame < 1 || k.childFrame > s.totalFrames)
                w.fail("\"frame\" " + artjson::brief(v) + " is outside " + inQuotes(s.name) + "'s frames " +
                       range(1, s.totalFrames));
        }
    }
}

std::vector<ChildKey> ArtLoader::keys(const Json& list, const ChildKey& base, const ChildDef& c,
                                      const Where& w) {
    if (!list.is_array() || list.empty()) w.fail("\"keys\" must be a list of keys");
    std::vector<ChildKey> out;
    ChildKey prev = base;
    for (size_t i = 0; i < list.size(); ++i) {
        Where wk = w / ("key " + std::to_string(i + 1));
        const Json& kj = list[i];
        if (!kj.is_object()) wk.fail("must be an object, not " + artjson::brief(kj));
        artjson::onlyKeys(kj, {"f", "x", "y", "sx", "sy", "r", "a", "visible", "frame", "ease"}, wk);
        if (!kj.contains("f")) wk.fail("needs \"f\", its frame");
        ChildKey k = prev;
        k.frame = artjson::wholeNumber(kj["f"], "f", wk);
        if (k.frame < c.from || k.frame > c.to)
            wk.fail("frame " + std::to_string(k.frame) + " is outside the child's frames " +
                    range(c.from, c.to));
        if (!out.empty() && k.frame <= out.back().frame)
            wk.fail("frame " + std::to_string(k.frame) + " does not come after frame " +
                    std::to_string(out.back().frame));
        transformFields(kj, k, c, wk);
        out.push_back(k);
        prev = k;
    }
    return out;
}

void ArtLoader::moveContent(ChildDef& c, Point p, const Where& w) {
    if (p.x == 0 && p.y == 0) return;
    switch (c.kind) {
        case ChildDef::Kind::Drawing:
            c.drawing = artjson::shifted(*c.drawing, -p.x, -p.y);
            break;
        case ChildDef::Kind::Text:
            w.fail("a text child cannot have a \"pivot\"");
        case ChildDef::Kind::Symbol: {
            // A copy of the symbol with its children moved, so instance paths stay as drawn.
            auto key = std::make_tuple(c.symbol.get(), p.x, p.y);
            auto& copy = copyOf_[key];
            if (!copy) {
                copy = std::make_shared<ClipDef>(*c.symbol);
                for (auto& ch : copy->children)
                    for (auto& k : ch.keys) {
                        k.x -= p.x;
                        k.y -= p.y;
                    }
                copies_.emplace(copy->name, copy);
            }
            c.symbol = copy;
            break;
        }
    }
}

}  // namespace engine
