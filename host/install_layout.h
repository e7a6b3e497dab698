#pragma once
// Where an installed game keeps its files, relative to the folder of its executables. The
// paths come from the build's install directories; no build-tree path is compiled in, so an
// installed prefix can be moved as a whole.
#include <string>

// The folder holding libMossbury.so (and the engine library) in an install.
std::string installedModuleDir();
// The folder holding art/, assets/sounds/ and links/ in an install.
std::string installedDataDir();
