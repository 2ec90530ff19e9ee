/*
 * Builds and refills one cell of a more-games row, and turns a tap on its icon into an impression
 * and a click for the game shown. create stores the index and runs init, which puts the icon
 * button and the name into one container; SetData later shows another game in those same nodes.
 * The container's tag carries the row index plus one, and selectGameCallFunc finds the tapped game
 * from that tag, not from index_.
 */
#include "postgame/UI_FinishGameCenterTableViewCell.h"

#include <string>
#include <vector>

#include "app/ResultRules.h"
#include "engine/actions/Delay.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "sdk/config/AppMoreItem.h"
#include "shop/OcbMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr int kIconTag = 10;
constexpr engine::Color4B kNameColour(242, 135, 11, 255);

}  // namespace

UI_FinishGameCenterTableViewCell* UI_FinishGameCenterTableViewCell::create(
    int index, int count, UI_FinishGameCenterTableViewCellDelegate* delegate) {
    return engine::createObjectBuiltBy<UI_FinishGameCenterTableViewCell>(
        [&](UI_FinishGameCenterTableViewCell& cell) {
            cell.index_ = index;
            cell.delegate_ = delegate;
            // The index has to be stored before init(count) runs, because init picks the game from
            // index_.
            return cell.TableCell::init() && cell.init(count);
        });
}

bool UI_FinishGameCenterTableViewCell::init(int count) {
    count_ = count;
    const std::vector<nimbo::AppMoreItem> list = ZTUtilities::getInstance()->getMore();
    const int item = resultrules::moreItemIndex(index_, count_);
    // A row without a game still counts as success: the cell stays without a container, and
    // SetData later returns early because of that.
    if (!resultrules::hasMoreItem(item, list.size())) {
        return true;
    }
    const nimbo::AppMoreItem& game = list[static_cast<size_t>(item)];
    container_ = engine::Node::create();
    const std::string image = game.getLocalImagePath();
    // Without an image path or a sprite the cell gets no button but still shows the name, so
    // iconButton_ can be null while container_ is set.
    if (engine::NineSliceSprite* icon = image.empty() ? nullptr : engine::NineSliceSprite::create(image)) {
        iconButton_ = ZTLockCtlButton::createLockItem(icon);
        iconButton_->addHandler(
            engine::ControlEvent::TouchUpInside,
            [this](engine::Ref* sender, engine::ControlEvent event) { selectGameCallFunc(sender, event); });
        iconButton_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        iconButton_->setPosition(0.0f, 84.0f);
        container_->addChild(iconButton_, 1, kIconTag);
    }
    container_->setPosition(resultrules::moreContainerX(count_), 34.0f);
    container_->setVisible(index_ < count_);
    nameLabel_ = UIResMgr::creatSystemWhiteBalckTTFLabel(game.getName(), 30, engine::Size(150.0f, 60.0f),
                                                         kNameColour, black_color);
    nameLabel_->setOverflow(engine::Label::Overflow::Shrink);
    nameLabel_->setPosition(0.0f, -12.0f);
    nameLabel_->setTextColor(white_color);
    container_->addChild(nameLabel_, 1);
    // The tag is the index plus one: row 2 gets tag 3, and the tap handler subtracts one to get
    // back to 2.
    addChild(container_, 0, index_ + 1);
    container_->setScale(0.0f);
    // The index staggers the entrance: row 3 waits 0.3 s, grows to full size in 0.2 s and settles
    // at 0.85 in another 0.1 s.
    container_->runAction(engine::Sequence::create({engine::Delay::create(static_cast<float>(index_) * 0.1f),
                                                    engine::ScaleTo::create(0.2f, 1.0f),
                                                    engine::ScaleTo::create(0.1f, 0.85f)}));
    return true;
}

void UI_FinishGameCenterTableViewCell::SetData(int index) {
    const std::vector<nimbo::AppMoreItem> list = ZTUtilities::getInstance()->getMore();
    const int item = resultrules::moreItemIndex(index, count_);
    if (!resultrules::hasMoreItem(item, list.size()) || !container_) {
        return;
    }
    // Nothing changes before the checks above pass, so a refill that fails leaves the old game,
    // index and tag matching each other.
    index_ = index;
    const nimbo::AppMoreItem& game = list[static_cast<size_t>(item)];
    const std::string image = game.getLocalImagePath();
    if (index < count_ && iconButton_ && !image.empty()) {
        if (engine::NineSliceSprite* normal = engine::NineSliceSprite::create(image)) {
            iconButton_->setBackground(normal, engine::ControlState::Normal);
            iconButton_->setBackground(engine::NineSliceSprite::create(image),
                                       engine::ControlState::Highlighted);
        }
    }
    if (nameLabel_) {
        nameLabel_->setOverflow(engine::Label::Overflow::Shrink);
        nameLabel_->setText(game.getName());
    }
    container_->setVisible(index < count_);
    // The tag has to follow the index, or a tap on the reused cell would report the game it showed
    // before.
    container_->setTag(index + 1);
}

void UI_FinishGameCenterTableViewCell::selectGameCallFunc(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !button->getParent()) {
        return;
    }
    const int item = button->getParent()->getTag() - 1;
    ZTUtilities::playEffect("sound/button.mp3");
    const std::vector<nimbo::AppMoreItem> list = ZTUtilities::getInstance()->getMore();
    // The list may have shrunk since the cell was filled, so the index is checked again before it
    // is used.
    if (!resultrules::hasMoreItem(item, list.size())) {
        return;
    }
    OcbMgr::onMoreItemDidPresent(list[static_cast<size_t>(item)]);
    OcbMgr::onMoreItemDidClick(list[static_cast<size_t>(item)]);
}
