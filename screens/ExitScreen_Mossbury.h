#pragma once
#include <memory>

#include "engine/display/clip.h"
#include "engine/tween/tween.h"

// The question "exit?" that slides in over the menu; its buttons answer only once the
// panel has arrived.
class ExitScreen_Mossbury : public engine::Clip {
public:
    ExitScreen_Mossbury();
    ~ExitScreen_Mossbury() override;

    void init();
    void exitComplete();
    void onClick(engine::Event& e);
    void remove();

    bool canClick = false;

private:
    std::unique_ptr<engine::Tween> panelIn;
    std::unique_ptr<engine::Tween> patchIn;
};
