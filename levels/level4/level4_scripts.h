#pragma once
// The scripted frames of Level 4's clips: each calls the level or plays, stops or moves a
// clip.
#include <string>
#include <vector>

#include "levels/framework/level_scripts.h"

class Step4_Mossbury;

const std::vector<LevelScript<Step4_Mossbury>>& level4Scripts();

// Binds every script into the loaded art; returns what could not be bound, one line each.
std::vector<std::string> bindLevel4Scripts();
