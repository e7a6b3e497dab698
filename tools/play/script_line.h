#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/display/geometry.h"

namespace play {

// Counts in a script (ticks, autoplay and playto limits) are whole numbers up to this.
constexpr long kMaxCount = 10000000;

// One line of a driver script, checked whole: a known command, its number of arguments,
// counts that are whole numbers in range, targets that are a dotted path or "@X,Y".
struct Command {
    std::string name;
    std::vector<std::string> args;
    long count = -1;  // the count argument, when given
};

// Nothing (and no error) for a blank or comment line; nothing with `error` set for a bad one.
std::optional<Command> parseLine(const std::string& line, std::string& error);

// "@X,Y": the whole token, two finite numbers. False if the text is not a point at all;
// `error` is set if it starts like one but is not.
bool parsePoint(const std::string& text, engine::Point& p, std::string& error);

// A token as a message may quote it: at most a short excerpt, control bytes escaped.
std::string excerpt(const std::string& text);

}  // namespace play
