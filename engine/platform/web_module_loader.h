#pragma once
// The browser has no dynamic loading: modules are linked into the program and registered
// here under their file name, so Module::open finds them by name as on the desktop.
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Makes `fileName` (matched against the last part of the opened path) resolve to these symbols.
void registerLinkedModule(const std::string& fileName,
                          std::vector<std::pair<std::string, void*>> symbols);

}  // namespace engine
