#pragma once

#include "app/PopupTaskFlags.h"

// The popup task of the finish layer. So far only its flag, which the gift before a game clears.
class UITaskFinish {
public:
    // Nothing sets it yet.
    static inline bool& bHaveFinish = PopupTaskFlags::haveFinish;
};
