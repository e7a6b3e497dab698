// The browser build has no PNG codec: still pictures stay on canvases, and screenshots are
// the page's own.
#include "engine/render/image.h"

namespace engine {

std::string writePng(const Image&, const std::string& path) {
    return path + ": PNG files cannot be written in the browser build";
}

std::shared_ptr<Image> readPng(const std::string& path, std::string& error) {
    error = path + ": PNG files cannot be read in the browser build";
    return nullptr;
}

}  // namespace engine
