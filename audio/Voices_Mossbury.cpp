#include "audio/Voices_Mossbury.h"

#include "audio/SoundController_Mossbury.h"
#include "engine/app/runtime.h"
#include "engine/sound/ogg_file.h"
#include "engine/sound/recording_sound_output.h"
#include "engine/sound/sound_output.h"
#include "game/Mossbury.h"
#include "game/script_bindings.h"

bool Voices_Mossbury::enabled = true;

namespace {
std::string assetOf(const VoiceLine& l) { return "voice/" + l.name; }
}  // namespace

Voices_Mossbury::Voices_Mossbury(const std::vector<VoiceLine>& lines, const std::string& folder)
    : lines_(lines) {
    if (folder.empty() || !enabled) return;
    int failed = 0;
    for (const auto& l : lines_) {
        const std::string path = folder + "/" + l.name + ".ogg";
        std::string err = engine::soundOutput().load(assetOf(l), path);
        if (!err.empty() && failed++ == 0) loadErrors_ = err;
        // The headless driver hears a voice for as long as it speaks, not a standard second.
        if (auto* rec = dynamic_cast<engine::RecordingSoundOutput*>(&engine::soundOutput()); rec && err.empty())
            rec->setLength(assetOf(l), engine::oggLengthMs(path));
    }
    if (failed > 1) loadErrors_ += " (and " + std::to_string(failed - 1) + " more voice files failed to load)";
}

std::vector<ScriptBinding> voiceScripts() {
    std::vector<ScriptBinding> all;
    for (const auto& l : voiceLines())
        all.push_back({l.symbol, "", l.frame, [id = l.id](engine::Clip& c) {
                           if (Mossbury::voices) Mossbury::voices->textStarted(id, c);
                       }});
    return all;
}

const VoiceLine* Voices_Mossbury::line(int id) const {
    for (const auto& l : lines_)
        if (l.id == id) return &l;
    return nullptr;
}

// Effects are silent: the toggle, the pause screen and the app in the background all set
// their volume to nothing.
static bool effectsSilent(const SoundController_Mossbury* sc) {
    return !sc || sc->soundVolume() <= 0 || Mossbury::Paused || engine::services().exited();
}

// Heard when the frame is entered, spoken at the tick's end: a text made hidden, or put
// on the stage later in the tick, is spoken only once it shows.
void Voices_Mossbury::textStarted(int id, engine::Clip& text) {
    const VoiceLine* l = line(id);
    if (!enabled || !l) return;
    pending_ = l;
    pendingText_ = engine::WeakRef<engine::Clip>(&text);
}

void Voices_Mossbury::speak(SoundController_Mossbury* sc) {
    const VoiceLine* l = pending_;
    engine::WeakRef<engine::Clip> text = pendingText_;
    pending_ = nullptr;
    pendingText_.reset();
    if (effectsSilent(sc) || !shown(text.get(), *l)) return;
    stop();
    channel_ = engine::soundOutput().playReserved(assetOf(*l), 1, sc->soundVolume());
    if (!channel_) return;
    current_ = l;
    text_ = text;
}

// The words are on the stage, every holder is visible, and the animation is still on
// this line's frames.
bool Voices_Mossbury::shown(const engine::Clip* text, const VoiceLine& l) {
    if (!text || !text->onStage()) return false;
    for (const engine::DisplayObject* o = text; o; o = o->parent())
        if (!o->visible) return false;
    int f = text->currentFrame();
    return f >= l.frame && (l.until == 0 || f < l.until);
}

void Voices_Mossbury::watch(SoundController_Mossbury* sc) {
    if (pending_) speak(sc);
    if (current_ && (!channel_->sounding() || !shown(text_.get(), *current_) || effectsSilent(sc))) stop();
    // Words written faster than they are said wait on their last frame but one, so what
    // the animation does when it ends (often closing the bubble) waits for the voice.
    engine::Clip* text = text_.get();
    if (current_ && text->isPlaying() && text->currentFrame() == lastFrameOf(text->def(), *current_) - 1) {
        text->stop();
        held_ = text_;
    }
    duck(sc, current_ != nullptr);
}

void Voices_Mossbury::duck(SoundController_Mossbury* sc, bool under) {
    if (!sc) return;
    // A track started under a voice starts at its full level: duck it as well.
    if (under == ducked_ && (!under || duckedTrack_ == sc->currentMusicIndex)) return;
    ducked_ = under;
    duckedTrack_ = sc->currentMusicIndex;
    if (CustomSound* m = sc->music(sc->currentMusicIndex))
        m->setVolume(sc->musicVolume() * 100 * (under ? kMusicUnderVoice : 1));
}

void Voices_Mossbury::stop() {
    pending_ = nullptr;
    pendingText_.reset();
    if (channel_) channel_->stop();
    channel_.reset();
    if (engine::Clip* held = held_.get()) held->play();
    held_.reset();
    current_ = nullptr;
    text_.reset();
}

// Words taken away during a tick are silenced at its end; they are not spoken meanwhile.
int Voices_Mossbury::speaking() const {
    return current_ && channel_->sounding() && shown(text_.get(), *current_) ? current_->id : -1;
}

double Voices_Mossbury::loudness() const { return speaking() >= 0 ? channel_->volume() : 0; }
