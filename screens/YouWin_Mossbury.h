#pragma once
#include "screens/ResultScreen_Mossbury.h"

// After the fourth level: the total score and the average rating.
class YouWin_Mossbury : public ResultScreen_Mossbury {
public:
    YouWin_Mossbury() : ResultScreen_Mossbury("YouWin_Mossbury") {}
    void updateStar() override;
};
