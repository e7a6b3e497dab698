#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class Easing { Linear, RegularEaseOut, RegularEaseIn, BackOut, BackIn, StrongEaseOut };

// t in [0, 1] -> eased progress (back-out overshoots past 1 with s = 1.70158).
double ease(Easing e, double t);

// A value driven from `from` to `to` over `seconds` by the tick's time. The owner keeps the
// Tween; destroying it stops it. Nothing moves until start(), which sets `from` at once.
// onFinish runs inside the tick that ends it, after the final value is set; a finished
// tween may be restarted (or destroyed) from its callback.
class Tween {
public:
    using Setter = std::function<void(double)>;
    Tween(Setter set, Easing e, double from, double to, double seconds);
    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void start();                              // from the beginning
    void stop();                               // freezes where it is
    void resume();
    void continueTo(double to, double seconds);  // from the current value to a new end
    void retarget(double from, double to, double seconds);  // new range, from the beginning
    bool running() const { return running_; }
    double value() const { return value_; }
    double position() const { return elapsed_; }

    std::function<void()> onFinish;

    // Engine: advance by dt seconds (the manager calls this for running tweens).
    void advance(double dt);

private:
    Setter set_;
    Easing easing_;
    double from_, to_, seconds_, elapsed_ = 0, value_;
    bool running_ = false;
};

// All running tweens; the stage advances them once a tick. Tweens started during the
// advance begin moving on the next tick.
class TweenManager {
public:
    void add(Tween* t);
    void remove(Tween* t);
    void advance(double dt);
    size_t count() const;

private:
    std::vector<Tween*> tweens_;
    std::vector<Tween*> added_;
    bool advancing_ = false;
};

TweenManager& tweens();

}  // namespace engine
