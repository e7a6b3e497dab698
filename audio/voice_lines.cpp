/*
 * Reads the spoken lines from a JSON table and works out where a line's words end. The game's
 * table is loaded on first use and then kept, so pointers to its rows stay valid.
 */
#include "audio/voice_lines.h"

#include <cstdio>
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/display/clip_def.h"
#include "host/asset_root.h"

std::vector<VoiceLine> loadVoiceLines(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": voice table not found";
        return {};
    }
    std::vector<VoiceLine> lines;
    try {
        const nlohmann::json table = nlohmann::json::parse(in);
        for (const auto& row : table.at("lines"))
            lines.push_back({row.at("id"), row.at("name"), row.at("who"), row.at("symbol"),
                             row.at("frame"), row.value("until", 0), row.at("words")});
    } catch (const nlohmann::json::exception& e) {
        // One bad row discards the whole table, including rows already read.
        error = file + ": " + e.what();
        return {};
    }
    return lines;
}

int lastFrameOf(const engine::ClipDef& def, const VoiceLine& l) {
    int last = def.totalFrames;
    // A stop on the line's own frame counts. With stops at 10 and 30, a line from 12 ends at 30,
    // or at 24 if `until` is 25.
    if (auto stop = def.stopFrames.lower_bound(l.frame); stop != def.stopFrames.end()) last = *stop;
    return l.until ? std::min(last, l.until - 1) : last;
}

const std::vector<VoiceLine>& voiceLines() {
    static const std::vector<VoiceLine> lines = [] {
        std::string error;
        auto loaded = loadVoiceLines(assetRoot() + "/assets/voices/lines.json", error);
        if (!error.empty()) std::fprintf(stderr, "mossbury: %s\n", error.c_str());
        return loaded;
    }();
    return lines;
}
