#pragma once

#include "postgame/UITaskBase.h"

// The pop-up task of the promoted sibling app, which no flow queues: shown, it opens the promotion.
class UITaskPopularize : public UITaskBase {
public:
    static UITaskPopularize* getInstance();

    bool bShowPopTaskUI() override { return false; }
    // Whether the promotion would be due in a game: from the 6th game, not on a day the app was
    // started, not while the sibling is installed, once a day.
    bool bShowPopTaskInGame();
    void ShowTaskUI() override;
    void LoadNextScene() { TaskUIEnd(); }

private:
    UITaskPopularize() = default;
};
