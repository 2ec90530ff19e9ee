#pragma once

#include <string>

#include "bridge/AdTypes.h"
#include "gamescene/SmallBoardCard.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

#include "engine/widgets/ControlButton.h"

class ZTLockCtlButton;

namespace engine {
class Sprite;
}

// The offer of a second chance when the board has no move left: the top of the board on its card, "No
// more pairs!", a continue for coins, one for a rewarded video (or an interstitial in its place), and a
// close that gives up. A player who never had it gets the video way once for free, with a finger on it
// and no close. Closing tells the running game to revive or to end. The game scene's showRescueLayer
// opens it.
class ReviveGameDialog : public VoDialog {
public:
    ~ReviveGameDialog() override = default;

    // Null when init fails.
    static ReviveGameDialog* create(const SmallBoardCard::Rows& rows);
    using VoDialog::init;
    bool init(const SmallBoardCard::Rows& rows);
    const char* kindName() const override { return "ReviveGameDialog"; }

    int getPrice() const { return price_; }
    bool isGuide() const { return guide_; }
    // Whether the video way is offered at all.
    bool offersVideo() const { return videoButton_ != nullptr; }

    // Closes as a give-up would, without a sound.
    void closeDialog();
    // The finger on the video button, or none.
    void showGuideCover(bool show);

    // The ad's answers; each acts only on its own kind (16, or 8 for the interstitial) and leaves its
    // listener in place for any other.
    void OnVideoDidReward(AdTypes type, const std::string& placement, const std::string& extra);
    void OnVideoDidClose(AdTypes type, const std::string& placement, const std::string& extra);
    void OnInterstitialDidClose(AdTypes type, const std::string& placement, const std::string& extra);

private:
    void buildCoinsPart(engine::Sprite* frame, bool videoShown);
    void buildVideoPart(engine::Sprite* frame);
    void showButtons();
    void onBtnClose(engine::Ref* sender, engine::ControlEvent event);
    void onBtnContinue(engine::Ref* sender, engine::ControlEvent event);
    void onBtnVideo(engine::Ref* sender, engine::ControlEvent event);
    void closeWith(bool revive);
    // After the close animation: the running game revives or ends, as the player chose.
    static void onDialogClosed(bool revive);

    DialogShell shell_;
    int price_ = 0;
    bool guide_ = false;
    bool rewarded_ = false;
    engine::Node* closeButton_ = nullptr;
    ZTLockCtlButton* coinsButton_ = nullptr;
    ZTLockCtlButton* videoButton_ = nullptr;
};
