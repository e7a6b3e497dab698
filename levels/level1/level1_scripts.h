#pragma once
// The scripted frames of Level 1's clips: each calls the level (found up the clip's parent
// chain) or plays, stops or moves a clip.
#include <string>
#include <vector>

#include "levels/framework/level_scripts.h"

class Step1_Mossbury;

const std::vector<LevelScript<Step1_Mossbury>>& level1Scripts();

// Binds every script into the loaded art, once per loaded symbol; returns what could not be
// bound, one line each.
std::vector<std::string> bindLevel1Scripts();
