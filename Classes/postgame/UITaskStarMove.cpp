#include "postgame/UITaskStarMove.h"

bool UITaskStarMove::bCollectGens = false;
bool UITaskStarMove::bCollectStar = false;
int UITaskStarMove::collectStarNum = 0;

UITaskStarMove* UITaskStarMove::getInstance() {
    static UITaskStarMove* instance = new UITaskStarMove();
    return instance;
}
