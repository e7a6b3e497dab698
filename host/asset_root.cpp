#include "host/asset_root.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/module_loader.h"
#include "host/install_layout.h"

namespace {

namespace fs = std::filesystem;

bool holdsAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "art" / "palette.json", ec) && fs::is_directory(dir / "assets" / "sounds", ec);
}

// A build runs from build/<preset>/bin inside the source tree: the nearest folder above the
// executable that holds the art is the tree.
fs::path sourceTreeAbove(fs::path dir) {
    for (int up = 0; up < 4 && dir.has_parent_path() && dir != dir.root_path(); ++up) {
        dir = dir.parent_path();
        if (holdsAssets(dir)) return dir;
    }
    return {};
}

}  // namespace

std::string assetRoot() {
    if (const char* env = std::getenv("MOSSBURY_ASSETS"); env && *env) return env;
    fs::path installed = installedDataDir();
    if (holdsAssets(installed)) return installed.string();
    fs::path tree = sourceTreeAbove(engine::executableDir());
    return tree.empty() ? installed.string() : tree.string();
}
