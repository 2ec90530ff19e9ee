/*
 * Builds a tappable side button and moves it on and off the screen. init takes the tappable part
 * from sidebutton::build, adds a see-through panel that carries the icon, text and badge, and
 * fills the badge through RefreshInfo. moveInOut scales or slides the whole node and has moving_
 * set; a call at the end of the action reaches moveInFinishCall or moveOutFinishCall, which clears
 * it. Until then further moves are dropped, not queued.
 */
#include "shopui/ZTCountDownFlip.h"

#include <cstdio>

#include "app/GameDataService.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "shopui/SideButton.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"

namespace {
constexpr float kDelay = 0.1f;
constexpr float kMove = 0.3f;
// How far beyond its edge the side bar rests, in its widths.
constexpr float kOutside = 1.2f;
}  // namespace

ZTCountDownFlip* ZTCountDownFlip::create(engine::Ref* target, const engine::ControlHandler& handler,
                                         engine::ControlEvent event, bool fromLeft, bool sideBar) {
    // The edge is the button's before its init lays it out.
    return engine::createObjectBuiltBy<ZTCountDownFlip>([&](ZTCountDownFlip& button) {
        button.fromLeft_ = fromLeft;
        return button.init(target, handler, event, sideBar);
    });
}

bool ZTCountDownFlip::init(engine::Ref* target, const engine::ControlHandler& handler,
                           engine::ControlEvent event, bool sideBar) {
    sideBar_ = sideBar;
    moving_ = false;
    const char* picture = !sideBar    ? "UI/newgame/dikuang2.png"
                          : fromLeft_ ? "UI/start/tanchubarL.png"
                                      : "UI/start/tanchubarR.png";
    if (!sidebutton::build(this, picture, target, handler, event, kButtonTag)) {
        return false;
    }
    button_ = dynamic_cast<engine::ControlButton*>(getChildByTag(kButtonTag));
    panel_ = engine::NineSliceSprite::create("UI/newgame/dikuang2.png");
    if (!button_ || !panel_) {
        return false;
    }
    // The panel is only a carrier: at opacity 0 its own picture is not seen, yet its size still
    // places everything on it.
    panel_->setOpacity(0);
    if (sideBar) {
        panel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        panel_->setPosition(engine::Vec2(0.0f, button_->getPosition().y + 5.0f));
    } else {
        // The size must be set before it is read into panel below, since the children's places are
        // worked out from it. A side bar's panel keeps the size it was created with.
        panel_->setPreferredSize(getContentSize());
        panel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        panel_->setPosition(button_->getPosition());
    }
    addChild(panel_);
    const engine::Size panel = panel_->getContentSize();

    const engine::Vec2 labelAt = sideBar ? engine::Vec2(panel.width * 0.5f + (fromLeft_ ? 0.0f : 5.0f), 20.0f)
                                         : engine::Vec2(panel.width * 0.5f, panel.height * 0.2f);
    caption_ = engine::Sprite::create("UI/hall/home_tbwenzidi.png");
    if (caption_) {
        caption_->setVisible(!sideBar);
        caption_->setPosition(labelAt);
        panel_->addChild(caption_, 1);
    }
    icon_ = UI_CommonSpineIcon::create("spines/ui_1.json", "spines/ui_1.atlas", sideBar ? 1.0f : 0.86f,
                                       "fenxiang2", "", false, false);
    if (icon_) {
        icon_->setPosition(sideBar ? engine::Vec2(panel.width * 0.5f + 10.0f, panel.height * 0.5f + 17.0f)
                                   : engine::Vec2(panel.width * 0.5f, panel.height * 0.35f));
        panel_->addChild(icon_);
    }
    engine::Label* label = UIResMgr::creatLabel("start_bonus", 24, white_color, 0, 0);
    label->setOutline(outline_color, 2);
    label->setPosition(labelAt);
    panel_->addChild(label, 2);
    badge_ = engine::Sprite::create("UI/common/hong1.png");
    if (badge_) {
        badge_->setPosition(fromLeft_ ? engine::Vec2(panel.width - 25.0f, panel.height - 30.0f)
                                      : engine::Vec2(panel.width - 15.0f, panel.height - 20.0f));
        panel_->addChild(badge_, 4);
    }
    // Comes last because it changes badge_, which starts on the picture for 1 and keeps it when
    // none are left.
    RefreshInfo();
    return true;
}

void ZTCountDownFlip::RefreshInfo() {
    const int left = GameDataService::getGameInstance()->getFlipInterTodayLastTimes();
    if (left < 1 || !badge_) {
        return;
    }
    char picture[48];
    // Three left gives hong3.png; the largest int makes 28 characters, so 48 are enough.
    std::snprintf(picture, sizeof picture, "UI/common/hong%d.png", left);
    // A count without a picture of its own keeps the badge as it is.
    badge_->setTexture(std::string(picture));
}

void ZTCountDownFlip::setButtonEnabel(bool enabled) {
    button_->setEnabled(enabled);
}

// Sets moving_ here rather than before moveInOut's tests, so a bar already where it is asked to be
// stays free to move. The closing call clears the flag: stopping this node's actions halfway would
// leave moveInOut ignoring later calls.
void ZTCountDownFlip::slide(const engine::Vec2& to, bool in) {
    moving_ = true;
    runAction(engine::Sequence::create(
        {engine::Delay::create(kDelay), engine::MoveTo::create(kMove, to),
         engine::Call::create([this, in] { in ? moveInFinishCall() : moveOutFinishCall(); })}));
}

void ZTCountDownFlip::moveInOut(bool in) {
    if (moving_) {
        return;
    }
    const float window = engine::Director::getInstance()->getWinSize().width;
    const float width = getContentSize().width;
    const engine::Vec2 at = getPosition();
    if (in) {
        // Taps count from the start of a move in and stop at the start of a move out, even when
        // the bar is already in place and no slide follows.
        setButtonEnabel(true);
        RefreshInfo();
    } else {
        setButtonEnabel(false);
    }
    if (!sideBar_) {
        moving_ = true;
        if (in) {
            // Undoes the hiding by moveOutFinishCall; the zero scale makes the button grow from
            // nothing, even if it was already showing.
            setVisible(true);
            setScale(0.0f);
        }
        runAction(engine::Sequence::create(
            {engine::Delay::create(kDelay), engine::ScaleTo::create(kMove, in ? 1.0f : 0.0f),
             engine::Call::create([this, in] { in ? moveInFinishCall() : moveOutFinishCall(); })}));
        return;
    }
    if (in) {
        // x tells whether the bar is outside, so it must first be placed past its edge to slide
        // in. With the anchor on that edge, a bar 100 wide goes from -120 to 0 on the left, and in
        // a window 640 wide from 760 to 640 on the right.
        if (fromLeft_ && at.x < 0.0f) {
            setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            setPosition(engine::Vec2(-kOutside * width, at.y));
            slide(engine::Vec2(0.0f, at.y), true);
        } else if (!fromLeft_ && at.x > window) {
            setAnchorPoint(engine::Vec2(1.0f, 0.5f));
            setPosition(engine::Vec2(window + kOutside * width, at.y));
            slide(engine::Vec2(window, at.y), true);
        }
        return;
    }
    if (fromLeft_ && at.x >= 0.0f) {
        slide(engine::Vec2(-kOutside * width, at.y), false);
    } else if (!fromLeft_ && at.x <= window) {
        slide(engine::Vec2(window + kOutside * width, at.y), false);
    }
}

// Puts the bar exactly on its edge: a hair beyond it, moveInOut would take the bar for one outside
// and not slide it out.
void ZTCountDownFlip::moveInFinishCall() {
    moving_ = false;
    if (sideBar_) {
        setPositionX(fromLeft_ ? 0.0f : engine::Director::getInstance()->getWinSize().width);
    }
}

void ZTCountDownFlip::moveOutFinishCall() {
    moving_ = false;
    // A side bar stays visible out there; moveInOut finds it by its x instead.
    if (!sideBar_) {
        setVisible(false);
    }
}
