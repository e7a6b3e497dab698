#pragma once
#include <memory>

#include "engine/display/clip.h"

class Step_Mossbury;

// Holds the level of `currentLevel` for its whole life, feeds it presses, moves and ticks,
// and on removal stops and empties it.
class Container_Mossbury : public engine::Clip {
public:
    Container_Mossbury();
    ~Container_Mossbury() override;

    void init();
    void addListeners();
    void removeListeners();
    void onDown(engine::Event& e);
    void onMove(engine::Event& e);
    void onEnter(engine::Event& e);

    Step_Mossbury* step = nullptr;  // owned by the tree, as the container's child
};

// Stops every clip of a picture tree, depth first.
void stopAll(engine::DisplayObject& content);
