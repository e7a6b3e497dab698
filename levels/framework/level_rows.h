#pragma once
// The rows a level writes its presses in. Each row says what must be carried (or pressed),
// under which wish, on what, with which gate, and which act it runs. The press walks them
// in order and runs the first that holds; the bot reads the same rows to play.
#include <functional>
#include <string>
#include <utility>

// A drop of a carried double on a target: a place, an object or a character.
struct DropRow {
    DropRow(std::string dbl, std::string wish, std::string target, int hand, bool canAct, int dblFrame,
            std::function<void()> act, std::function<bool()> gate = {}, int channel = 0)
        : dbl(std::move(dbl)), wish(std::move(wish)), target(std::move(target)), hand(hand),
          canAct(canAct), dblFrame(dblFrame), act(std::move(act)), gate(std::move(gate)),
          channel(channel) {}

    std::string dbl;              // the carried double
    std::string wish;             // the wish of `channel` it meets
    std::string target;           // instance name or dotted path the press must lie on
    int hand = 0;                 // `hand1` must show this frame (0: any)
    bool canAct = false;          // the bubble must rest on "canAct"
    int dblFrame = 0;             // the double must show this frame (0: any)
    std::function<void()> act;
    std::function<bool()> gate;   // the level's own extra condition (empty: none)
    int channel = 0;
};

// A tap on an object with nothing carried. The pressed instance's name is matched against
// the last name of `target`; the bot presses `target` itself.
struct TapRow {
    TapRow(std::string target, std::string wish, bool canAct, int hand, std::string closed,
           std::function<void()> act, std::function<bool()> gate = {}, int channel = 0)
        : target(std::move(target)), wish(std::move(wish)), canAct(canAct), hand(hand),
          closed(std::move(closed)), act(std::move(act)), gate(std::move(gate)), channel(channel) {}

    std::string target;
    std::string wish;             // the wish of `channel`; "" any wish (the bot never taps it)
    bool canAct = false;          // the bubble must rest on "canAct"
    int hand = 0;                 // `hand1` must show this frame (0: any)
    std::string closed;           // this clip must be on its frame 1 ("" none)
    std::function<void()> act;
    std::function<bool()> gate;
    int channel = 0;
};

// The hint frame for a wish, given what is carried: the first row that holds is shown.
struct HintRow {
    HintRow(std::string wish, int frame, std::string dbl = "", bool whileCarried = true,
            std::function<bool()> gate = {}, int channel = 0)
        : wish(std::move(wish)), frame(frame), dbl(std::move(dbl)), whileCarried(whileCarried),
          gate(std::move(gate)), channel(channel) {}

    std::string wish;
    int frame = 1;                // `hand1` frame
    std::string dbl;              // "" always; otherwise only while (or unless) it is carried
    bool whileCarried = true;
    std::function<bool()> gate;
    int channel = 0;
};
