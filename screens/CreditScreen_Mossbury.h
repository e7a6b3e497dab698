#pragma once
#include "engine/display/clip.h"

// Who made the game, with the maker's links (hidden while links are off).
class CreditScreen_Mossbury : public engine::Clip {
public:
    CreditScreen_Mossbury();
    void init();
    void handleClick(engine::Event& e);
    void removeListeners();
};
