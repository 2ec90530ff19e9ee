/*
 * Draws a section heading of the picker: init builds a bar with an empty label, and SetData fills
 * it for each row the cell is used for. It has no tick and ignores the selected flag.
 */
#include "hall/UI_SettingLanguageTitleCell.h"

#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

UI_SettingLanguageTitleCell* UI_SettingLanguageTitleCell::create(int) {
    return engine::createObject<UI_SettingLanguageTitleCell>();
}

bool UI_SettingLanguageTitleCell::init() {
    if (!TableCell::init()) {
        return false;
    }
    setReuseIdentifier(kReuseId);
    bar_ = engine::Sprite::create("UI/settinglanguage/tiao_title.png");
    // The cell is still created without its picture, only with no label, which SetData allows for.
    if (!bar_) {
        return true;
    }
    bar_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    bar_->setPosition(engine::Vec2(312.0f, 0.0f));
    addChild(bar_);
    const engine::Size bar = bar_->getContentSize();

    text_ = UIResMgr::creatLanguageLabel("", 30, 0, white_color);
    if (text_) {
        text_->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        // The label has a fixed box of 454 by 38, and a translation too long for it is drawn
        // smaller instead of running past the bar.
        text_->setDimensions(454.0f, 38.0f);
        text_->setOverflow(engine::Label::Overflow::Shrink);
        text_->setOutline(outline_color_b1, 2);
        text_->setPosition(engine::Vec2(bar.width * 0.5f, bar.height * 0.5f));
        bar_->addChild(text_);
    }
    return true;
}

void UI_SettingLanguageTitleCell::SetData(const LanguageData& data) {
    if (text_) {
        text_->setText(data.text);
        text_->setTextColor(data.colour);
    }
}
