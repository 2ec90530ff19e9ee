#include "board/GameDelegate.h"

float GameDelegate::countBoxRemainTime = 600.0f;
