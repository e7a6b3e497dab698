#pragma once
#include <string>

// The folder that holds art/, assets/sounds/ and links/: $MOSSBURY_ASSETS if set, else the
// install's data folder beside the executable when it holds the art, else the source tree
// a build runs from (found above the executable).
std::string assetRoot();
