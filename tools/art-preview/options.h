#pragma once
#include <string>
#include <vector>

namespace preview {

struct Options {
    std::vector<std::string> art;  // files or folders, loaded in order
    std::string symbol;
    std::string frames = "all";    // "all", or "1,5,10", or ranges "1-12,20"
    std::string out;
    double scale = 1;
    bool stageView = false;        // the 800 x 480 stage instead of the symbol's bounds
    std::string background = "checker";
    bool sheet = true;
};

// Fills `o` from the command line; returns an error text, empty on success.
std::string parseOptions(int argc, char** argv, Options& o);
// The frames a list names, in order, without repeats; an error text if it is malformed.
std::string parseFrames(const std::string& list, int totalFrames, std::vector<int>& out);

extern const char* const kUsage;

}  // namespace preview
