#include "toolkit/UIResMgr.h"

const engine::Size UIResMgr::SIZE_COIN_SPINE(86.0f, 86.0f);
