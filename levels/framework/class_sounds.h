#pragma once
// The effect keys a class of three children shares: each child's cries, sobs, glances, tense
// loops and laughs with their stops (no suffix for Tilly, "1" the girl, "2" the boy), and the
// room's clicks, drops and claps. A level adds its own keys to these.
#include "levels/framework/LevelParams.h"

EffectTable classOfThreeEffects(EffectTable own);
