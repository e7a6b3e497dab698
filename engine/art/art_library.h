#pragma once
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip.h"
#include "engine/display/clip_def.h"

namespace engine {

// Thrown by the loader: says the file, the symbol and what is wrong.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Art files read and parsed, or built, not yet in a library (see ArtLibrary::parseFiles and
// ArtLibrary::build).
class ArtBatch {
public:
    ArtBatch();
    ~ArtBatch();
    ArtBatch(ArtBatch&&) noexcept;
    ArtBatch& operator=(ArtBatch&&) noexcept;

private:
    friend class ArtLibrary;
    struct Docs;
    std::unique_ptr<Docs> docs_;
};

// All symbols of the loaded art files, by name. Files are checked whole when loaded.
class ArtLibrary {
public:
    // Loads one art file (JSON); symbols may refer to symbols of files loaded before or in
    // the same file. Throws ArtError.
    void loadFile(const std::string& path);
    // Loads every *.json file of a folder, in name order, resolving references across them.
    void loadFolder(const std::string& dir);
    void loadText(const std::string& json, const std::string& fileName);  // tests
    // The same in two steps. The *.json files of a folder, in name order.
    static std::vector<std::string> folderFiles(const std::string& dir);
    // Reads and parses files; touches no library, so it may run on another thread.
    static ArtBatch parseFiles(const std::vector<std::string>& paths);
    // Checks parsed files whole and builds their symbols against the art loaded so far,
    // without adding them: only reads the library, so it may run on another thread while
    // nothing changes the library. Throws ArtError.
    ArtBatch build(ArtBatch&& batch) const;
    // Adds parsed or built files, resolving references across them and to the art already
    // loaded (built ones: the art loaded when they were built; what was added since is
    // checked against them). The library is unchanged if they fail.
    void add(ArtBatch&& batch);

    bool has(const std::string& symbol) const;
    std::shared_ptr<const ClipDef> symbol(const std::string& name) const;  // null if absent
    std::vector<std::string> symbolNames() const;
    // A new instance of a symbol (an empty clip if the symbol is missing, reported loudly).
    std::unique_ptr<Clip> make(const std::string& symbol) const;

    // Binds game code to a symbol's frame, by number or by label plus offset, for every
    // instance. Returns an error text if the symbol, frame or label does not exist.
    std::string bindScript(const std::string& symbol, int frame, FrameScript fn);
    std::string bindScript(const std::string& symbol, const std::string& label, int offset,
                           FrameScript fn);

    void clear();

private:
    friend class ArtLoader;
    struct Rig;  // a rig's parts, ready to copy into the symbols that use it
    std::map<std::string, std::shared_ptr<ClipDef>> symbols_;
    std::map<std::string, std::shared_ptr<const Rig>> rigs_;
    std::map<std::string, Color> palette_;
    // Copies of a symbol moved under a pivot: bound scripts apply to them as well.
    std::multimap<std::string, std::shared_ptr<ClipDef>> pivotCopies_;
};

// The process's art library.
ArtLibrary& art();

}  // namespace engine
