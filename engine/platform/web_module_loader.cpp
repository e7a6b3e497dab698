/*
 * Implements Module for the browser over a table of symbols instead of a dynamic loader.
 * registerLinkedModule fills the table, and Module::open looks up the last part of the path in it,
 * so a module must be registered before it is opened. The handle is a pointer to the table's
 * entry, which the Module does not own.
 */
#include "engine/platform/web_module_loader.h"

#include <map>

#include "engine/platform/module_loader.h"

namespace engine {

namespace {

using Symbols = std::map<std::string, void*>;

// Built on first use, so registration works even from another file's static initialiser. A
// std::map never moves its entries, which keeps open modules' handles valid as more are added.
std::map<std::string, Symbols>& linked() {
    static std::map<std::string, Symbols> m;
    return m;
}

std::string lastPart(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void registerLinkedModule(const std::string& fileName,
                          std::vector<std::pair<std::string, void*>> symbols) {
    // Registering a file name again merges the symbols, and a repeated symbol takes the new
    // address.
    Symbols& s = linked()[fileName];
    for (auto& [name, address] : symbols) s[name] = address;
}

std::unique_ptr<Module> Module::open(const std::string& path, std::string& error) {
    auto it = linked().find(lastPart(path));
    if (it == linked().end()) {
        error = path + ": cannot load module: it is not linked into the browser build";
        return nullptr;
    }
    error.clear();
    return std::unique_ptr<Module>(new Module(&it->second, path));
}

Module::~Module() = default;  // linked modules stay for the life of the page

void* Module::symbol(const std::string& name) const {
    if (!handle_) return nullptr;
    const auto& s = *static_cast<const Symbols*>(handle_);
    auto it = s.find(name);
    return it == s.end() ? nullptr : it->second;
}

// The program's files are served from the root of its virtual file system.
std::string executableDir() { return "/"; }

}  // namespace engine
