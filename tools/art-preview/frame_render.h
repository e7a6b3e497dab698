#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "tools/art-preview/options.h"

namespace preview {

struct FramePicture {
    int frame = 0;
    std::string label;  // the label on that frame, if any
    std::shared_ptr<engine::Image> image;
};

// Plays a fresh instance of the symbol through its frames, as the game would show them
// (inner clips keep playing), and takes a picture of each frame asked for.
std::vector<FramePicture> renderFrames(const Options& o, const std::vector<int>& frames);

}  // namespace preview
