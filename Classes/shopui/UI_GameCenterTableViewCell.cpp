/*
 * Builds a table row of two app panels, refills it for another row, and turns a tap on a green
 * button into an impression and a click report. init and SetData both ask moregameslots which slot
 * belongs at a row and column, and store the slot's number as the panel's tag. toBuyMenuItem goes
 * the other way, from the tag of the button's parent to a record in the list. SetData works on the
 * node pointers that init stored, so a panel keeps its column for the life of the cell.
 */
#include "shopui/UI_GameCenterTableViewCell.h"

#include <vector>

#include "app/MoreGameSlots.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "sdk/config/AppMoreItem.h"
#include "shop/OcbMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr const char* kPanel = "UI/moregame/dikuang.png";
constexpr float kReflection = -2.0f;
constexpr float kPopStep = 0.1f;

// Returns a copy, so a record index from moregameslots holds only for the copy whose size was
// passed in. Callers take one copy and use it for both the lookup and the read.
std::vector<nimbo::AppMoreItem> currentList() {
    return ZTUtilities::getInstance()->getMore();
}

// Walks the tree depth first. The opacity read before zeroing becomes the target, so a child at
// 128 ends at 128 again and not at 255. The node passed in keeps its own opacity.
void fadeDescendantsIn(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        const auto opacity = child->getOpacity();
        child->setOpacity(0);
        child->runAction(engine::FadeTo::create(1.6f, opacity));
        fadeDescendantsIn(child);
    }
}

}  // namespace

UI_GameCenterTableViewCell* UI_GameCenterTableViewCell::create(int row, int appCount) {
    return engine::createObject<UI_GameCenterTableViewCell>(row, appCount);
}

bool UI_GameCenterTableViewCell::init(int row, int appCount) {
    if (!TableCell::init()) {
        return false;
    }
    appCount_ = appCount;
    const std::vector<nimbo::AppMoreItem> list = currentList();
    const float window = engine::Director::getInstance()->getWinSize().width;
    // Three equal gaps share what two 320-wide panels leave of the window. At a width of 700 the
    // gap is 20, the centres lie at 180 and 520, and 20 remains at the right edge.
    const float spacing = (window - 640.0f) / 3.0f;
    for (int i = 0; i < kSlots; ++i) {
        const moregameslots::Slot slot = moregameslots::slot(row, i, appCount, list.size());
        engine::NineSliceSprite* panel = engine::NineSliceSprite::create(kPanel);
        if (!panel) {
            return false;
        }
        panels_[i] = panel;
        // Transparent because the frame added below carries the same picture; the panel gives the
        // slot its place, scale, visibility and tag.
        panel->setOpacity(0);
        panel->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        panel->setPosition(engine::Vec2(spacing + 160.0f + (spacing + 320.0f) * static_cast<float>(i), 0.0f));
        panel->setVisible(slot.shown);
        // The tag is how a tap finds its app: toBuyMenuItem reads it from the button's parent, so
        // the button must stay a direct child of the panel.
        addChild(panel, 0, slot.number);
        const engine::Size size = panel->getContentSize();
        const engine::Vec2 centre(size.width * 0.5f, size.height * 0.5f);

        ZTLockCtlButton* frame = ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create(kPanel));
        if (frame) {
            frame->addHandler(engine::ControlEvent::TouchUpInside,
                              [this](engine::Ref* sender, engine::ControlEvent event) {
                                  selectAnimationCallFunc(sender, event);
                              });
            frame->setEnabled(false);
            frame->setPosition(centre);
            panel->addChild(frame, 1, kFrameTag);
            // Guards the index into the list; a slot without a readable record gets no icon here
            // and an empty name below.
            if (slot.readable) {
                if (engine::Sprite* icon = engine::Sprite::create(list[slot.record].getLocalImagePath())) {
                    const engine::Size frameSize = frame->getContentSize();
                    icon->setPosition(engine::Vec2(frameSize.width * 0.5f, frameSize.height * 0.5f + 88.0f));
                    frame->addChild(icon, 1, kIconTag);
                    ZTUtilities::ShowReflection(icon, kReflection);
                    icons_[i] = icon;
                }
            }
        }

        engine::Label* name = UIResMgr::creatSystemWhiteBalckTTFLabel(
            slot.readable ? list[slot.record].getName() : std::string(), 29,
            engine::Size(size.width - 20.0f, 65.0f), normalFont_color_B1, normalFont_color_B1);
        name->setWrap(true);
        name->setDimensions(size.width * 0.78f, 60.0f);
        name->setOverflow(engine::Label::Overflow::Shrink);
        name->setPosition(engine::Vec2(size.width * 0.5f, 170.0f));
        panel->addChild(name, 1, kNameTag);
        names_[i] = name;

        ZTLockCtlButton* free =
            ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create(UI_BUTTON_GREEN_SMALL));
        if (free) {
            free->setZoomOnPress(1.1f);
            free->addHandler(
                engine::ControlEvent::TouchUpInside,
                [this](engine::Ref* sender, engine::ControlEvent event) { toBuyMenuItem(sender, event); });
            free->setPosition(engine::Vec2(size.width * 0.5f, 80.0f));
            panel->addChild(free, 5, kFrameTag);
            const engine::Size button = free->getContentSize();
            engine::Label* caption = UIResMgr::creatTTFLabel(
                "button_free", 38, white_color, static_cast<int>(button.width * 0.75f),
                static_cast<int>(button.height * 0.8f), true, false, outline_color, 0, false, shadow_color,
                engine::Size());
            caption->setPosition(engine::Vec2(button.width * 0.5f, button.height * 0.6f));
            ZTUtilities::setOutline(caption, outline_color, 1);
            free->addChild(caption, 0, kFrameTag);
            buttons_[i] = free;
        }

        // The apps pop in one after the other.
        panel->setScale(0.0f);
        // A slot numbered 3 waits 0.2 seconds, grows to 1.2 in 0.2 and settles at 1.0 in 0.1, so
        // it is done at 0.5 seconds.
        panel->runAction(engine::Sequence::create(
            {engine::Delay::create(static_cast<float>(slot.number - 1) * kPopStep),
             engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f)}));
    }
    return true;
}

// Changes the nodes from init in place. The app count is the one given at creation, while the list
// and its size are those of this moment.
void UI_GameCenterTableViewCell::SetData(int row) {
    const std::vector<nimbo::AppMoreItem> list = currentList();
    for (int i = 0; i < kSlots; ++i) {
        if (!panels_[i]) {
            continue;
        }
        const moregameslots::Slot slot = moregameslots::slot(row, i, appCount_, list.size());
        if (icons_[i] && slot.shown) {
            icons_[i]->setTexture(list[slot.record].getLocalImagePath());
            // The old reflection belongs to the former picture. Without clearing it, reflections
            // would pile up on a cell that is refilled again and again.
            icons_[i]->removeAllChildren();
            ZTUtilities::ShowReflection(icons_[i], kReflection);
        }
        if (names_[i] && slot.readable) {
            names_[i]->setText(list[slot.record].getName());
            names_[i]->setOverflow(engine::Label::Overflow::Shrink);
        }
        panels_[i]->setVisible(slot.shown);
        // The tag has to follow the row, or a tap would report the app shown before.
        panels_[i]->setTag(slot.number);
    }
}

void UI_GameCenterTableViewCell::toBuyMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !button->getParent()) {
        return;
    }
    const std::vector<nimbo::AppMoreItem> list = currentList();
    // The tag dates from the last build or refill but the size is current, so a negative answer
    // must stop the tap before the list is indexed.
    const int record = moregameslots::tappedRecord(button->getParent()->getTag(), list.size());
    if (record < 0) {
        return;
    }
    OcbMgr::onMoreItemDidPresent(list[record]);
    OcbMgr::onMoreItemDidClick(list[record]);
}

void UI_GameCenterTableViewCell::selectAnimationCallFunc(engine::Ref*, engine::ControlEvent event) {
    if (event == engine::ControlEvent::TouchUpInside) {
        ZTUtilities::playEffect("sound/button.mp3");
    }
}

void UI_GameCenterTableViewCell::PlayFadeIn(engine::Node* node) {
    if (!node) {
        return;
    }
    node->setVisible(true);
    fadeDescendantsIn(node);
}
