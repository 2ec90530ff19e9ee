#pragma once

#include <string>

#include "bridge/AdTypes.h"
#include "engine/base/WeakPtr.h"
#include "engine/math/Vec2.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_VideoRewardDelegate.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class Event;
class NineSliceSprite;
class Touch;
}  // namespace engine

class UI_FreeCoinsDelegate;
class UI_VideoReward;

// The free-coins dialog: 100 coins for a rewarded video, or for an interstitial in its place. Every
// coin plus button opens it. `instance` is the open one, null while none is open. The coins are paid
// by the video reward dialog it opens once the ad has earned them; that dialog's claim closes it.
class UI_FreeCoinsDialog : public VoDialog, public UI_VideoRewardDelegate {
public:
    static UI_FreeCoinsDialog* instance;
    static constexpr int kCoins = 100;
    // The ad statistics' event ids: the video, and an interstitial shown in its place.
    static constexpr int kVideoEvent = 8;
    static constexpr int kSubstituteEvent = 19;

    UI_FreeCoinsDialog() = default;
    ~UI_FreeCoinsDialog() override;

    // Null when init fails. A level below 1 means the games played + 2.
    static UI_FreeCoinsDialog* create(int source, int level, const engine::Vec2& flyTarget);
    using VoDialog::init;
    virtual bool init(int source, int level);
    const char* kindName() const override { return "UI_FreeCoinsDialog"; }

    int getSource() const { return source_; }
    int getLevel() const { return level_; }
    const engine::Vec2& getFlyTarget() const { return flyTarget_; }
    void setDelegate(UI_FreeCoinsDelegate* delegate) { delegate_ = delegate; }

    // The buttons, on touch-up-inside only.
    void toPlayMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);

    // The ad events of one showing.
    void OnVideoDidReward(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnVideoDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnInterstitialDidClose(AdTypes kind, const std::string& placement, const std::string& extra);

    // Opens the video reward dialog over the running scene, as a paid ad does.
    void CreateVideoReward();
    // The video reward dialog has been claimed and closed: this dialog closes too.
    void ClaimVideoRewardCall() override;
    void removeSp(engine::Node* node);
    // The end of the close animation: the delegate hears (5, "call"), then an open revive offer's
    // count-down goes on.
    void ExitFinishCall(int code, const std::string& tag);

    // It takes every touch so that nothing under it is reached.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

private:
    void build();
    void endAdListeners();

    bool rewarded_ = false;
    UI_FreeCoinsDelegate* delegate_ = nullptr;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::NineSliceSprite* panel_ = nullptr;
    int level_ = 0;
    int source_ = 0;
    engine::Vec2 flyTarget_;
    engine::ControlButton* closeButton_ = nullptr;
    engine::ControlButton* playButton_ = nullptr;
    engine::WeakPtr<UI_VideoReward> videoReward_;
    DialogShell shell_;
};
