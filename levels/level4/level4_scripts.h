#pragma once
// The scripted frames of Level 4's clips: each calls the level (found up the clip's parent
// chain) or plays, stops or moves a clip.
#include <functional>
#include <string>
#include <vector>

#include "engine/display/clip.h"

class Step4_Mossbury;

struct Level4Script {
    std::string symbol;
    int frame;
    std::function<void(Step4_Mossbury&, engine::Clip&)> run;
};

const std::vector<Level4Script>& level4Scripts();

// Binds every script into the loaded art, once per loaded symbol; returns what could not be
// bound, one line each.
std::vector<std::string> bindLevel4Scripts();
