#pragma once
#include "engine/display/clip.h"

// The music toggle (`soundBn`) and the effects toggle (`soundBnEffects`). Their instances
// are made by the art; these give them their behaviour, bound to their frame 1.
// Frame 1 is the on state, frame 2 the off state.
struct SoundToggle {
    const char* symbol;
    const char* switchOff;  // the child pressed in the on state
    const char* switchOn;   // the child pressed in the off state
    bool* off;              // the shared flag
    double onVolume;        // percent
    void (*setVolume)(double);
};

class SoundSymbol_Mossbury {
public:
    static const SoundToggle toggle;
};

class SoundSymbol1_Mossbury {
public:
    static const SoundToggle toggle;
};

// Listens for completed presses (once) and shows the shared flag's state.
void constructToggle(const SoundToggle& t, engine::Clip& self);
void toggleClicked(const SoundToggle& t, engine::Clip& self, engine::Event& e);
void removeToggle(engine::Clip& self);
