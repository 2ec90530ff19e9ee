#pragma once

#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

// The question asked when the player taps the tutorial's skip button: "skip" ends the tutorial
// through "NOTICE_GAME_GUIDE_SKIP" once the dialog has closed, "continue" only closes it. The first tap
// disables both buttons, so only one of them acts.
class GameGuideSkipTipsDialog : public VoDialog {
public:
    GameGuideSkipTipsDialog() = default;
    static GameGuideSkipTipsDialog* create();
    bool init() override;
    const char* kindName() const override { return "GameGuideSkipTipsDialog"; }

    void onBtnSkip(engine::Ref* sender, engine::ControlEvent event);
    void onBtnContinue(engine::Ref* sender, engine::ControlEvent event);

private:
    engine::ControlButton* makeButton(const char* picture, const char* text,
                                      void (GameGuideSkipTipsDialog::*handler)(engine::Ref*,
                                                                               engine::ControlEvent));
    void disableButtons();

    engine::ControlButton* skipButton_ = nullptr;
    engine::ControlButton* continueButton_ = nullptr;
    DialogShell shell_;
};
