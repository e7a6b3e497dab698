#pragma once
#include <string>

// Loads every art file (`<asset root>/art/*.json`) into the engine's library. False with
// `error` naming the file and what is wrong.
bool loadGameArt(std::string& error);

// The same in two steps, so the first frame need not wait for the levels' art. First all
// but the levels' own files (levelN.json), while those are read on another thread...
bool loadGameArtFirst(std::string& error);
// ...then those, once the first frame is up (waiting for the reading if need be). Does
// nothing after loadGameArt or a finished load.
bool finishGameArt(std::string& error);

// Where the files are fetched and there are no threads (the browser): only the preloader's
// art, the other files then waiting, there or still on their way, to be added one at a
// time, between frames, by gameArtStep (or all at once by finishGameArt).
bool loadGameArtFirstOnly(std::string& error);
// The path of the next file waiting; empty when none is.
std::string nextGameArt();
// The next half of the work: reads and parses the next file, or adds the one parsed.
bool gameArtStep(std::string& error);
