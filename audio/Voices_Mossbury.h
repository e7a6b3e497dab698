#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio/voice_lines.h"
#include "engine/display/clip.h"

namespace engine {
class SoundChannel;
}
class SoundController_Mossbury;

// The spoken lines: one voice at a time, on a channel of its own, started by its text
// animation and stopped as soon as that text is no longer shown. Voices are effects: they
// are silent while effects are (the toggle, the pause, the app in the background), and the
// music steps back a little under them.
class Voices_Mossbury {
public:
    // Loads every line's asset from `folder` (<name>.ogg); empty: none are loaded.
    Voices_Mossbury(const std::vector<VoiceLine>& lines, const std::string& folder);

    // Off for the whole run (--no-voices, ?voices=0).
    static bool enabled;
    static constexpr double kMusicUnderVoice = 0.6;  // of the music's own level

    // The text animation `text` has entered the frame the line `id` starts on.
    void textStarted(int id, engine::Clip& text);
    // Once a tick: speaks the line heard, stops the voice whose text is gone, and sets the music under it.
    void watch(SoundController_Mossbury* sc);
    void stop();

    int speaking() const;  // the line's id, -1 when none sounds
    double loudness() const;
    engine::Clip* text() const { return current_ ? text_.get() : nullptr; }  // the words spoken
    const std::string& loadErrors() const { return loadErrors_; }

private:
    const VoiceLine* line(int id) const;
    static bool shown(const engine::Clip* text, const VoiceLine& l);
    void speak(SoundController_Mossbury* sc);
    void duck(SoundController_Mossbury* sc, bool under);

    const std::vector<VoiceLine>& lines_;
    const VoiceLine* current_ = nullptr;
    std::shared_ptr<engine::SoundChannel> channel_;
    engine::WeakRef<engine::Clip> text_;
    engine::WeakRef<engine::Clip> held_;  // words waiting for their voice to finish
    const VoiceLine* pending_ = nullptr;  // heard this tick, spoken at its end
    engine::WeakRef<engine::Clip> pendingText_;
    bool ducked_ = false;
    int duckedTrack_ = -1;
    std::string loadErrors_;
};
