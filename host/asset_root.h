#pragma once
#include <string>

// The folder that holds art/, assets/sounds/ and links/: $MOSSBURY_ASSETS if set, else
// <exe dir>/../share/mossbury when it exists there, else the source tree.
std::string assetRoot();
