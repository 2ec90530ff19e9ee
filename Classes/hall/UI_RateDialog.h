#pragma once

#include <array>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "hall/UI_RateDelegate.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class MenuItem;
class NineSliceSprite;
}  // namespace engine

// Asks for a rating of one to five stars. The first star tapped fixes the rating and, by a draw
// against the remote chances, whether confirming sends the player to the store's rating page;
// confirming records the review. The close button ends it without recording anything. The delegate
// hears once, when it has gone.
class UI_RateDialog : public engine::Layer {
public:
    static constexpr int kStars = 5;

    UI_RateDialog() = default;
    // Null when init fails. The delegate may be null.
    static UI_RateDialog* create(UI_RateDelegate* delegate);
    using Layer::init;
    virtual bool init(UI_RateDelegate* delegate);
    const char* kindName() const override { return "UI_RateDialog"; }

    UI_RateDelegate* getDelegate() const { return delegate_; }

    void toStarMenuItem(engine::Ref* sender);
    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // Fills the stars up to the rating, as a star tap does.
    void refreshStar(int rating);

    // Every touch is accepted and goes no further.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    // Tells the delegate, once.
    void closed();

    int rating_ = 0;
    bool goToStore_ = false;
    UI_RateDelegate* delegate_ = nullptr;
    DialogShell shell_;
    std::array<engine::RefPtr<engine::MenuItem>, kStars> stars_;
    float starSpacing_ = 92.0f;
    engine::Vec2 rowCentre_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::NineSliceSprite* innerFrame_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::ControlButton* doneButton_ = nullptr;
};
