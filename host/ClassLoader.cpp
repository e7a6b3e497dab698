#include "host/ClassLoader.h"

#include <filesystem>

#include "engine/platform/module_loader.h"
#include "host/GameModule.h"

namespace {

// A loaded module stays mapped for the life of the process: objects, frame scripts and
// listeners made by its code may outlive whoever loaded it.
void keepLoaded(std::unique_ptr<engine::Module> m) {
    static auto* modules = new std::vector<engine::Module*>;
    modules->push_back(m.release());
}

}  // namespace

void ClassLoader::addEventListener(const std::string& type, Handler fn) {
    handlers_.emplace_back(type, std::move(fn));
}

void ClassLoader::signal(const std::string& type) {
    auto handlers = handlers_;  // a handler may add or drop listeners
    for (auto& [t, fn] : handlers)
        if (t == type) fn();
}

void ClassLoader::load(const std::string& path) {
    fileName_ = std::filesystem::path(path).filename().string();
    registry_ = nullptr;
    detail_.clear();
    auto module = engine::Module::open(path, detail_);
    if (!module) return signal(LOAD_ERROR);
    if (auto entry = reinterpret_cast<MossburyModuleEntry>(module->symbol("mossbury_module")))
        registry_ = entry();
    keepLoaded(std::move(module));
    signal(CLASS_LOADED);
}

std::unique_ptr<engine::DisplayObject> ClassLoader::getClass(const std::string& className,
                                                             std::string& error) {
    auto made = registry_ ? registry_->create(className) : nullptr;
    if (!made) error = className + " definition not found in " + fileName_;
    return made;
}
