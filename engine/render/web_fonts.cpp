#include "engine/render/fonts.h"

namespace engine {

// The page loads its fonts itself (index.html).
bool addFontFolder(const std::string&) { return false; }
void prepareFonts() {}

}  // namespace engine
