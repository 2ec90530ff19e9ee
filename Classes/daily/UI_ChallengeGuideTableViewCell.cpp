/*
 * Shows the picture of one guide page. The sprite is made by the first SetData call that finds its
 * image and only changes texture after that, so the table can reuse a cell for another page.
 */
#include "daily/UI_ChallengeGuideTableViewCell.h"

#include <string>

#include "engine/base/Create.h"
#include "engine/widgets/Sprite.h"

namespace {

const engine::Vec2 kPictureAt(298.0f, 510.0f);

std::string pictureOf(int index) {
    return "UI/tips/icon" + std::to_string(index) + ".png";
}

}  // namespace

UI_ChallengeGuideTableViewCell* UI_ChallengeGuideTableViewCell::create(int index) {
    return engine::createObject<UI_ChallengeGuideTableViewCell>(index);
}

bool UI_ChallengeGuideTableViewCell::init(int index) {
    if (!TableCell::init()) {
        return false;
    }
    SetData(index);
    return true;
}

void UI_ChallengeGuideTableViewCell::SetData(int index) {
    if (!picture_) {
        // A page without its picture shows none until it is given one that exists.
        picture_ = engine::Sprite::create(pictureOf(index));
        if (!picture_) {
            return;
        }
        // Anchored at the middle of its top edge, so pictures of different heights all hang from
        // the same line, y = 510.
        picture_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        addChild(picture_);
    } else {
        picture_->setTexture(pictureOf(index));
    }
    picture_->setPosition(kPictureAt);
}
