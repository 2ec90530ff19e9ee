#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vec2.h"

// The interface of the running game scene, through which GameInterface reaches it. Its static fields
// carry the next game's parameters from the screen that starts it to the game model.
class GameDelegate {
public:
    virtual ~GameDelegate() = default;

    // Saves the running game now.
    virtual void SaveGameData() = 0;
    // Continues an ended game (a revive).
    virtual void DoReborn() = 0;
    // Ends the game now.
    virtual void DoGameOver() = 0;
    virtual void HideBonus() = 0;
    virtual int AddWatchVideoNum() { return 0; }
    // World positions: the coin icon of the game's top bar (where coin flights land), the prize-bonus
    // button and the bag. SetVanishedBox does nothing.
    virtual engine::Vec2 GetTopGemIconPos() = 0;
    virtual engine::Vec2 GetBonusIconPos() = 0;
    virtual void SetVanishedBox(bool) {}
    virtual engine::Vec2 getBagWorldPos() = 0;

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
