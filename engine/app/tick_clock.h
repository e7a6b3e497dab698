#pragma once
#include <cstdint>

namespace engine {

// Turns elapsed time into whole ticks at a fixed rate, so the game runs at the same speed
// whatever the display's refresh rate. Counts are exact integers: 120 frames of 1/120 s
// make exactly 24 ticks at 24 a second.
class TickClock {
public:
    TickClock(int ticksPerSecond, uint64_t countsPerSecond, int maxCatchUp = 6)
        : rate_(ticksPerSecond > 0 ? ticksPerSecond : 24),
          countsPerSecond_(countsPerSecond ? countsPerSecond : 1), maxCatchUp_(maxCatchUp) {}

    // Time passed since the last call, in counts; returns the ticks due now. After a stall
    // (a modal dialog, a debugger) the missed ticks beyond maxCatchUp are dropped rather than
    // run in a burst.
    int advance(uint64_t counts) {
        acc_ += counts * rate_;
        uint64_t due = acc_ / countsPerSecond_;
        acc_ %= countsPerSecond_;
        if (due > uint64_t(maxCatchUp_)) return maxCatchUp_;
        return static_cast<int>(due);
    }
    void reset() { acc_ = 0; }
    // Counts still to pass, after those given to the last advance(), before the next tick.
    uint64_t countsToNextTick() const { return (countsPerSecond_ - acc_ + rate_ - 1) / rate_; }
    // The game may change its rate while running; the part-tick already waited is kept.
    void setRate(int ticksPerSecond) {
        if (ticksPerSecond <= 0 || uint64_t(ticksPerSecond) == rate_) return;
        acc_ = acc_ * uint64_t(ticksPerSecond) / rate_;
        rate_ = uint64_t(ticksPerSecond);
    }

private:
    uint64_t rate_;
    uint64_t countsPerSecond_;
    int maxCatchUp_;
    uint64_t acc_ = 0;
};

}  // namespace engine
