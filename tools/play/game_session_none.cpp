// Built when the host library is not part of the build: the driver then runs art only.
#ifndef MOSSBURY_PLAY_HAS_HOST
#include "tools/play/session.h"

namespace play {

std::unique_ptr<Session> makeGameSession(const Options&, std::string& error) {
    error = "this mossbury-play was built without the game host; use --art FILE --symbol NAME";
    return nullptr;
}

}  // namespace play
#endif
