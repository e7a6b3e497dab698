#pragma once
#include <memory>
#include <string>

namespace engine {

// One playback under way.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual void setVolume(double v) = 0;  // above 1 amplifies, clipped
    virtual double volume() const = 0;
    virtual double pan() const { return 0; }
    virtual double positionMs() const = 0;
    virtual bool sounding() const = 0;     // false once stopped or run out
    virtual void stop() = 0;
};

// The platform's sound output. Assets are loaded once by name; starting one gives a
// channel, or null when every channel is busy or the asset is unknown.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Loads an audio file under a name; returns an error text naming the file, empty on success.
    virtual std::string load(const std::string& asset, const std::string& path) = 0;
    // plays = how many times it is played in a row (a loop: a large number).
    virtual std::shared_ptr<SoundChannel> play(const std::string& asset, int plays, double volume) = 0;
    // The same on the one channel kept aside: play() never takes it, so it is free however
    // busy the others are and what sounds there cuts nothing; a start there ends its last one.
    virtual std::shared_ptr<SoundChannel> playReserved(const std::string& asset, int plays, double volume) = 0;
    virtual void stopAll() = 0;
    virtual void pauseAll(bool paused) = 0;  // the app in the background
    virtual bool silent() const { return false; }  // no device: nothing is heard
};

// A sound output that keeps a record of what sounds (tests, the headless driver).
std::unique_ptr<SoundOutput> makeRecordingSoundOutput();

}  // namespace engine
