#pragma once
#include "host/GameModule.h"

// The game module's classes by name, as the host and the driver find them.
GameModuleRegistry& mossburyRegistry();
