#include "postgame/UITaskFinish.h"

bool UITaskFinish::bHaveFinish = false;
