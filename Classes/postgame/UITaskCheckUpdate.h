#pragma once

#include "postgame/UITaskBase.h"
#include "postgame/UI_UpdateTipDelegate.h"

// The queue's update prompt: once a process, from the second game on, unless the build is the one
// under review; shown when the app's version is below the remote current version, forced when it is
// also below the remote minimum.
class UITaskCheckUpdate : public UITaskBase, private UI_UpdateTipDelegate {
public:
    // Whether the check is still to run in this process.
    static bool needCheckUpdate;

    static UITaskCheckUpdate* getInstance();

    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;
    void LoadNextScene() { UpdateTipCloseCall(); }

private:
    UITaskCheckUpdate() = default;
    void UpdateTipCloseCall() override { TaskUIEnd(); }

    // Found by the last check that found a newer version; kept between runs.
    bool forced_ = false;
};
