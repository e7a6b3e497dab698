#pragma once
#include <string>

namespace engine {

// Makes the fonts in `dir` known to text drawing, beside the system's own, so a game that
// ships its typeface draws with it wherever it is installed. False when the folder cannot be
// added (the system fonts are used then).
bool addFontFolder(const std::string& dir);

// The typeface of a text that names none.
constexpr const char* kDefaultFont = "Comic Neue";

// Finds and opens that typeface (regular and bold) ahead of the first text, so the system's
// font lists are read then rather than while a frame is drawn. Safe on another thread.
void prepareFonts();

}  // namespace engine
