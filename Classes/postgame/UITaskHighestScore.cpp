#include "postgame/UITaskHighestScore.h"

bool UITaskHighestScore::bHaveTip = false;
