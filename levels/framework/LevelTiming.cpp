#include "levels/framework/LevelTiming.h"

bool LevelTiming::timed = false;
