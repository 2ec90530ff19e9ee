/*
 * Shows one of two states, an offer or a countdown, chosen by comparing a stored end time with the
 * present. init builds the parts once, and later calls only show, hide, move or animate them.
 * RefreshVideoTime makes the choice: init calls it first, update about once a second after that,
 * and playVideoFinsh right after storing a new end time. counting_ remembers which state is on
 * show, so that the switch back to the offer is made once rather than at every refresh.
 */
#include "shopui/ZTCountDownFreeVideo.h"

#include <cstdio>
#include <string>

#include "app/GameDataService.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/Sta.h"
#include "shopui/SideButton.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {
// The time label's height in the bar while it counts, and while it rests on the coin row.
constexpr float kCountingY = -3.0f;
// init also places the bar's coin row from this height: 25 - 30 = -5.
constexpr float kRestingY = 25.0f;
}  // namespace

ZTCountDownFreeVideo* ZTCountDownFreeVideo::create(engine::Ref* target, const engine::ControlHandler& handler,
                                                   engine::ControlEvent event, bool inPropBar) {
    return engine::createObject<ZTCountDownFreeVideo>(target, handler, event, inPropBar);
}

bool ZTCountDownFreeVideo::init(engine::Ref* target, const engine::ControlHandler& handler,
                                engine::ControlEvent event, bool inPropBar) {
    inPropBar_ = inPropBar;
    counting_ = false;
    elapsed_ = 0.0f;
    const char* picture = inPropBar ? "UI/start/Bonus1.png" : "UI/newgame/dikuang2.png";
    if (!sidebutton::build(this, picture, target, handler, event, kButtonTag)) {
        return false;
    }
    button_ = dynamic_cast<engine::ControlButton*>(getChildByTag(kButtonTag));

    panel_ = engine::NineSliceSprite::create(inPropBar ? "merge/daojucaoBig.png" : "UI/newgame/dikuang2.png");
    // These two are required, while the label, icon and badge may be missing. RefreshVideoTime
    // reads panel_ unchecked, so it must not run on a button whose init failed.
    if (!panel_ || !button_) {
        return false;
    }
    panel_->setOpacity(0);
    if (inPropBar) {
        panel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        panel_->setPosition(engine::Vec2(0.0f, button_->getPosition().y - 5.0f));
    } else {
        panel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        panel_->setPosition(button_->getPosition());
    }
    addChild(panel_, 1);
    const engine::Size panel = panel_->getContentSize();

    caption_ = engine::Sprite::create("UI/hall/home_tbwenzidi.png");
    if (caption_) {
        caption_->setPosition(engine::Vec2(panel.width * 0.5f, panel.height * 0.2f));
        caption_->setOpacity(inPropBar ? 0 : 255);
        panel_->addChild(caption_, 1);
    }

    // In the bar the icon never replays on its own, so it is a bare skeleton there: an icon that may
    // replay draws its interval from the engine's generator, which the game's deals share.
    engine::Node* icon = nullptr;
    // icon_ stays null in the bar, so later tests of it also keep hall-only steps out of the bar.
    // skeleton_ is filled in either layout, which lets setVideoSpineAnim work without telling them
    // apart.
    if (inPropBar) {
        skeleton_ = engine::SkeletonNode::create("spines/ui_1.json", "spines/ui_1.atlas", 1.0f);
        icon = skeleton_;
    } else if ((icon_ = UI_CommonSpineIcon::create("spines/ui_1.json", "spines/ui_1.atlas", 0.9f, "shipin2",
                                                   "", false, false))) {
        skeleton_ = icon_->getSkeleton();
        icon = icon_;
    }
    if (icon) {
        if (inPropBar) {
            icon->setPosition(engine::Vec2(panel.width * 0.5f, panel.height * 0.5f - 52.0f));
            icon->setScale(1.2f);
            skeleton_->scheduleUpdate();
        } else {
            icon->setPosition(engine::Vec2(panel.width * 0.5f, panel.height * 0.34f));
        }
        panel_->addChild(icon);
        setVideoSpineAnim(1);
    }

    timeLabel_ = ZTUtilities::font_white_L(kOVImageLabelFiles, kOVImageLabelCenter);
    if (timeLabel_) {
        timeLabel_->setScale(inPropBar ? 0.9f : 0.45f);
        timeLabel_->setPosition(inPropBar ? engine::Vec2(panel.width * 0.5f + 4.0f, kRestingY)
                                          : engine::Vec2(panel.width * 0.5f, panel.height * 0.2f));
        panel_->addChild(timeLabel_, 2);
    }
    // Without a time label the coin row still gets a place: on a bar panel 200 wide it lands at
    // (106, -30), with the label at (110, -5).
    const engine::Vec2 time = timeLabel_ ? timeLabel_->getPosition() : engine::Vec2(panel.width * 0.5f, 0.0f);

    coinRow_ = engine::Node::create();
    coinRow_->setPosition(inPropBar ? engine::Vec2(time.x + 6.0f, time.y - 30.0f)
                                    : engine::Vec2(time.x + 6.0f, time.y));
    coinRow_->setScale(inPropBar ? 1.5f : 1.0f);
    panel_->addChild(coinRow_, 1);
    const engine::Vec2 coinAt(-36.0f, 0.0f);
    if (engine::SkeletonNode* coin = UI_Creator::createCoinSpine(0.4f, true, 0.4f)) {
        coin->setPosition(coinAt);
        coinRow_->addChild(coin, 1);
    }
    engine::FontConfig font;
    font.fontFilePath = LocalizedMgr::getFont();
    font.fontSize = 25.0f;
    amount_ = UIResMgr::creatWhiteBalckTTFLabel(font, "+" + std::to_string(kCoins),
                                                engine::TextHAlignment::Left, 0, white_color);
    if (amount_) {
        amount_->setVerticalAlignment(engine::TextVAlignment::Center);
        amount_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        amount_->setPosition(coinAt + engine::Vec2(18.0f, 0.0f));
        amount_->setOutline(outline_color, 2);
        coinRow_->addChild(amount_, 2);
    }

    badge_ = engine::Sprite::create("merge/hong1.png");
    if (badge_) {
        badge_->setPosition(engine::Vec2(panel.width - 32.0f, panel.height - 30.0f));
        panel_->addChild(badge_, 2);
    }

    // Called before the first tick, so a countdown still running from earlier shows at once and
    // not a second later.
    RefreshVideoTime();
    scheduleUpdate();
    return true;
}

void ZTCountDownFreeVideo::setVideoSpineAnim(int n) {
    if (!skeleton_) {
        return;
    }
    char name[32];
    std::snprintf(name, sizeof name, "shipin%d", n);
    skeleton_->playAnimation(0, name, false);
    skeleton_->advance(0.0f);
}

// Taking off 1 instead of clearing keeps the remainder, so refreshes do not drift: 0.98 + 0.05 =
// 1.03 refreshes and leaves 0.03. After a long frame of 3.5 s there is one refresh in that frame
// and one in each of the next few, until the surplus is used up.
void ZTCountDownFreeVideo::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ > 1.0f) {
        elapsed_ -= 1.0f;
        RefreshVideoTime();
    }
}

void ZTCountDownFreeVideo::setButtonEnabel(bool enabled) {
    if (button_) {
        button_->setEnabled(enabled);
    }
}

bool ZTCountDownFreeVideo::isButtonEnable() const {
    return button_ && button_->isEnabled();
}

void ZTCountDownFreeVideo::playVideoFinsh() {
    // Stores the moment the wait ends, not its length: with 120 s and a clock at 1000 that is
    // 1120. It must come before the refresh, which reads it back and so starts the countdown
    // without waiting for the next tick.
    GameDataService::getGameInstance()->setFreePlayVideoNextTime(nimbo::Sta::getTimeSinceEpoch() +
                                                                 VoGameConfig::GetVideoCountDownTime());
    RefreshVideoTime();
}

// The countdown branch applies its whole state at each call, so a button enabled from outside
// during the wait is off again at the next refresh. The two moments being equal already counts as
// the offer.
void ZTCountDownFreeVideo::RefreshVideoTime() {
    const double next = GameDataService::getGameInstance()->getFreePlayVideoNextTime();
    const double now = nimbo::Sta::getTimeSinceEpoch();
    const float x = panel_->getContentSize().width * 0.5f + 4.0f;
    if (next > now) {
        if (timeLabel_) {
            // The cast drops the fraction: 59.8 s left is passed on as 59, and the last part of a
            // second as 0 while the button is still off.
            const std::string left = ZTUtilities::GetTimeString(static_cast<int>(next - now), false);
            timeLabel_->setTextWithSpace(left.c_str(), -7.0f, kOVImageLabelFiles, kOVImageLabelCenter);
            if (inPropBar_) {
                timeLabel_->setPosition(engine::Vec2(x, kCountingY));
            }
            timeLabel_->setVisible(true);
        }
        counting_ = true;
        if (icon_) {
            icon_->setStopped(true);
        }
        // Started again at each refresh for as long as the countdown runs; the hall's icon is
        // stopped first so that its own replays do not cut in.
        setVideoSpineAnim(3);
        coinRow_->setVisible(false);
        setButtonEnabel(false);
        if (badge_) {
            badge_->setVisible(false);
        }
        return;
    }
    if (inPropBar_ && timeLabel_) {
        timeLabel_->setPosition(engine::Vec2(x, kRestingY));
    }
    // Only on leaving a countdown: done at every refresh, this would restart the animation each
    // second and undo a setButtonEnabel(false) made by the owner during the offer.
    // setCoutDown(true) makes the next refresh of the offer go through it again.
    if (counting_) {
        counting_ = false;
        if (icon_) {
            icon_->setStopped(false);
        }
        setVideoSpineAnim(1);
        coinRow_->setVisible(true);
        if (timeLabel_) {
            timeLabel_->setVisible(false);
        }
        setButtonEnabel(true);
    }
    // Asked at every refresh of the offer, since ad readiness can change while the button's own
    // state does not.
    if (badge_) {
        badge_->setVisible(ZTUtilities::hasAdReward(ADRewardType::VideoOrGoodInterstitial,
                                                    ZTUtilities::bInterVideoCountDown()));
    }
}
