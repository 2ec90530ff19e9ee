#include "postgame/UITaskSpecialBuy.h"

bool UITaskSpecialBuy::toDayHasTip = false;
