#pragma once
#include <cstdint>

#include "engine/display/clip.h"

// What the win and lose screens share: the final score, play again, close, the toggles.
// They differ in the rating picture only.
class ResultScreen_Mossbury : public engine::Clip {
public:
    explicit ResultScreen_Mossbury(const char* symbol);
    ~ResultScreen_Mossbury() override;

    void init();
    void updateScore();
    virtual void updateStar() = 0;
    void onClick(engine::Event& e);
    void onEnter(engine::Event& e);
    void remove();

    int32_t scores = 0;
    int winCounter = 0;

protected:
    void showRating(int frame);
};
