#include "engine/tween/tween.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kBackOvershoot = 1.70158;
}

double ease(Easing e, double t) {
    const double s = kBackOvershoot;
    switch (e) {
        case Easing::Linear: return t;
        case Easing::RegularEaseOut: return -t * (t - 2);
        case Easing::RegularEaseIn: return t * t;
        case Easing::BackOut: {
            double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Easing::BackIn: return t * t * ((s + 1) * t - s);
        case Easing::StrongEaseOut: {
            double u = t - 1;
            return u * u * u * u * u + 1;
        }
    }
    return t;
}

Tween::Tween(Setter set, Easing e, double from, double to, double seconds)
    : set_(std::move(set)), easing_(e), from_(from), to_(to), seconds_(seconds), value_(from) {}

Tween::~Tween() { tweens().remove(this); }

void Tween::start() {
    elapsed_ = 0;
    value_ = from_;
    running_ = true;
    tweens().add(this);
    if (set_) set_(value_);
}

void Tween::stop() {
    running_ = false;
    tweens().remove(this);
}

void Tween::resume() {
    if (running_ || elapsed_ >= seconds_) return;
    running_ = true;
    tweens().add(this);
}

void Tween::continueTo(double to, double seconds) { retarget(value_, to, seconds); }

void Tween::retarget(double from, double to, double seconds) {
    from_ = from;
    to_ = to;
    seconds_ = seconds;
    start();
}

void Tween::advance(double dt) {
    if (!running_) return;
    elapsed_ += dt;
    if (elapsed_ < seconds_) {
        value_ = from_ + (to_ - from_) * ease(easing_, elapsed_ / seconds_);
        if (set_) set_(value_);
        return;
    }
    elapsed_ = seconds_;
    value_ = to_;
    running_ = false;
    // Off the list before the callback, so the callback may start this tween again
    // (or destroy it: it runs from a copy).
    tweens().remove(this);
    if (set_) set_(value_);
    if (onFinish) {
        auto done = onFinish;
        done();
    }
}

void TweenManager::add(Tween* t) {
    if (advancing_) {
        // Started (or restarted) during the advance: it moves from the next one.
        std::replace(tweens_.begin(), tweens_.end(), t, static_cast<Tween*>(nullptr));
        if (std::find(added_.begin(), added_.end(), t) == added_.end()) added_.push_back(t);
        return;
    }
    if (std::find(tweens_.begin(), tweens_.end(), t) == tweens_.end()) tweens_.push_back(t);
}

void TweenManager::remove(Tween* t) {
    std::erase(added_, t);
    if (advancing_) std::replace(tweens_.begin(), tweens_.end(), t, static_cast<Tween*>(nullptr));
    else std::erase(tweens_, t);
}

void TweenManager::advance(double dt) {
    if (advancing_) return;
    advancing_ = true;
    // By index over the tweens present at the start; removals leave holes.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i)
        if (Tween* t = tweens_[i]) t->advance(dt);
    std::erase(tweens_, static_cast<Tween*>(nullptr));
    advancing_ = false;
    for (Tween* t : added_) add(t);
    added_.clear();
}

size_t TweenManager::count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](Tween* t) { return t; }) + added_.size();
}

TweenManager& tweens() {
    static auto* m = new TweenManager;  // never destroyed: tweens may outlive static teardown
    return *m;
}

}  // namespace engine
