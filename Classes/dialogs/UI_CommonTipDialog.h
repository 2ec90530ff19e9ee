#pragma once

#include <string>

#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

class UI_CommonTipDelegate;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The common tip dialog. Type 1 explains how to play and offers a play button (and a close button);
// type 0 says that no rewarded video is available and offers a done button. A first tap on a button
// closes the dialog in 0.3 s; taps after it do nothing. Closing type 1 through play tells the
// delegate; closing type 0 resumes the revive layer's count-down unless a free-coins dialog is open.
class UI_CommonTipDialog : public VoDialog {
public:
    UI_CommonTipDialog() = default;
    ~UI_CommonTipDialog() override = default;

    // Null when init fails.
    static UI_CommonTipDialog* create(int type);
    using VoDialog::init;
    virtual bool init(int type);
    // The label style, set before anything is built.
    virtual void initPara();
    const char* kindName() const override { return "UI_CommonTipDialog"; }

    // Not owned; may be null.
    void setDelegate(UI_CommonTipDelegate* delegate) { delegate_ = delegate; }
    int getType() const { return type_; }

    void toOKMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // The end of the close animation; the arguments have no effect.
    void exitFinishCall(int, const std::string&);
    void removeSp(engine::Ref* sender);

private:
    // The first tap of either button starts the close; later ones do nothing.
    void close(engine::Ref* sender, engine::ControlEvent event, bool ok);
    engine::ControlButton* makeButton(const std::string& picture, engine::Label* label,
                                      void (UI_CommonTipDialog::*handler)(engine::Ref*,
                                                                          engine::ControlEvent));
    void buildHowToPlay();
    void buildNoVideo();

    int type_ = 0;
    DialogShell shell_;
    bool okPressed_ = false;
    UI_CommonTipDelegate* delegate_ = nullptr;
    float buttonTextHeight_ = 0.0f;
    bool labelOutline_ = false;

    engine::NineSliceSprite* frame_ = nullptr;
    engine::NineSliceSprite* innerFrame_ = nullptr;
    engine::Sprite* titleBar_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* message_ = nullptr;
    engine::ControlButton* okButton_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
};
