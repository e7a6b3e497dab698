#pragma once
#include "engine/display/clip.h"

// The menu: play, instructions, credits, close, the toggles and the laughing baby.
class Welcome_Mossbury : public engine::Clip {
public:
    Welcome_Mossbury();
    ~Welcome_Mossbury() override;

    void init();
    void onClick(engine::Event& e);
    void onEnter(engine::Event& e);
    void remove();
    // The root starts the baby from frame 2 as it shows the menu.
    void playBaby();

    int cnt = 0;
};
