#pragma once
#include <string>

// Loads every art file (`<asset root>/art/*.json`) into the engine's library. False with
// `error` naming the file and what is wrong.
bool loadGameArt(std::string& error);

// The same in steps, so the window opens while the art is read and the first frame need not
// wait for the levels' art. startGameArt begins loading all but the levels' own files
// (levelN.json) on another thread, and reading those on others, which build them once the
// first files are in; nobody may use the library until awaitFirstArt, and until the levels'
// files are added (stepGameArt, finishReadArt) only reading it is allowed.
void startGameArt();
bool awaitFirstArt(std::string& error);
// Then, once the first frame is up, a slice between frames: adds one of the levels' files
// once all are built, in name order (a level's file may refer to the shared art only).
// `done` once all are in.
bool stepGameArt(bool& done, std::string& error);
// What is still being read, added at once, waiting for the reading if need be. A failure,
// once met, is what every later step reports.
bool finishReadArt(std::string& error);
// startGameArt and awaitFirstArt at once.
bool loadGameArtFirst(std::string& error);

// Where the files are fetched and there are no threads (the browser): only the preloader's
// art, the other files then waiting, there or still on their way, to be added one at a
// time, between frames, by gameArtStep (or all at once by finishGameArt).
bool loadGameArtFirstOnly(std::string& error);
// The path of the next file waiting; empty when none is.
std::string nextGameArt();
// The next half of the work: reads and parses the next file, or adds the one parsed.
bool gameArtStep(std::string& error);

// Everything not yet added, either way, as the app ends (or a test checks the art); nothing
// after loadGameArt or a finished load.
bool finishGameArt(std::string& error);
