#pragma once
// The scripted frames of Level 3's clips: each calls the level (found up the clip's parent
// chain) or plays, stops or moves a clip.
#include <functional>
#include <string>
#include <vector>

#include "engine/display/clip.h"

class Step3_Mossbury;

// A clip is named by where it plays in the scene, not by its symbol: an instance path from
// the scene ("boy.innerBoy"), and after "@" a label or frame number of the last instance,
// for the animation placed on it ("baby@sauceAnim", "jam@2", "bubble2.hint@fr_meal").
struct Level3Script {
    std::string clip;
    int frame;  // > 0 that frame; 0 the clip's last frame; -1 the one before it
    // The level is null while the scene is still being built: only scripts of the clip
    // alone run then.
    std::function<void(Step3_Mossbury*, engine::Clip&)> run;
};

const std::vector<Level3Script>& level3Scripts();

// Binds every script into the loaded art, once per loaded symbol; returns what could not be
// bound, one line each.
std::vector<std::string> bindLevel3Scripts();
