#pragma once
#include "engine/display/clip.h"

// The page before each level (frames 1 to 4), with the start button.
class Tutorial_Mossbury : public engine::Clip {
public:
    Tutorial_Mossbury();
    void init();
    void onClick(engine::Event& e);
    void remove();
};
