#include "host/install_layout.h"

#include <filesystem>

#include "engine/platform/module_loader.h"

#ifndef MOSSBURY_INSTALL_MODULE_DIR
#define MOSSBURY_INSTALL_MODULE_DIR "../lib/mossbury"
#endif
#ifndef MOSSBURY_INSTALL_DATA_DIR
#define MOSSBURY_INSTALL_DATA_DIR "../share/mossbury"
#endif

namespace {

std::string besideExecutable(const char* relative) {
    return (std::filesystem::path(engine::executableDir()) / relative).lexically_normal().string();
}

}  // namespace

std::string installedModuleDir() { return besideExecutable(MOSSBURY_INSTALL_MODULE_DIR); }
std::string installedDataDir() { return besideExecutable(MOSSBURY_INSTALL_DATA_DIR); }
