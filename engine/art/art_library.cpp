#include "engine/art/art_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/art/art_json.h"
#include "engine/art/art_loader.h"

namespace engine {

void ArtLibrary::loadFile(const std::string& path) {
    std::string text = artjson::readFile(path);
    loadText(text, path);
}

void ArtLibrary::loadText(const std::string& json, const std::string& fileName) {
    std::vector<ArtLoader::Doc> docs;
    docs.push_back({fileName, artjson::parse(json, fileName)});
    ArtLoader loader(*this, std::move(docs));
    loader.build();
    loader.commit(*this);
}

struct ArtBatch::Docs {
    std::vector<ArtLoader::Doc> docs;
    std::unique_ptr<ArtLoader> built;  // instead of the docs, once built
};
ArtBatch::ArtBatch() : docs_(std::make_unique<Docs>()) {}
ArtBatch::~ArtBatch() = default;
ArtBatch::ArtBatch(ArtBatch&&) noexcept = default;
ArtBatch& ArtBatch::operator=(ArtBatch&&) noexcept = default;

ArtBatch ArtLibrary::parseFiles(const std::vector<std::string>& paths) {
    ArtBatch b;
    for (auto& f : paths) b.docs_->docs.push_back({f, artjson::parse(artjson::readFile(f), f)});
    return b;
}

ArtBatch ArtLibrary::build(ArtBatch&& batch) const {
    ArtBatch out;
    if (!batch.docs_ || batch.docs_->docs.empty()) return out;
    out.docs_->built = std::make_unique<ArtLoader>(*this, std::move(batch.docs_->docs));
    out.docs_->built->build();
    return out;
}

void ArtLibrary::add(ArtBatch&& batch) {
    if (!batch.docs_) return;
    if (batch.docs_->built) return batch.docs_->built->commit(*this);
    if (batch.docs_->docs.empty()) return;
    ArtLoader loader(*this, std::move(batch.docs_->docs));
    loader.build();
    loader.commit(*this);
}

void ArtLibrary::loadFolder(const std::string& dir) { add(parseFiles(folderFiles(dir))); }

std::vector<std::string> ArtLibrary::folderFiles(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw ArtError(dir + ": not a folder");
    std::vector<std::string> files;
    for (auto& e : fs::directory_iterator(dir, ec))
        // Anything named *.json is read, so a FIFO or a folder of that name is refused by name.
        if (e.path().extension() == ".json") files.push_back(e.path().string());
    if (ec) throw ArtError(dir + ": " + ec.message());
    std::sort(files.begin(), files.end());
    return files;
}

bool ArtLibrary::has(const std::string& s) const { return symbols_.count(s) > 0; }

std::shared_ptr<const ClipDef> ArtLibrary::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
}

std::vector<std::string> ArtLibrary::symbolNames() const {
    std::vector<std::string> out;
    for (auto& [n, _] : symbols_) out.push_back(n);
    return out;
}

std::unique_ptr<Clip> ArtLibrary::make(const std::string& name) const {
    auto def = symbol(name);
    if (!def) {
        reportArtGap("no symbol \"" + name + "\" in the art");
        return std::make_unique<Clip>();
    }
    return std::make_unique<Clip>(def);
}

std::string ArtLibrary::bindScript(const std::string& name, int frame, FrameScript fn) {
    auto it = symbols_.find(name);
    if (it == symbols_.end()) return "bindScript: no symbol \"" + name + "\"";
    ClipDef& def = *it->second;
    if (frame < 1 || frame > def.totalFrames)
        return "bindScript: symbol \"" + name + "\" has no frame " + std::to_string(frame) +
               " (it has 1.." + std::to_string(def.totalFrames) + ")";
    def.scripts[frame].push_back(fn);
    auto [b, e] = pivotCopies_.equal_range(name);
    for (auto c = b; c != e; ++c) c->second->scripts[frame].push_back(fn);
    return {};
}

std::string ArtLibrary::bindScript(const std::string& name, const std::string& label, int offset,
                                   FrameScript fn) {
    auto it = symbols_.find(name);
    if (it == symbols_.end()) return "bindScript: no symbol \"" + name + "\"";
    int frame = 0;
    for (auto& [f, l] : it->second->labels)
        if (l == label) frame = f;
    if (!frame) return "bindScript: symbol \"" + name + "\" has no label \"" + label + "\"";
    return bindScript(name, frame + offset, std::move(fn));
}

void ArtLibrary::clear() {
    symbols_.clear();
    rigs_.clear();
    palette_.clear();
    pivotCopies_.clear();
}

ArtLibrary& art() {
    static ArtLibrary lib;
    return lib;
}

}  // namespace engine
