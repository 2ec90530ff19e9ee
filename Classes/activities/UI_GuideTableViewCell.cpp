/*
 * A page starts with the picture for its index, and SetData swaps the picture once the guide's
 * type is known, so a cell can be filled again for another page.
 */
#include "activities/UI_GuideTableViewCell.h"

#include <string>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/widgets/Sprite.h"

namespace {

const engine::Vec2 kPictureAt(298.0f, 540.0f);

std::string pictureOf(int number) {
    return "UI/activity/guide/icon" + std::to_string(number) + ".png";
}

}  // namespace

UI_GuideTableViewCell* UI_GuideTableViewCell::create(int index) {
    return engine::createObject<UI_GuideTableViewCell>(index);
}

bool UI_GuideTableViewCell::init(int index) {
    if (!TableCell::init()) {
        return false;
    }
    picture_ = engine::Sprite::create(pictureOf(index + 1));
    if (!picture_) {
        engine::Log::warning("the guide picture %s is missing", pictureOf(index + 1).c_str());
        // A page without its picture still counts as made; SetData then returns at once.
        return true;
    }
    picture_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    picture_->setPosition(kPictureAt);
    addChild(picture_);
    return true;
}

void UI_GuideTableViewCell::SetData(int index, int type) {
    if (!picture_) {
        return;
    }
    // Each type has three pictures in a row, counted from 1: index 2 of type 1 gives 2 + 3 * 1 + 1
    // = 6.
    const std::string picture = pictureOf(index + 3 * type + 1);
    if (!picture_->setTexture(picture)) {
        engine::Log::warning("the guide picture %s is missing", picture.c_str());
    }
    picture_->setPosition(kPictureAt);
}
