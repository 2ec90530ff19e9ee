/*
 * Draws one page of the end dialog as a large picture with a smaller card on top. init gives both
 * sprites the hourglass, and SetData then chooses medal, postcard or hourglass. As cells are
 * reused, a branch has to set again whatever another one may have changed, such as the card's
 * visibility.
 */
#include "activities/UI_ActivityEndTableViewCell.h"

#include <fmt/format.h>

#include "engine/base/Create.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr const char* kHourglass = "UI/activity/end/shalou.png";
constexpr float kCardScale = 0.35f;

}  // namespace

UI_ActivityEndTableViewCell* UI_ActivityEndTableViewCell::create(int index) {
    return engine::createObject<UI_ActivityEndTableViewCell>(index);
}

bool UI_ActivityEndTableViewCell::init(int) {
    if (!TableCell::init()) {
        return false;
    }
    picture_ = engine::Sprite::create(kHourglass);
    // A cell without its picture still counts as created; SetData returns early for it.
    if (!picture_) {
        return true;
    }
    // Anchored at the middle of the top edge, so pictures of different heights hang from the same
    // line.
    picture_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    picture_->setPosition(298.0f, 520.0f);
    addChild(picture_);
    card_ = engine::Sprite::create(kHourglass);
    if (card_) {
        const engine::Size size = picture_->getContentSize();
        card_->setScale(kCardScale);
        card_->setPosition(size.width / 2.0f, size.height * 0.52f);
        picture_->addChild(card_);
    }
    return true;
}

void UI_ActivityEndTableViewCell::showHourglass() {
    if (picture_->setTexture(kHourglass)) {
        picture_->setScale(1.0f);
        picture_->setPosition(298.0f, 520.0f);
    }
}

void UI_ActivityEndTableViewCell::SetData(int index, int form, int artFolder, int completed, int place) {
    if (!picture_) {
        return;
    }
    if (form == 1) {
        if (card_) {
            card_->setVisible(false);
        }
        if (place > 0) {
            // Scale and position change only together with the texture, so a missing picture
            // leaves the shown one laid out as before.
            if (picture_->setTexture(fmt::format("UI/activity/res/{0}/huizhang_{1}.png", artFolder, place))) {
                picture_->setScale(1.6f);
                picture_->setPosition(298.0f, 510.0f);
            }
        } else {
            showHourglass();
        }
        return;
    }
    if (form != 0) {
        return;
    }
    if (completed <= 0) {
        showHourglass();
        if (card_) {
            card_->setVisible(false);
        }
        return;
    }
    // Index counts from 0 and the file names from 1: index 0 gives bian1.png and bg1.png.
    if (picture_->setTexture(fmt::format("UI/activity/postcard/bian{0}.png", index + 1))) {
        picture_->setScale(1.0f);
        picture_->setPosition(298.0f, 510.0f);
    }
    if (card_) {
        card_->setTexture(fmt::format("UI/activity/res/{0}/bg{1}.png", artFolder, index + 1));
        // Read after the frame's texture is set, as its size may differ from the hourglass's.
        const engine::Size frame = picture_->getContentSize();
        card_->setPosition(frame.width / 2.0f, frame.height * 0.52f);
        card_->setVisible(true);
    }
}
