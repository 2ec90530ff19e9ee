/*
 * Draws one language row of the picker from a LanguageData, whose contents it shows but does not
 * store. The picker creates a cell or takes a recycled one, then fills it through SetData; on a
 * tap it moves the tick from the old row to the new one with disSelectCell and selectCell.
 */
#include "hall/UI_SettingLanguageCell.h"

#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

UI_SettingLanguageCell* UI_SettingLanguageCell::create(int) {
    return engine::createObject<UI_SettingLanguageCell>();
}

bool UI_SettingLanguageCell::init() {
    if (!TableCell::init()) {
        return false;
    }
    setReuseIdentifier(kReuseId);
    bar_ = engine::Sprite::create("UI/settinglanguage/tiao2.png");
    // Without the bar picture the cell still counts as created, but has no name or tick; the later
    // calls check for that.
    if (!bar_) {
        return true;
    }
    bar_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    bar_->setPosition(engine::Vec2(312.0f, 0.0f));
    addChild(bar_);
    const engine::Size bar = bar_->getContentSize();

    // Names are in the system font: each is written in its own script.
    name_ = UIResMgr::creatLanguageLabel("", 36, 0, white_color);
    if (name_) {
        name_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        name_->setPosition(engine::Vec2(30.0f, bar.height * 0.5f));
        bar_->addChild(name_);
    }
    tick_ = engine::Sprite::create("UI/settinglanguage/dduihao.png");
    if (tick_) {
        tick_->setScale(0.86f);
        tick_->setPosition(engine::Vec2(bar.width * 0.89f + 10.0f, bar.height * 0.6f + 4.0f));
        tick_->setVisible(false);
        bar_->addChild(tick_);
    }
    return true;
}

// Sets text, colour and tick together, so that a recycled cell keeps nothing of its previous row.
void UI_SettingLanguageCell::SetData(const LanguageData& data) {
    if (name_) {
        name_->setText(data.text);
        name_->setTextColor(data.colour);
    }
    if (tick_) {
        tick_->setVisible(data.selected);
    }
}

// Changes the picture only; the row's selected flag is the picker's to update.
void UI_SettingLanguageCell::selectCell() {
    if (tick_) {
        tick_->setVisible(true);
    }
}

void UI_SettingLanguageCell::disSelectCell() {
    if (tick_) {
        tick_->setVisible(false);
    }
}
