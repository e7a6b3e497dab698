#include "engine/art/art_library.h"
#include "tools/play/session.h"

namespace play {
namespace {

class ArtSession : public Session {};

}  // namespace

std::unique_ptr<Session> makeArtSession(const Options& o, std::string& error) {
    auto s = std::make_unique<ArtSession>();
    s->stage().setTickRate(o.tickRate);
    try {
        for (auto& f : o.artFiles) engine::art().loadFile(f);
    } catch (const engine::ArtError& e) {
        error = e.what();
        return nullptr;
    }
    if (!engine::art().has(o.symbol)) {
        error = "no symbol \"" + o.symbol + "\" in the art files given";
        return nullptr;
    }
    auto clip = engine::art().make(o.symbol);
    clip->name = o.symbol;
    s->stage().addChild(std::move(clip));
    return s;
}

}  // namespace play
