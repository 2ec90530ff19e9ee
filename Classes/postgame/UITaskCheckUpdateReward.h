#pragma once

#include <string>

#include "postgame/UITaskBase.h"
#include "postgame/UI_UpdateRewardDelegate.h"

// The queue's update reward: from the second game on, once the running version is newer than the last
// version recorded. Claiming the reward records the running version.
class UITaskCheckUpdateReward : public UITaskBase, private UI_UpdateRewardDelegate {
public:
    static UITaskCheckUpdateReward* getInstance();

    // The last version recorded; on the app's first run (stored "0") the running version, recorded
    // now, so a first run earns nothing.
    static std::string GetLastVersion();

    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;

private:
    UITaskCheckUpdateReward() = default;
    void ClaimRewardCall() override { TaskUIEnd(); }
};
