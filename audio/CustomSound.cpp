#include "audio/CustomSound.h"

#include "engine/app/runtime.h"
#include "engine/sound/sound_output.h"

namespace {
// "Loop" is a long run of plays: a loop is never meant to end on its own.
constexpr int kLoopPlays = 9999;
}  // namespace

void CustomSound::playSound(const SoundTransform& st) {
    // An app that has ended starts nothing more, whatever its clips still ask for.
    if (engine::services().exited()) return;
    if (!_transform) _transform = SoundTransform{customVolumeMax, 0};
    _transform->volume = st.volume * customVolumeMax;
    if (_channel && !isLooping) _channel->stop();
    // A running loop is neither restarted nor changed in volume.
    if (isLooping && _channel) return;
    _channel = engine::soundOutput().play(asset_, isLooping ? kLoopPlays : 1, _transform->volume);
    if (_channel) _transform = SoundTransform{_channel->volume(), _channel->pan()};
}

void CustomSound::stopSound() {
    if (!_channel) return;
    _channel->stop();
    _channel.reset();
}

void CustomSound::setVolume(double v) {
    if (_channel) _channel->setVolume(v * customVolumeMax / 100);
}

bool CustomSound::sounding() const { return _channel && _channel->sounding(); }
