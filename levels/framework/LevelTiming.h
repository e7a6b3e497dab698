#pragma once

// The running clock. Off, the allowance is only shown, as the game was designed: no level
// counts down and none can be lost. On (`--timed`), every second of unpaused play takes a
// second off `levelTime`, and at 0 the level ends on the lose screen.
// `clock` (QA: random play reaching the lose screen) cuts every level's allowance to that
// many seconds; 0 keeps each level's own.
struct LevelTiming {
    static bool timed;
    static int clock;
};
