#include "host/asset_root.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/module_loader.h"

std::string assetRoot() {
    if (const char* env = std::getenv("MOSSBURY_ASSETS"); env && *env) return env;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path installed = fs::path(engine::executableDir()) / ".." / "share" / "mossbury";
    if (fs::is_directory(installed / "art", ec)) return fs::weakly_canonical(installed, ec).string();
    return MOSSBURY_SOURCE_DIR;
}
