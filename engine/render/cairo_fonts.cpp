#include <fontconfig/fontconfig.h>

#include "engine/render/fonts.h"

namespace engine {

bool addFontFolder(const std::string& dir) {
    FcConfig* config = FcConfigGetCurrent();
    return config && FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir.c_str()));
}

}  // namespace engine
