/*
 * Gives the music and effects buttons their on/off behaviour. The scripts bound to frame 1 of each
 * symbol install a click listener, and a click then changes the frame, the controller's volume and
 * a shared flag. That flag lives outside the button, so a button made later shows the state last
 * chosen.
 */
#include "audio/sound_toggles.h"

#include "audio/SoundController_Mossbury.h"
#include "game/Mossbury.h"
#include "game/script_bindings.h"

namespace {

constexpr int kOnFrame = 1, kOffFrame = 2;
// Only the address counts: adding and removing the listener must both pass this same one.
const char kToggleListener = 0;  // identifies the toggles' press listener

void musicVolume(double v) {
    // Without a controller a click still changes the frame and the flag.
    if (Mossbury::soundController) Mossbury::soundController->setMusicVolume(v);
}

void soundVolume(double v) {
    if (Mossbury::soundController) Mossbury::soundController->setSoundVolume(v);
}

}  // namespace

// Switching on sets 40 percent; the level before switching off is not remembered.
const SoundToggle SoundSymbol_Mossbury::toggle = {"SoundSymbol_Mossbury", "s1", "s2",
                                                  &Mossbury::musicOff, 40, musicVolume};
const SoundToggle SoundSymbol1_Mossbury::toggle = {"SoundSymbol1_Mossbury", "s3", "s4",
                                                   &Mossbury::soundOff, 100, soundVolume};

void constructToggle(const SoundToggle& t, engine::Clip& self) {
    // Frame 1 is entered again when switched on; the toggle is made only once.
    if (self.hasEventListener(engine::EventType::Click)) return;
    // The listener keeps this pointer, so the toggle must outlive it, as the static ones do.
    const SoundToggle* toggle = &t;
    engine::Clip* me = &self;
    self.addEventListener(
        engine::EventType::Click, [toggle, me](engine::Event& e) { toggleClicked(*toggle, *me, e); },
        &kToggleListener);
    self.buttonMode = true;
    self.gotoAndStop(*t.off ? kOffFrame : kOnFrame);
}

void toggleClicked(const SoundToggle& t, engine::Clip& self, engine::Event& e) {
    // A press on neither named child, or without a target, changes nothing.
    const std::string name = e.target ? e.target->name : "";
    if (name == t.switchOff) {
        self.gotoAndStop(kOffFrame);
        t.setVolume(0);
        *t.off = true;
    } else if (name == t.switchOn) {
        self.gotoAndStop(kOnFrame);
        t.setVolume(t.onVolume);
        *t.off = false;
    }
}

void removeToggle(engine::Clip& self) { self.removeEventListener(engine::EventType::Click, &kToggleListener); }

std::vector<ScriptBinding> toggleScripts() {
    return {
        {"SoundSymbol_Mossbury", "", 1,
         [](engine::Clip& c) { constructToggle(SoundSymbol_Mossbury::toggle, c); }},
        {"SoundSymbol1_Mossbury", "", 1,
         [](engine::Clip& c) { constructToggle(SoundSymbol1_Mossbury::toggle, c); }},
    };
}
