#pragma once

#include <string>

#include "dialogs/UI_CommonTipDelegate.h"
#include "engine/math/Size.h"
#include "engine/widgets/ControlButton.h"
#include "hall/UI_SettingLanguageDelegate.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class ImageMenuItem;
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The settings dialog of the hall and the pause dialog of a running game: the sound switch, the
// language picker, how to play (the tutorial game), the privacy policy (hall) or a replay (game), a
// support mail and the best scores. A rating button is built but shown only while the game displays
// rating, which it never does. It closes by its close button, a replay, a language change, or at once
// when it hands the player to the privacy page or the mail.
class UI_SettingDialog : public VoDialog, private UI_CommonTipDelegate, private UI_SettingLanguageDelegate {
public:
    UI_SettingDialog() = default;
    ~UI_SettingDialog() override = default;
    // Null when init fails.
    static UI_SettingDialog* create(bool inGame, float playTime);
    using VoDialog::init;
    virtual bool init(bool inGame, float playTime);
    const char* kindName() const override { return "UI_SettingDialog"; }
    // Also shows the sound switch as the store has it.
    void onEnter() override;

    // A touch's beginning is taken; the rest do nothing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The buttons: touch-up-inside only, and nothing once a close or a replay has begun. The sound
    // switch is a menu item and always acts.
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toSoundMenuItem(engine::Ref* sender);
    void toSetLanguageMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toGuideMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toPravicyMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toRateMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toReplayMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toMailMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toCalendarMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // No flow calls these: removes the dialog at once; does nothing.
    void removeSp(engine::Ref* sender);
    void toThemesMenuItem(engine::Ref* sender, engine::ControlEvent event);

    // The sound switch's pictures from the store; the pause layer's close and entering the scene run it.
    virtual void refreshButton(engine::Ref* sender);
    // A language was applied: the dialog closes.
    void RemoveSettingLanguageCall(engine::Ref* sender);
    // Starts the tutorial game.
    void StartToGuide();
    // The interstitial after a replay.
    void showInterAd();

    bool isInGame() const { return inGame_; }

private:
    // The picker's own call stays empty: the dialog closes on the notification.
    using UI_SettingLanguageDelegate::RemoveSettingLanguageCall;
    // The tip dialog's play button: the tutorial.
    void OKCall() override;

    engine::ControlButton* addButton(engine::Node* parent, const char* picture, const char* key, float x,
                                     float y,
                                     void (UI_SettingDialog::*handler)(engine::Ref*, engine::ControlEvent));
    engine::Sprite* addRow(const char* icon, const char* key, float heightShare, int labelWidth);
    // The replay's start, 0.1 s after the tap.
    static void replay();

    engine::Size designSize_;
    bool inGame_ = false;
    float playTime_ = 0.0f;
    DialogShell shell_;
    bool rateShown_ = false;

    engine::NineSliceSprite* background_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::ImageMenuItem* soundSwitch_ = nullptr;
    engine::ControlButton* languageButton_ = nullptr;
    engine::ControlButton* guideButton_ = nullptr;
    engine::ControlButton* privacyButton_ = nullptr;
    engine::ControlButton* rateButton_ = nullptr;
    engine::ControlButton* replayButton_ = nullptr;
    engine::ControlButton* mailButton_ = nullptr;
    engine::ControlButton* statisticsButton_ = nullptr;
};
