#include "postgame/UITaskExperMove.h"

int UITaskExperMove::collectExperNum = 0;

UITaskExperMove* UITaskExperMove::getInstance() {
    static UITaskExperMove* instance = new UITaskExperMove();
    return instance;
}
