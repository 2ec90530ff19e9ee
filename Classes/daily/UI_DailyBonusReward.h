#pragma once

#include <string>

#include "bridge/AdTypes.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"

class OVImageLabelSpriteFormated;
class UI_DailyBonusRewardDelegate;

namespace engine {
class ColorLayer;
class Label;
}  // namespace engine

// The reward of the sign-in day just opened: the reward flies in, and the player takes it or first
// doubles it with a video (an interstitial may stand in for it). Taking it records the sign-in: the
// claim time and the day the sign-in dialog reads next time. Closing tells the sign-in dialog.
class UI_DailyBonusReward : public engine::Layer {
public:
    UI_DailyBonusReward() = default;
    ~UI_DailyBonusReward() override = default;
    // Null when init fails. The second point is not used.
    static UI_DailyBonusReward* create(int kind, int amount, int day, const engine::Vec2& startPoint,
                                       const engine::Vec2& secondPoint, const engine::Vec2& flyTarget);
    using Layer::init;
    virtual bool init(int kind, int amount, int day, const engine::Vec2& startPoint,
                      const engine::Vec2& secondPoint, const engine::Vec2& flyTarget);
    const char* kindName() const override { return "UI_DailyBonusReward"; }

    void setDelagate(UI_DailyBonusRewardDelegate* delegate) { delegate_ = delegate; }
    int getAmount() const { return amount_; }

    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toVideoDoubleMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void OnVideoDidReward(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnVideoDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnInterstitialDidClose(AdTypes kind, const std::string& placement, const std::string& extra);

    // The steps of building and animating.
    void initDailyInfo();
    void BgFadeFinishCall();
    void ToolIconsFlyIn(float);
    void ToolFlyIn(int propId, int count, int which);
    void ToolDisplay(float);
    void numTextScale();
    void numTextScaleReset(engine::Node* label);
    void startGuide();
    // No flow calls it.
    void ShowGuideCover(bool show);
    void removeSp(engine::Node* node);
    // The end of the close animation; the arguments have no effect.
    void ExitFinishCall(int, const std::string&);

    // Every touch is taken, and nothing is done with it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void buildButtons();
    void removeGuideCover();
    float digitWidth() const;

    DialogShell shell_;
    bool earned_ = false;
    engine::Size size_;
    int kind_ = 0;
    int amount_ = 0;
    int shownKind_ = 0;
    int shownAmount_ = 0;
    int day_ = 0;
    engine::Vec2 startPoint_;
    engine::Node* rewardIcon_ = nullptr;
    OVImageLabelSpriteFormated* amountLabel_ = nullptr;
    engine::ControlButton* claimButton_ = nullptr;
    engine::ControlButton* videoButton_ = nullptr;
    engine::Vec2 flyTarget_;
    engine::Node* videoIcon_ = nullptr;
    engine::Node* coinIcon_ = nullptr;
    bool videoAvailable_ = false;
    bool guide_ = false;
    engine::ColorLayer* guideCover_ = nullptr;
    UI_DailyBonusRewardDelegate* delegate_ = nullptr;
    bool busy_ = false;
    engine::Label* claimCaption_ = nullptr;
};
