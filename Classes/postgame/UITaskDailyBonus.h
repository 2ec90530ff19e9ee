#pragma once

#include "daily/UI_DailyBonusDelegate.h"
#include "postgame/UITaskBase.h"

// The queue's 7-day bonus: shown to a player of 5 games or more, with a valid server time, once a day
// (the first time at once), when the player has been in the app over two minutes or a video is ready.
class UITaskDailyBonus : public UITaskBase, private UI_DailyBonusDelegate {
public:
    static UITaskDailyBonus* getInstance();

    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;

private:
    UITaskDailyBonus() = default;
    void RemoveDailyBonusCall() override { TaskUIEnd(); }
};
