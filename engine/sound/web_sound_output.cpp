#include "engine/sound/web_sound_output.h"

#include <emscripten.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/sound/ogg_file.h"

// Module.mbAudio: the context, decoded buffers by asset, playbacks by id.
// The context is made on first use, not at start: making one takes long enough to delay
// the first picture.
EM_JS(int, mba_init, (), {
    if (Module.mbAudio) return Module.mbAudio.Ctx ? 1 : 0;
    var A = { ctx: null, buffers: new Map(), channels: new Map(), nextId: 1, unlocked: false, paused: false };
    Module.mbAudio = A;
    A.Ctx = window.AudioContext || window.webkitAudioContext;
    if (!A.Ctx) return 0;
    A.open = function() {
        if (!A.ctx && A.Ctx) {
            try { A.ctx = new A.Ctx(); } catch (e) { A.Ctx = null; }
            if (A.ctx && A.paused) A.ctx.suspend().catch(function() {});
        }
        return A.ctx;
    };
    A.resume = function() {
        if (A.ctx && !A.paused && A.unlocked && A.ctx.state !== 'running') {
            var p = A.ctx.resume();
            if (p && p.catch) p.catch(function() {});
        }
    };
    var unlock = function() { A.unlocked = true; if (A.open()) A.resume(); };
    ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function(t) {
        document.addEventListener(t, unlock, { capture: true, passive: true });
    });
    A.start = function(ch) {
        var b = A.buffers.get(ch.asset);
        if (!b || !b.buffer || ch.stopped || ch.src) return;
        var src = A.ctx.createBufferSource();
        src.buffer = b.buffer;
        src.connect(ch.gain);
        ch.duration = b.buffer.duration;
        ch.begin = A.ctx.currentTime;
        if (ch.plays > 1) src.loop = true;
        src.onended = function() {
            ch.ended = true;
            if (ch.orphan) A.channels.delete(ch.id);
        };
        src.start(ch.begin);
        if (ch.plays > 1 && ch.plays < 1e6) src.stop(ch.begin + ch.plays * ch.duration);
        ch.src = src;
    };
    A.position = function(ch) {
        if (ch.stopped) return ch.stoppedAt;
        if (ch.ended) return ch.duration * 1000;
        if (!ch.src || !(ch.duration > 0)) return 0;
        var t = Math.max(0, A.ctx.currentTime - ch.begin);
        return (t % ch.duration) * 1000;
    };
    A.live = function(ch) { return !ch.stopped && !ch.ended; };
    A.stop = function(ch) {
        ch.stoppedAt = A.position(ch);
        ch.stopped = true;
        if (ch.src) { try { ch.src.stop(); } catch (e) {} }
        ch.gain.disconnect();
        if (ch.orphan) A.channels.delete(ch.id);
    };
    return 1;
});

// Decodes bytes for an asset; with no bytes, the file the page is still fetching
// (Module.mbPendingFiles: file system path -> promise of its bytes) once it arrives.
EM_JS(void, mba_load, (const char* asset, const uint8_t* data, int size, const char* path), {
    var A = Module.mbAudio;
    if (!A.open()) return;
    var name = UTF8ToString(asset);
    var where = UTF8ToString(path);
    var entry = { buffer: null };
    A.buffers.set(name, entry);
    var decode = function(bytes) {
        var p = A.ctx.decodeAudioData(bytes, done, failed);
        if (p && p.catch) p.catch(function() {});
    };
    var done = function(buf) {
        entry.buffer = buf;
        A.channels.forEach(function(ch) { if (ch.asset === name) A.start(ch); });
    };
    var failed = function(e) {
        console.error(where + ': cannot decode the sound: ' + (e && e.message ? e.message : e));
    };
    if (data) {
        decode(HEAPU8.slice(data, data + size).buffer);
    } else {
        Module.mbPendingFiles.get(where).then(function(b) { decode(b.slice().buffer); }, function(e) {
            console.error(where + ': ' + (e && e.message ? e.message : e));
        });
    }
});

EM_JS(int, mba_pending, (const char* path), {
    var p = Module.mbPendingFiles;
    return p && p.has(UTF8ToString(path)) ? 1 : 0;
});

// reserved: on the channel kept aside, which the limit leaves out and a start there frees.
EM_JS(int, mba_play, (const char* asset, int plays, double volume, int limit, int reserved), {
    var A = Module.mbAudio;
    if (!A.open()) return 0;
    var name = UTF8ToString(asset);
    if (!A.buffers.has(name)) return 0;
    var busy = 0;
    A.channels.forEach(function(ch) {
        if (!A.live(ch) || ch.reserved !== !!reserved) return;
        if (reserved) A.stop(ch); else busy++;
    });
    if (busy >= limit) return 0;
    var gain = A.ctx.createGain();
    gain.gain.value = volume;
    gain.connect(A.ctx.destination);
    var ch = { id: A.nextId++, asset: name, plays: Math.max(1, plays), gain: gain, src: null,
               begin: 0, duration: 0, stopped: false, ended: false, stoppedAt: 0, orphan: false,
               reserved: !!reserved };
    A.channels.set(ch.id, ch);
    A.start(ch);
    return ch.id;
});

EM_JS(void, mba_set_volume, (int id, double v), {
    var ch = Module.mbAudio.channels.get(id);
    if (ch) ch.gain.gain.value = v;
});
EM_JS(double, mba_position, (int id), {
    var A = Module.mbAudio;
    var ch = A.channels.get(id);
    return ch ? A.position(ch) : 0;
});
EM_JS(int, mba_sounding, (int id), {
    var A = Module.mbAudio;
    var ch = A.channels.get(id);
    return ch && A.live(ch) ? 1 : 0;
});
EM_JS(void, mba_stop, (int id), {
    var A = Module.mbAudio;
    var ch = A.channels.get(id);
    if (ch && A.live(ch)) A.stop(ch);
});
EM_JS(void, mba_stop_all, (), {
    var A = Module.mbAudio;
    A.channels.forEach(function(ch) { if (A.live(ch)) A.stop(ch); });
});
// The handle is gone; a playback still sounding carries on and is dropped when it ends.
EM_JS(void, mba_forget, (int id), {
    var A = Module.mbAudio;
    var ch = A.channels.get(id);
    if (!ch) return;
    if (A.live(ch)) ch.orphan = true; else A.channels.delete(id);
});
EM_JS(void, mba_pause, (int paused), {
    var A = Module.mbAudio;
    A.paused = !!paused;
    if (!A.ctx) return;
    if (paused) {
        if (A.ctx.state === 'running') {
            var p = A.ctx.suspend();
            if (p && p.catch) p.catch(function() {});
        }
    } else {
        A.resume();
    }
});

namespace engine {

namespace {

double sanitizeVolume(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

class WebChannel : public SoundChannel {
public:
    WebChannel(int id, double volume) : id_(id), volume_(volume) {}
    ~WebChannel() override { mba_forget(id_); }
    void setVolume(double v) override {
        volume_ = sanitizeVolume(v);
        mba_set_volume(id_, volume_);
    }
    double volume() const override { return volume_; }
    double positionMs() const override { return mba_position(id_); }
    bool sounding() const override { return mba_sounding(id_) != 0; }
    void stop() override { mba_stop(id_); }

private:
    int id_;
    double volume_;
};

}  // namespace

WebSoundOutput::WebSoundOutput() : available_(mba_init() != 0) {}

std::string WebSoundOutput::load(const std::string& asset, const std::string& path) {
    // Sounds are not needed for the first picture, so the page may still be fetching them.
    if (available_ && mba_pending(path.c_str())) {
        mba_load(asset.c_str(), nullptr, 0, path.c_str());
        return "";
    }
    if (std::string err = checkOggFile(path); !err.empty()) return err;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return path + ": cannot read the file";
    if (available_) mba_load(asset.c_str(), bytes.data(), int(bytes.size()), path.c_str());
    return "";
}

std::shared_ptr<SoundChannel> WebSoundOutput::play(const std::string& asset, int plays, double volume) {
    return start(asset, plays, volume, false);
}

std::shared_ptr<SoundChannel> WebSoundOutput::playReserved(const std::string& asset, int plays, double volume) {
    return start(asset, plays, volume, true);
}

std::shared_ptr<SoundChannel> WebSoundOutput::start(const std::string& asset, int plays, double volume,
                                                    bool reserved) {
    if (!available_) return nullptr;
    double v = sanitizeVolume(volume);
    int id = mba_play(asset.c_str(), plays, v, kChannels, reserved ? 1 : 0);
    if (id <= 0) return nullptr;
    return std::make_shared<WebChannel>(id, v);
}

void WebSoundOutput::stopAll() {
    if (available_) mba_stop_all();
}

void WebSoundOutput::pauseAll(bool paused) {
    if (available_) mba_pause(paused ? 1 : 0);
}

}  // namespace engine
