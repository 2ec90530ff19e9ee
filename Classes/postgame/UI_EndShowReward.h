#pragma once

#include <string>

#include "bridge/AdTypes.h"
#include "engine/math/Color.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_EndShowRewardDelegate.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class Menu;
class Node;
}  // namespace engine

// The end-of-game bonus chest: the chest opens on black, a ribbon announces the bonus and the
// multiplier stamps from x32 to x36 on a base of 5 coins (a step every 0.35 s). A player who has seen
// the count before may tap once to run it at double speed. Then a video (or an interstitial in its
// place) pays 5 × 36 coins, or the close button ends it for nothing. Every way out sets the engine's
// time scale back to 1; the delegate hears once, from the close or the claim button.
class UI_EndShowReward : public engine::Layer {
public:
    static constexpr int kTopMultiplier = 36;
    static constexpr int kBaseCoins = 5;

    UI_EndShowReward() = default;
    ~UI_EndShowReward() override;
    // Null when init fails.
    static UI_EndShowReward* create();
    bool init() override;
    const char* kindName() const override { return "UI_EndShowReward"; }
    void onExit() override;

    UI_EndShowRewardDelegate* getDelegate() const { return delegate_; }
    void setDelegate(UI_EndShowRewardDelegate* delegate) { delegate_ = delegate; }

    virtual void boxEffectEnd();
    virtual void LabelEffectEnd();
    void showLabelEffect();
    void changeRewardScale();
    // Closes without a button: the time scale back to 1, the close animation, the delegate.
    void CloseLayer();

    void toWatchVideo(engine::Ref* sender, engine::ControlEvent event);
    void toClaim(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);

    void OnVideoDidReward(AdTypes type, const std::string& placement, const std::string& extra);
    void OnVideoDidClose(AdTypes type, const std::string& placement, const std::string& extra);
    void OnInterstitialDidClose(AdTypes type, const std::string& placement, const std::string& extra);

private:
    void OnFullMenu();
    // The engine's time scale back to 1: always, and when the chest had raised it.
    void setNormalSpeed();
    void restoreTimeScale();
    // A button's close: the count-down of the next offers, then the close.
    void finish(engine::Ref* sender, const char* sound, int countdown);
    void close(engine::Ref* sender, const char* sound);

    UI_EndShowRewardDelegate* delegate_ = nullptr;
    bool effectStarted_ = false;
    int gamesPlayed_ = 0;
    bool rewarded_ = false;
    bool spedUp_ = false;
    DialogShell shell_;
    int multiplier_ = 31;

    engine::Node* ribbon_ = nullptr;
    engine::Node* multiplierLayer_ = nullptr;
    engine::Node* rewardLayer_ = nullptr;
    engine::Label* lastMultiplier_ = nullptr;
    engine::Label* rewardLabel_ = nullptr;
    engine::Menu* fullMenu_ = nullptr;
    engine::ControlButton* watchButton_ = nullptr;
    engine::ControlButton* claimButton_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
};
