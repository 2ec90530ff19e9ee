#pragma once

#include "engine/math/Vec2.h"

// What the game scene hears from the stars-earned dialog: the stars have flown, to this world
// position.
class UI_FinishGetStarDelegate {
public:
    virtual void starGetFinishCall(const engine::Vec2& position) = 0;

protected:
    ~UI_FinishGetStarDelegate() = default;
};
