#pragma once
#include <memory>

class Step_Mossbury;

// The level of a `currentLevel` (1..4), new and not yet placed; null for any other value.
std::unique_ptr<Step_Mossbury> makeLevel(int currentLevel);
