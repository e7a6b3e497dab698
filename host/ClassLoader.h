#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.h"

class GameModuleRegistry;

// Loads the game module by file name with the platform's loader, and finds its classes by
// name through the registry the module exports. Signals CLASS_LOADED or LOAD_ERROR.
class ClassLoader {
public:
    static constexpr const char* CLASS_LOADED = "classLoaded";
    static constexpr const char* LOAD_ERROR = "loadError";
    using Handler = std::function<void()>;

    void addEventListener(const std::string& type, Handler fn);
    void load(const std::string& path);
    // A new instance of the module's class of that name; null with `error` set if the
    // module has none ("Mossbury definition not found in libMossbury.so").
    std::unique_ptr<engine::DisplayObject> getClass(const std::string& className, std::string& error);

    GameModuleRegistry* registry() const { return registry_; }
    const std::string& fileName() const { return fileName_; }
    // Why the platform's loader failed (not shown to the player).
    const std::string& detail() const { return detail_; }

private:
    void signal(const std::string& type);

    std::string fileName_;
    std::string detail_;
    GameModuleRegistry* registry_ = nullptr;
    std::vector<std::pair<std::string, Handler>> handlers_;
};
