// The rating pictures of the two result screens.
#include <cmath>

#include "game/Mossbury.h"
#include "screens/YouLose_Mossbury.h"
#include "screens/YouWin_Mossbury.h"

namespace {
constexpr int kLostGameFrame = 4;
}  // namespace

void YouWin_Mossbury::updateStar() {
    // The average of the four ratings, rounded up.
    Mossbury::star = std::ceil(Mossbury::starCount / 4.0);
    showRating(Mossbury::star == 1 ? 1 : Mossbury::star == 2 ? 2 : 3);
}

void YouLose_Mossbury::updateStar() { showRating(kLostGameFrame); }
