#pragma once
#include <string>

// What the OS kind of the build (and the device's OS text) sets up.
struct OsSetup {
    int width = 800, height = 480;  // the visible rectangle
    int tickRate = 0;               // 0: the app's default
    std::string label;              // written into `gtext`
    bool removesBlackpatch = false;
};

OsSetup osSetup(const std::string& osKind, const std::string& osText);

// The portal code of an OS kind ("GP" on android); "" for an unknown kind.
std::string portalOf(const std::string& osKind);

// Whether an orientation change is allowed: the app keeps to the two landscape turns.
enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight };
bool orientationChangeAllowed(int stageWidth, int stageHeight, Orientation current, Orientation after);
