#pragma once

#include <string>

#include "bridge/AdTypes.h"
#include "engine/events/Subscription.h"
#include "postgame/UITaskBase.h"

// The queue's end-of-game interstitial, under the remote display type 2 and the interstitial gate:
// the ad network's interstitial, waited for until it closes; else the cross-promotion one, not waited
// for; else nothing. Held back under the video test switch and while the pause or exit layer is up.
class UITaskFinishInterPlay : public UITaskBase {
public:
    // The play time of the game just finished; the game scene sets it before each run of the queue.
    static float gameTimer;

    static UITaskFinishInterPlay* getInstance();

    bool bShowPopTaskUI() override;
    void ShowTaskUI() override;
    // Shows an interstitial; false when none was shown.
    bool ShowFinishInterAD();
    // Whether the game-over interstitial rule allows one after a game of gameTimer seconds.
    bool canPlayInterAD();
    void LoadNextScene() { TaskUIEnd(); }

    // Any close ends the task, whatever the kind of ad: the loading overlay closes with the
    // interstitial's kind, so the queue never hangs on it.
    void OnInterstitialDidClose(AdTypes, const std::string&, const std::string&);

private:
    UITaskFinishInterPlay() = default;

    // Held from the show to the first close.
    engine::Subscription closeSubscription_;
};
