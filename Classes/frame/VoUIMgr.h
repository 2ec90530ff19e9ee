#pragma once

#include "engine/base/Ref.h"

// Puts the pause dialog on screen when the app returns from the background, and holds three app-level
// pop-ups that no screen of the game opens. Made on first use and kept for the life of the process.
// Engine thread only.
class VoUIMgr : public engine::Ref {
public:
    // The key of the pause dialog's step on the engine's scheduler, and its delay.
    static constexpr const char* kShowPauseKey = "_showPause";
    static constexpr float kShowPauseDelay = 0.1f;
    // Where the pop-ups go on the running scene.
    static constexpr int kPauseZ = 594;
    static constexpr int kPopUpZ = 198;

    static VoUIMgr* m_pInstance;
    static VoUIMgr* getGameInstance();

    // Remembers the flag (whether the dialog may play an interstitial when the player goes on) and,
    // unless a pause dialog is shown, opens one 0.1 s later; a second call in that time re-times it.
    void shouPauseLayer(bool withInterstitial);
    // The scheduled step: a pause dialog with the remembered flag on the running scene.
    void _showPause(float dt);

    // The rate dialog (no delegate), the remove-ads prompt and the flip-card prize dialog on the
    // running scene. Nothing is added when the screen's create gives none or no scene runs.
    void ShowRateUs();
    void showRemoveAdAlertPanel();
    void ShowFlipCardLayer();

    bool getPauseWithInterstitial() const { return pauseWithInterstitial_; }

private:
    VoUIMgr() = default;

    bool pauseWithInterstitial_ = false;
};
