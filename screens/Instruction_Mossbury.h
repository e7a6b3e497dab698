#pragma once
#include "engine/display/clip.h"

// How to play, reached from the menu.
class Instruction_Mossbury : public engine::Clip {
public:
    Instruction_Mossbury();
    void init();
    void handleClick(engine::Event& e);
    void removeListeners();
};
