#include "screens/Instruction_Mossbury.h"

#include "audio/SoundController_Mossbury.h"
#include "game/Mossbury.h"
#include "screens/screen_kit.h"

Instruction_Mossbury::Instruction_Mossbury() : Clip(screenSymbol("Instruction_Mossbury")) {}

void Instruction_Mossbury::init() {
    addEventListener(engine::EventType::Press, [this](engine::Event& e) { handleClick(e); }, this);
}

void Instruction_Mossbury::handleClick(engine::Event& e) {
    Mossbury* root = rootOf(this);
    if (!root || pressedName(e) != "BtnBack") return;
    removeListeners();
    root->createWelcome();
    playSfx(SoundController_Mossbury::SOUND_CLICK);
}

void Instruction_Mossbury::removeListeners() { removeEventListener(engine::EventType::Press, this); }
