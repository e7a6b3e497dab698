// The one name the host looks up in the game module.
#include "game/module_registry.h"

extern "C" GameModuleRegistry* mossbury_module() { return &mossburyRegistry(); }
