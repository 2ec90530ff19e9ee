#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_ShareSuccessDelegate.h"
#include "toolkit/DialogShell.h"

class ZTLockCtlButton;

namespace engine {
class NineSliceSprite;
class SkeletonNode;
}  // namespace engine

// The share dialog: it invites the player to share the game through the system share sheet for 50
// coins. A completed share pays them, flies them to the target (the top bar's coin icon for (0, 0)),
// tells the opener at once and closes 0.9 s later; a failed or cancelled one gives the buttons back.
// One share result is heard at a time: a new tap replaces the listener, the result ends it, and so
// does the dialog's leaving.
class UI_ShareDialog : public engine::Layer {
public:
    static constexpr int kReward = 50;

    // The share texts of a language: the five languages with built-in texts, else the language
    // files' "fb_title" and "fb_content".
    struct ShareTexts {
        std::string first;
        std::string second;
    };
    static ShareTexts textsFor(const std::string& languageCode);

    UI_ShareDialog() = default;
    // Null when init fails.
    static UI_ShareDialog* create(const engine::Vec2& target, UI_ShareSuccessDelegate* delegate);
    using Layer::init;
    virtual bool init(const engine::Vec2& target);
    virtual void initPara();
    const char* kindName() const override { return "UI_ShareDialog"; }

    UI_ShareSuccessDelegate* getDelegate() const { return delegate_; }

    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toShareMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void sysShareMessageCallback(bool succeeded);
    void removeSp(engine::Ref* sender);
    void ExitFinishCall(int, const std::string&) {}

private:
    engine::Vec2 target_;
    engine::Size size_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::Node* coinIcon_ = nullptr;
    ZTLockCtlButton* shareButton_ = nullptr;
    UI_ShareSuccessDelegate* delegate_ = nullptr;
    engine::Color3B textColour_;
    engine::Color3B numberColour_;
    float titleHeightRatio_ = 0.0f;
    DialogShell shell_;
};
