/*
 * Builds the hall's tab bar and turns a tap into a page change. init() creates the buttons, icons
 * and dots into arrays indexed by tab, and each button carries its index as a tag, which
 * toChooseMenuItem() reads back. An accepted tap restyles the bar, tells the live hall to slide
 * its pages through UI_HallScene::instance, and then moves the highlight. The dots are computed
 * once in init() and again when a daily goal or activity notification arrives.
 */
#include "hall/UI_HallTabNode.h"

#include <fmt/format.h>

#include "activity/ActivityManager.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "daily/UITaskDailyGoals.h"
#include "engine/actions/Call.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "hall/UI_HallScene.h"
#include "toolkit/UIConstants.h"

namespace {

constexpr int kDailyTab = 0;
constexpr int kCollectionTab = 2;
// Equal to the hall's kTabSlideSeconds, so the highlight and the pages take the same time. Change
// the two together.
constexpr float kSlideSeconds = 0.25f;
constexpr float kDotAt = 0.86f;

// For tab 2 this gives UI/hall/item2.png when chosen and UI/hall/item2_1.png otherwise.
std::string iconOf(int tab, bool chosen) {
    return fmt::format(chosen ? "UI/hall/item{0}.png" : "UI/hall/item{0}_1.png", tab);
}

}  // namespace

UI_HallTabNode* UI_HallTabNode::create(int count, int chosen) {
    return engine::createObject<UI_HallTabNode>(count, chosen);
}

// The count and flags are needed only to make the call; the bar uses nothing but the yes or no.
bool UI_HallTabNode::dailyGoalWaits() {
    int count = 0;
    int flags[4] = {};
    return UITaskDailyGoals::queryTask(count, flags);
}

bool UI_HallTabNode::collectionNews() {
    return GameDataService::getGameInstance()->getIsGetOneCup() || ActivityManager::instance()->getIsTips();
}

bool UI_HallTabNode::init(int count, int chosen) {
    if (!TabNode::init()) {
        return false;
    }
    chosen_ = chosen;
    // Capped because the button, icon and dot arrays hold kTabs entries and are indexed by the
    // loop below.
    count_ = count < kTabs ? count : kTabs;
    design_ = kSizeDevice;
    background_ = engine::NineSliceSprite::create("UI/hall/ditiao.png");
    if (!background_) {
        // Without the bar picture the node still counts as created, but has no buttons and no
        // subscriptions. The arrays stay null, and the methods that read them test for that.
        return true;
    }
    const engine::Size bar = background_->getContentSize();
    background_->setPosition(engine::Vec2(0.5f * design_.width, bar.height * 0.5f - 7.0f));
    addChild(background_);
    float iconHeight = 0.0f;
    if (engine::Sprite* measure = engine::Sprite::create("UI/hall/item0_1.png")) {
        // Measured once from an unchosen icon and used for every tab, so all icons stand on one
        // base line. They are anchored at the bottom, so a taller chosen picture grows upwards.
        iconHeight = measure->getContentSize().height;
    }
    for (int i = 0; i < count_; ++i) {
        engine::ControlButton* button = engine::ControlButton::create(
            engine::NineSliceSprite::create(fmt::format("UI/hall/ditiao{}.png", i)));
        if (!button) {
            continue;
        }
        const float bw = button->getContentSize().width;
        // Offsets count from the middle tab: with a bar 600 wide and buttons of 200, the centres
        // are at 100, 300 and 500. The i - 1 assumes a row of three, so another number of tabs
        // needs a new formula.
        const float x = bar.width * 0.5f + static_cast<float>(i - 1) * bw;
        button->setZoomOnPress(1.0f);
        button->setTag(i);
        button->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        button->setPosition(engine::Vec2(x, 8.0f));
        button->setOpacity(i == chosen_ ? 255 : 0);
        button->addHandler(
            engine::ControlEvent::TouchUpInside,
            [this](engine::Ref* sender, engine::ControlEvent event) { toChooseMenuItem(sender, event); });
        background_->addChild(button, 3);
        buttons_[static_cast<size_t>(i)] = button;
        // The highlight is made along with the chosen button because it needs that button's x. If
        // the chosen index matches no created button there is no highlight, and toChooseMenuItem()
        // skips the slide.
        if (i == chosen_) {
            highlight_ = engine::NineSliceSprite::create("UI/hall/ditiao2.png");
            if (highlight_) {
                highlight_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
                highlight_->setPosition(engine::Vec2(x, 0.0f));
                highlight_->setOpacity(0);
                background_->addChild(highlight_, 2);
            }
        }
        engine::Sprite* frame = engine::Sprite::create("UI/hall/kuang.png");
        if (frame) {
            const engine::Size buttonSize = button->getContentSize();
            frame->setPosition(engine::Vec2(buttonSize.width * 0.5f, buttonSize.height * 0.5f));
            frame->setOpacity(0);
            button->addChild(frame, 10);
            engine::Sprite* icon = engine::Sprite::create(iconOf(i, i == chosen_));
            if (icon) {
                const engine::Size frameSize = frame->getContentSize();
                icon->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
                icon->setPosition(
                    engine::Vec2(frameSize.width * 0.5f, frameSize.height * 0.5f - iconHeight * 0.5f));
                frame->addChild(icon);
                icons_[static_cast<size_t>(i)] = icon;
                engine::Sprite* dot = engine::Sprite::create("UI/common/yuandian.png");
                if (dot) {
                    icon->addChild(dot);
                    dots_[static_cast<size_t>(i)] = dot;
                    placeDot(i);
                    // Tab 0 follows the daily goals and tab 2 the collection. For tab 1 the
                    // expression is false, so its dot exists but starts hidden.
                    dot->setVisible(i == kDailyTab ? dailyGoalWaits()
                                                   : i == kCollectionTab && collectionNews());
                }
            }
        }
        if (i < count_ - 1) {
            if (engine::Sprite* separator = engine::Sprite::create("UI/hall/xian.png")) {
                // Half a button left of centre for i = 0 and half right for i = 1, which are the
                // borders between neighbours: 200 and 400 in a bar of 600 with buttons of 200.
                separator->setPosition(
                    engine::Vec2(bar.width * 0.5f + (static_cast<float>(i) - 0.5f) * bw, 50.0f));
                separator->setVisible(false);
                background_->addChild(separator, 3);
            }
        }
    }
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // Completing a goal and claiming its reward can both change the answer, so both lead to a
    // fresh query rather than to a fixed on or off.
    keepUntilExit(centre->subscribe(NOTIFICATION_DAILYGOALSCOMPLETE, [this](void*) { RefreshDailyGoal(); }));
    keepUntilExit(
        centre->subscribe(NOTIFICATION_DAILYGOALSREWARDCLAIMED, [this](void*) { RefreshDailyGoal(); }));
    keepUntilExit(centre->subscribe(EVENT_ACTIVITY_TIPSCAHNGE, [this](void*) { RefreshCollectionSign(); }));
    return true;
}

void UI_HallTabNode::placeDot(int tab) {
    engine::Sprite* icon = icons_[static_cast<size_t>(tab)];
    engine::Sprite* dot = dots_[static_cast<size_t>(tab)];
    if (icon && dot) {
        const engine::Size size = icon->getContentSize();
        // The dot is a child of the icon, so it is placed in the icon's own size: for an icon of
        // 100 by 80 it sits at (86, 68.8).
        dot->setPosition(engine::Vec2(kDotAt * size.width, kDotAt * size.height));
    }
}

bool UI_HallTabNode::isDotShown(int tab) const {
    if (tab < 0 || tab >= kTabs || !dots_[static_cast<size_t>(tab)]) {
        return false;
    }
    return dots_[static_cast<size_t>(tab)]->isVisible();
}

void UI_HallTabNode::RefreshDailyGoal() {
    if (engine::Sprite* dot = dots_[kDailyTab]) {
        dot->setVisible(dailyGoalWaits());
    }
}

void UI_HallTabNode::RefreshCollectionSign() {
    if (engine::Sprite* dot = dots_[kCollectionTab]) {
        dot->setVisible(collectionNews());
    }
}

// Taps that must change nothing are turned away before any state is touched. The old chosen_ is
// needed for those tests, so it is replaced only further down.
void UI_HallTabNode::toChooseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    auto* tapped = dynamic_cast<engine::Node*>(sender);
    if (!tapped) {
        return;
    }
    const int index = tapped->getTag();
    if (index == chosen_) {
        return;
    }
    // A credit waiting on the daily goals keeps the player there.
    if (chosen_ == kDailyTab && dailyGoalWaits()) {
        return;
    }
    // Opening the daily page hides its dot, but does not lift the hold above, which queries the
    // goals again instead of looking at the dot.
    if (index == kDailyTab && dots_[kDailyTab]) {
        dots_[kDailyTab]->setVisible(false);
    }
    for (int j = 0; j < count_; ++j) {
        const size_t k = static_cast<size_t>(j);
        if (buttons_[k]) {
            buttons_[k]->setOpacity(j == index ? 255 : 0);
        }
        if (icons_[k]) {
            icons_[k]->setTexture(iconOf(j, j == index));
            // The chosen and unchosen pictures may differ in size, so the dot is placed again
            // after each texture change.
            placeDot(j);
        }
    }
    if (UI_HallScene::instance) {
        UI_HallScene::instance->chooseTab(index);
    }
    chosen_ = index;
    engine::ControlButton* target = buttons_[static_cast<size_t>(index)];
    if (highlight_ && target) {
        // A second tap during a slide would otherwise leave two moves pulling at the highlight.
        // Stopping the first lets the new one start from wherever the highlight is.
        highlight_->stopAllActions();
        highlight_->runAction(engine::Sequence::create(
            {engine::MoveTo::create(kSlideSeconds,
                                    engine::Vec2(target->getPositionX(), highlight_->getPositionY())),
             engine::Call::create([this, index] { MoveToEnd(index); })}));
    }
}
