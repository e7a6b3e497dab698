// Pause over a still picture of the level, and resume.
#include "audio/SoundController_Mossbury.h"
#include "audio/Voices_Mossbury.h"
#include "engine/render/cairo_backend.h"
#include "game/Container_Mossbury.h"
#include "game/Mossbury.h"
#include "screens/PauseScreen_Mossbury.h"

using SC = SoundController_Mossbury;

void Mossbury::pauseGame() {
    if (goingToClose) return;
    // Without a level, or with isLevelUp set, no pause screen appears and Paused is left alone,
    // but the voice and volumes below are still silenced.
    if (container && !isLevelUp && pauseScreen) {
        placeOnTop(pauseScreen);
        pauseScreen->init();
        // A second pause in a row keeps the one picture and draws the level into it again.
        if (!levelSnapshot) {
            levelSnapshot = engine::stillPicture(*container);
        } else {
            engine::drawInto(*levelSnapshot, *container);
            levelSnapshot->touch();
        }
        // The bitmap is added once and kept for repeated pauses. Index 0 puts it beneath the pause
        // screen's other children.
        if (!snapshotBitmap || !pauseScreen->isChild(snapshotBitmap))
            snapshotBitmap = static_cast<engine::Bitmap*>(
                pauseScreen->addChildAt(std::make_unique<engine::Bitmap>(levelSnapshot), 0));
        Paused = true;
        GameState = "pause";
    }
    if (voices) voices->stop();
    if (soundController) {
        soundController->setMusicVolume(0);
        soundController->setSoundVolume(0);
    }
}

void Mossbury::unpauseGame() {
    // Calling this without a pause showing skips the state change but still restores the volumes
    // below.
    if (pauseShown()) {
        pauseScreen->remove();
        if (soundController) soundController->playSound(SC::SOUND_CLICK);
        Paused = false;
        // Moves ownership from the tree back to pauseHeld without destroying the screen, so the
        // pauseScreen handle stays good for the next pause.
        pauseHeld.reset(static_cast<PauseScreen_Mossbury*>(removeChild(pauseScreen).release()));
        GameState = "play";
    }
    if (levelSnapshot) {
        // The bitmap leaves the pause screen before the picture is let go; the next pause then
        // takes a new one.
        if (snapshotBitmap && pauseScreen) pauseScreen->dropChild(snapshotBitmap);
        snapshotBitmap = nullptr;
        levelSnapshot.reset();
    }
    if (!soundController) return;
    // Each volume comes back only if its own mute flag is off, so resuming does not undo a mute.
    if (!musicOff) soundController->setMusicVolume(40);
    if (!soundOff) soundController->setSoundVolume(100);
}
