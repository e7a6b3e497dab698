#pragma once
#include <string>

namespace engine {

// Makes the fonts in `dir` known to text drawing, beside the system's own, so a game that
// ships its typeface draws with it wherever it is installed. False when the folder cannot be
// added (the system fonts are used then).
bool addFontFolder(const std::string& dir);

}  // namespace engine
