#pragma once
#include "screens/ResultScreen_Mossbury.h"

// After a level lost: the score so far and the lost-game picture.
class YouLose_Mossbury : public ResultScreen_Mossbury {
public:
    YouLose_Mossbury() : ResultScreen_Mossbury("YouLose_Mossbury") {}
    void updateStar() override;
};
