#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vec2.h"

// The interface of the running game scene. Its static fields carry state of the running game.
class GameDelegate {
public:
    virtual ~GameDelegate() = default;

    // World position of the coin icon of the game's top bar: where coin flights land.
    virtual engine::Vec2 GetTopGemIconPos() = 0;

    // The next game's parameters, written by the screen that starts it and consumed (then cleared) when
    // the game starts: how it was started ("Restart" from the replay; "" for a new deal), the date of
    // a daily challenge (zero for none), and the activity level of an activity game.
    static std::string gameStartType;
    static int32_t challengeYear;
    static int32_t challengeMonth;
    static int32_t challengeDay;
    static bool isChallengeGuide;
    static bool isActivityGameMode;
    static int32_t activityLevelId;

    // Seconds left on the count-down box; counted down by the global tick, may go below zero.
    static float countBoxRemainTime;
    static int32_t gameScore;
};
