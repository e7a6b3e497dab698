#pragma once
// Turns parsed art files into symbols: checks them whole, resolves references between them
// in any order, expands rigs and pivots, and only then adds everything to the library.
// Building only reads the library, so it may run on another thread while nobody changes it.
#include <map>
#include <set>
#include <vector>

#include "engine/art/art_color.h"
#include "engine/art/art_library.h"

namespace engine {

struct ArtLibrary::Rig {
    struct Part {
        ChildDef child;  // content already moved under the pivot; keys not yet
        ChildKey base;   // the part's own transform, before poses
        Point pivot;
    };
    std::vector<Part> parts;
};

class ArtLoader {
public:
    struct Doc {
        std::string file;
        artjson::Json root;
    };
    ArtLoader(const ArtLibrary& lib, std::vector<Doc> docs) : lib_(lib), docs_(std::move(docs)) {}
    // Checks and builds against the library; the parsed files are let go. Throws ArtError.
    void build();
    // Adds what was built to `into` (the library it was built against, or that library with
    // other files added since, which are checked against it). Throws ArtError; `into` is
    // unchanged then.
    void commit(ArtLibrary& into);

private:
    using Json = artjson::Json;
    using Where = artjson::Where;
    struct Source {
        const Doc* doc;
        const Json* json;
    };
    struct Piece {
        ChildDef child;
        ChildKey base;
        Point pivot;
    };

    void readPalettes();
    void collect(const char* section, std::map<std::string, Source>& into,
                 const std::function<bool(const std::string&)>& known);
    std::shared_ptr<const ClipDef> symbol(const std::string& name, const Where& w);
    std::shared_ptr<const ArtLibrary::Rig> rig(const std::string& name, const Where& w);
    std::shared_ptr<ClipDef> buildSymbol(const std::string& name, const Source& src);
    std::shared_ptr<ArtLibrary::Rig> buildRig(const std::string& name, const Source& src);
    Piece piece(const Json& j, const std::string& drawingName, int frames, bool rigPart,
                const Where& w);
    void transformFields(const Json& j, ChildKey& k, const ChildDef& child, const Where& w);
    std::vector<ChildKey> keys(const Json& list, const ChildKey& base, const ChildDef& child,
                               const Where& w);
    void moveContent(ChildDef& c, Point pivot, const Where& w);
    void enter(const std::string& what, const Where& w);

    const ArtLibrary& lib_;
    std::vector<Doc> docs_;
    artjson::Palette palette_;
    std::map<std::string, std::string> paletteFrom_, symbolFile_, rigFile_;  // name -> file
    std::map<std::string, Source> symbolSources_, rigSources_;
    std::map<std::string, std::shared_ptr<ClipDef>> symbols_;
    std::map<std::string, std::shared_ptr<ArtLibrary::Rig>> rigs_;
    std::vector<std::string> chain_;  // what is being built, for recursive references
    std::multimap<std::string, std::shared_ptr<ClipDef>> copies_;
    std::map<std::tuple<const ClipDef*, double, double>, std::shared_ptr<ClipDef>> copyOf_;
};

}  // namespace engine
