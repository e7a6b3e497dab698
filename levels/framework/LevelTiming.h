#pragma once

// The running clock. Off, the allowance is only shown, as the game was designed: no level
// counts down and none can be lost. On (`--timed`), every second of unpaused play takes a
// second off `levelTime`, and at 0 the level ends on the lose screen.
struct LevelTiming {
    static bool timed;
};
