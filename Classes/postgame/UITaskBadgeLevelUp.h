#pragma once

#include "ingame/UI_LevelUpDelegate.h"
#include "postgame/UITaskBase.h"

// A pop-up task of the level badge that never has anything to show; the level-up it would hear of
// changes nothing.
class UITaskBadgeLevelUp : public UITaskBase, private UI_LevelUpDelegate {
public:
    static UITaskBadgeLevelUp* getInstance();

    bool bShowPopTaskUI() override { return false; }
    void ShowTaskUI() override {}
    void LoadNextScene() { TaskUIEnd(); }

private:
    UITaskBadgeLevelUp() = default;
    void LevelUpSuccess() override {}
};
