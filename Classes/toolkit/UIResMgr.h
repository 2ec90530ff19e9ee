#pragma once

#include "engine/math/Size.h"

// Resources and label factory shared by the screens.
class UIResMgr {
public:
    // The box of the coin animation icon.
    static const engine::Size SIZE_COIN_SPINE;
};
