#pragma once
#include <string>
#include <vector>

#include "tools/art-preview/frame_render.h"

namespace preview {

// All frames side by side, each captioned with its number and label, under a title.
std::shared_ptr<engine::Image> contactSheet(const std::string& title,
                                            const std::vector<FramePicture>& frames);

}  // namespace preview
