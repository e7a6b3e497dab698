#pragma once
#include "engine/display/clip.h"

// Lies over a paused level (with its still picture beneath the buttons): play or close.
class PauseScreen_Mossbury : public engine::Clip {
public:
    PauseScreen_Mossbury();
    void init();
    void remove();
    void handleClick(engine::Event& e);
};
