#pragma once
#include <string>

// Loads every art file (`<asset root>/art/*.json`) into the engine's library. False with
// `error` naming the file and what is wrong.
bool loadGameArt(std::string& error);
