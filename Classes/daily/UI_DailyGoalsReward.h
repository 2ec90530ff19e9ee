#pragma once

#include <string>

#include "engine/base/WeakPtr.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"

class UI_DailyGoalsRewardDelegate;

namespace engine {
class SkeletonNode;
}

// The dialog of one daily-goal chest: the chest flies from its place on the hall's daily page to the
// middle, opens, shows its coins (50, 50 and 80 for chests 1, 2 and 3), and its done button grants
// them, marks the chest opened and closes it. The only way out is the done button, which appears at
// the chest's opening event. The opener hears when the chest opens and when the dialog has closed.
class UI_DailyGoalsReward : public engine::Layer {
public:
    UI_DailyGoalsReward() = default;
    ~UI_DailyGoalsReward() override = default;

    // Null when init fails. A fly target of (0, 0) sends the coins to the top bar's coin icon.
    static UI_DailyGoalsReward* create(int chest, const engine::Vec2& startPoint,
                                       UI_DailyGoalsRewardDelegate* delegate, const engine::Vec2& flyTarget);
    using Layer::init;
    virtual bool init(int chest, const engine::Vec2& startPoint, UI_DailyGoalsRewardDelegate* delegate,
                      const engine::Vec2& flyTarget);
    const char* kindName() const override { return "UI_DailyGoalsReward"; }

    // The coins of chest 1 to 3; 0 for any other number.
    static int coinsOf(int chest);

    void boxMoveFinish();
    void PlayParticle();
    void boxStartOpen();
    void boxOpenFinish();
    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // No button of the dialog calls it.
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void StartExit(engine::Node* node);
    // The end of the close animation; the arguments have no effect.
    void ExitFinishCall(int, const std::string&);

    // Every touch is taken, and nothing is done with it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    // The opener while it is there: the hall's daily page may leave while its chest is open.
    UI_DailyGoalsRewardDelegate* liveOpener() const;

    engine::Size size_;
    int chest_ = 0;
    UI_DailyGoalsRewardDelegate* delegate_ = nullptr;
    // The opener's life when it is an engine object; an opener that is not one is trusted to stay.
    engine::WeakPtr<engine::Ref> delegateLife_;
    bool delegateIsObject_ = false;
    DialogShell shell_;
    engine::Node* rewardHolder_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Node* flightSource_ = nullptr;
    engine::ControlButton* doneButton_ = nullptr;
    engine::Node* coinIcon_ = nullptr;
    engine::Vec2 flyTarget_;
    engine::Vec2 startPoint_;
    engine::SkeletonNode* chestAnimation_ = nullptr;
};
