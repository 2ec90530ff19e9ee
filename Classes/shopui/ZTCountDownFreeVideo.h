#pragma once

#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Sprite.h"

namespace engine {
class Label;
class NineSliceSprite;
class SkeletonNode;
}  // namespace engine
class OVImageLabelSpriteFormated;
class UI_CommonSpineIcon;

// The side button that offers 100 free coins for a rewarded video: a video icon and "+100" with a coin
// while the offer stands, the time left while it rests after a video ("freeCoisPlayVideoTime", stored,
// so the rest outlives a restart), and a red badge while a reward ad is ready. It brings itself up to
// date every second. Its opener handles the tap, pays and then calls playVideoFinsh; the button never
// starts an ad itself.
class ZTCountDownFreeVideo : public engine::Sprite {
public:
    static constexpr int kButtonTag = 100;
    static constexpr int kCoins = 100;

    ZTCountDownFreeVideo() = default;
    // Null when init fails. inPropBar: the layout of the bottom bar (the game's), else the hall's.
    static ZTCountDownFreeVideo* create(engine::Ref* target, const engine::ControlHandler& handler,
                                        engine::ControlEvent event, bool inPropBar);
    using Sprite::init;
    virtual bool init(engine::Ref* target, const engine::ControlHandler& handler, engine::ControlEvent event,
                      bool inPropBar);
    // Plays the icon's animation "shipin<n>" once.
    virtual void setVideoSpineAnim(int n);
    const char* kindName() const override { return "ZTCountDownFreeVideo"; }

    void update(float dt) override;

    bool isInPropBar() const { return inPropBar_; }
    // The button takes taps, or not.
    void setButtonEnabel(bool enabled);
    bool isButtonEnable() const;
    void setCoutDown(bool counting) { counting_ = counting; }
    bool isCountingDown() const { return counting_; }
    // A watched video: the button rests for the configured time ("08_VideoCountDownTime", 120 s unless
    // set) from now.
    void playVideoFinsh();
    // Shows the rest left, or the offer with the badge by ad readiness.
    void RefreshVideoTime();
    void refreshLanguage() {}

private:
    bool inPropBar_ = true;
    bool counting_ = false;
    float elapsed_ = 0.0f;
    engine::ControlButton* button_ = nullptr;
    engine::NineSliceSprite* panel_ = nullptr;
    engine::Sprite* caption_ = nullptr;
    // The hall's icon, which replays now and then while the offer stands; the bar has its skeleton alone.
    UI_CommonSpineIcon* icon_ = nullptr;
    engine::SkeletonNode* skeleton_ = nullptr;
    OVImageLabelSpriteFormated* timeLabel_ = nullptr;
    engine::Node* coinRow_ = nullptr;
    engine::Label* amount_ = nullptr;
    engine::Sprite* badge_ = nullptr;
};
