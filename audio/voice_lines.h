#pragma once
#include <string>
#include <vector>

// One spoken line (assets/voices/lines.json): the words shown and spoken, who says them,
// and the text animation they belong to. The voice starts when that symbol enters `frame`;
// `until` (0: none) is where the same animation's next words start.
struct VoiceLine {
    int id = 0;  // from 200, beside the numbered sounds in the driver's `sounding`
    std::string name;  // the asset: assets/voices/<name>.ogg
    std::string who;
    std::string symbol;
    int frame = 1;
    int until = 0;
    std::string words;
};

namespace engine {
struct ClipDef;
}
// The last frame a line's words are up on: the next stop (or the animation's end), or the
// frame before its animation's next words.
int lastFrameOf(const engine::ClipDef& def, const VoiceLine& l);

// The table; on a missing or broken file, none and `error` names the file.
std::vector<VoiceLine> loadVoiceLines(const std::string& file, std::string& error);
// The game's table, read once from the asset root.
const std::vector<VoiceLine>& voiceLines();
