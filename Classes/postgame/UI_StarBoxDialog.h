#pragma once

#include <string>
#include <vector>

#include "app/ResultRules.h"
#include "bridge/AdTypes.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_StarBoxDelegate.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class NineSliceSprite;
class SkeletonNode;
class Sprite;
}  // namespace engine

// The star box. Its reward view grants three rewards as it opens (coins in each slot, and on the very
// first opening one hint in one slot), shows the box opening and deals the three cards, and offers to
// triple them with a rewarded video; the claim flies the coins to the top bar and closes it. Its
// progress view shows the closed box, what a box may hold while a shop background is still to be won,
// how many stars are missing, and a play button that starts a new game. The opener hears of the claim
// and, whenever the dialog leaves the scene, of its closing.
class UI_StarBoxDialog : public engine::Layer {
public:
    UI_StarBoxDialog() = default;
    ~UI_StarBoxDialog() override;
    // Null when init fails.
    static UI_StarBoxDialog* create(UI_StarBoxDelegate* delegate, bool rewardView);
    using Layer::init;
    virtual bool init(UI_StarBoxDelegate* delegate, bool rewardView);
    virtual void initBg();
    virtual void initNornal();
    virtual void initReWard();
    virtual void moveToEnd();
    void onExit() override;
    const char* kindName() const override { return "UI_StarBoxDialog"; }

    UI_StarBoxDelegate* getDelegate() const { return delegate_; }
    // The rewards drawn as it opened.
    const resultrules::RewardSlots& getSlots() const { return slots_; }
    // Where the coins fly; (0, 0) leaves it to the top bar's coin icon.
    void setBagIconPt(const engine::Vec2& point) { bagIconPt_ = point; }

    void initRewardTool();
    void PlayParticle();
    void toolPlayAniamtion();
    void toVideoDoubleMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void OnVideoDidReward(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnVideoDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnInterstitialDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    void numTextScale();
    void numTextScaleReset(engine::Node* label);
    void toClaim(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void removeSp(engine::Ref* sender);
    void ExitFinishCall(int, const std::string&);

private:
    void pay();
    // The progress view's play button: the hall's interstitial, then a new game once it has closed.
    void play(engine::Ref* sender);
    float claimY() const;

    bool rewardView_ = false;
    bool firstOpening_ = false;
    UI_StarBoxDelegate* delegate_ = nullptr;
    engine::Size size_;
    bool videoAvailable_ = false;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::NineSliceSprite* inner_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::SkeletonNode* box_ = nullptr;
    engine::Sprite* light_ = nullptr;
    std::vector<engine::RefPtr<engine::Sprite>> cards_;
    resultrules::RewardSlots slots_;
    float cardSpacing_ = 0.0f;
    float cardRowY_ = 0.0f;
    float particleY_ = 0.0f;
    engine::ControlButton* claimButton_ = nullptr;
    engine::ControlButton* videoButton_ = nullptr;
    engine::Vec2 bagIconPt_;
    DialogShell shell_;
    bool videoRewarded_ = false;
};
