/*
 * Loads modules through the platform's dynamic loader. Module::open screens the file, then hands
 * the dlopen handle to a Module, which closes it when destroyed.
 */
#include "engine/platform/module_loader.h"

#include "engine/platform/elf_check.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

namespace engine {

// A name without a slash is searched for by dlopen itself, so there is no known file to check
// first. The dlerror call before dlopen clears any older message, so that the one reported belongs
// to this load.
std::unique_ptr<Module> Module::open(const std::string& path, std::string& error) {
    // The platform loader faults on a damaged file instead of failing, so look first.
    if (path.find('/') != std::string::npos)
        if (std::string why = checkElfLibraryFile(path); !why.empty()) {
            error = path + ": cannot load module: " + why;
            return nullptr;
        }
    dlerror();
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* why = dlerror();
        error = path + ": cannot load module: " + (why ? why : "unknown error");
        return nullptr;
    }
    error.clear();
    return std::unique_ptr<Module>(new Module(h, path));
}

// Addresses obtained from symbol() must not be used after this, since dlclose may unmap the
// library.
Module::~Module() {
    if (handle_) dlclose(handle_);
}

void* Module::symbol(const std::string& name) const {
    return handle_ ? dlsym(handle_, name.c_str()) : nullptr;
}

std::string executableDir() {
    char buf[PATH_MAX];
    // readlink adds no terminator, so one byte is kept back for it.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return std::filesystem::current_path().string();
    buf[n] = 0;
    return std::filesystem::path(buf).parent_path().string();
}

}  // namespace engine
