#pragma once
#include <functional>
#include <memory>

class Step_Mossbury;

// Tests of the app around the levels play a stand-in instead of a level's real class.
using LevelMaker = std::function<std::unique_ptr<Step_Mossbury>()>;
void setLevelStandIn(int currentLevel, LevelMaker maker);  // an empty maker: the real class again
// The stand-in's level, or null when there is none for this level.
std::unique_ptr<Step_Mossbury> makeStandInLevel(int currentLevel);
