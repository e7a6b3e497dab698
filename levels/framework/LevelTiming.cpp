/*
 * Holds the shared clock settings, which start untimed and uncut.
 */
#include "levels/framework/LevelTiming.h"

bool LevelTiming::timed = false;
int LevelTiming::clock = 0;
