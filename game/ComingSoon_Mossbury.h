#pragma once
#include "game/Step_Mossbury.h"

// Plays for a level whose story is not written yet, so the day never stops at an empty
// screen: Tilly and her friends wave, and Next goes on as a finished level's pop-up would.
class ComingSoon_Mossbury : public Step_Mossbury {
public:
    ComingSoon_Mossbury();
    void init() override;
    void onDown(engine::Event& e) override;

private:
    bool left_ = false;  // Next is taken once; the root swaps the screen after it
};
