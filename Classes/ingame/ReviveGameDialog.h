#pragma once

#include "gamescene/SmallBoardCard.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

#include "engine/widgets/ControlButton.h"

// The offer of a second chance when the board has no move left: the top of the board on its card, "No
// more pairs!", a paid continue and a close that gives up. Closing tells the running game to revive or
// to end. The game scene's showRescueLayer opens it; no flow calls that yet, so only the coins way is
// built (the video way and the free first revive come with a flow that offers it).
class ReviveGameDialog : public VoDialog {
public:
    // Coins asked by the revives this game has had (0, 1, 2, 3 and more).
    static constexpr int kPrices[] = {150, 200, 250, 300};

    // Null when init fails.
    static ReviveGameDialog* create(const SmallBoardCard::Rows& rows);
    using VoDialog::init;
    bool init(const SmallBoardCard::Rows& rows);
    const char* kindName() const override { return "ReviveGameDialog"; }

    int getPrice() const { return price_; }

private:
    void onBtnClose(engine::Ref* sender, engine::ControlEvent event);
    void onBtnContinue(engine::Ref* sender, engine::ControlEvent event);
    // After the close animation: the running game revives or ends, as the player chose.
    static void onDialogClosed(bool revive);

    DialogShell shell_;
    int price_ = 0;
};
