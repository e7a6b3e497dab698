#include "game/ComingSoon_Mossbury.h"

#include "audio/SoundController_Mossbury.h"
#include "engine/app/runtime.h"
#include "engine/art/art_library.h"
#include "engine/display/container.h"
#include "game/Mossbury.h"

ComingSoon_Mossbury::ComingSoon_Mossbury() : Step_Mossbury(engine::art().symbol("LevelComingSoon")) {}

void ComingSoon_Mossbury::init() {
    // Like every level: it starts with no pop-up up, so pausing works here too.
    Mossbury::isLevelUp = false;
    engine::services().showSystemPointer(true);
}

void ComingSoon_Mossbury::onDown(engine::Event& e) {
    if (left_ || Mossbury::Paused || !e.target || e.target->name != "btnNext") return;
    Mossbury* root = engine::findAncestor<Mossbury>(this);
    if (!root) return;
    left_ = true;
    if (Mossbury::soundController) Mossbury::soundController->playSound(SoundController_Mossbury::SOUND_CLICK);
    root->endLevel(1);
}
