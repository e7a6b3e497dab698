#pragma once
// The scripted frames of Level 2's clips, addressed as the level's art places them: an
// instance path in the scene, and the label whose animation holds the frame ("" the
// instance's own symbol; with `child`, the clip of that name on the label's frame).
#include <functional>
#include <string>
#include <vector>

#include "engine/display/clip.h"

class Step2_Mossbury;

// A frame of 0 or less counts back from the clip's last frame (0: the last).
constexpr int kLast = 0;

struct Level2Script {
    std::string path;
    std::string label;
    std::string child;
    int frame;
    std::function<void(Step2_Mossbury&, engine::Clip&)> run;
};

const std::vector<Level2Script>& level2Scripts();

// Binds every script into the loaded art, once per loaded symbol; returns what could not be
// bound, one line each.
std::vector<std::string> bindLevel2Scripts();
