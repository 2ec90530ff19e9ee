/*
 * Draws one row of the ranking: a bar with medal, place, name and score. init builds the parts
 * with neutral content, and SetData fills them for a row, as often as the table reuses the cell.
 * The parts are children of the bar, so hiding the bar hides the whole row; SetData and
 * setCellVisible use this while a copy of the player's row slides over the table.
 */
#include "activities/UI_MatchTableViewCell.h"

#include <fmt/format.h>

#include <cmath>

#include "app/MatchScreenRules.h"
#include "app/SafeNumbers.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kPlaceColour(111, 47, 0, 255);
constexpr engine::Color4B kRowColour(135, 69, 21, 255);
constexpr const char* kBar = "UI/activity/match/tiao.png";
constexpr const char* kOwnBar = "UI/activity/match/tiao1.png";
// The rows' medals come from the match's own picture set.
constexpr int kRowMedalSet = 99;

// The label gets 80% of the medal's width, so that the number fits inside the medal: a width of 50
// leaves 40.
engine::Label* placeLabel(int place, float medalWidth) {
    engine::Label* label =
        UIResMgr::creatLabel(std::to_string(place), 36, kPlaceColour, static_cast<int>(medalWidth * 0.8f), 0);
    if (label) {
        label->setDimensions(medalWidth * 0.8f, 40.0f);
    }
    return label;
}

}  // namespace

UI_MatchTableViewCell* UI_MatchTableViewCell::create(int index) {
    return engine::createObject<UI_MatchTableViewCell>(index);
}

// For these three languages names are drawn with a system font label, for the others with the
// usual one.
bool UI_MatchTableViewCell::usesSystemFont() {
    const std::string code = LocalizedMgr::getLanguageCode();
    return code == "ko" || code == "vi" || code == "th";
}

engine::Label* UI_MatchTableViewCell::createNameLabel(const std::string& name, int outlineWidth) {
    engine::Label* label = nullptr;
    if (usesSystemFont()) {
        label = UIResMgr::creatSystemLabel(name, 34, 0, kRowColour, outline_color, outlineWidth, black_color,
                                           engine::Size());
        if (label) {
            // The box is fixed at 180 by 40 below, so a long name is made smaller to fit.
            label->setOverflow(engine::Label::Overflow::Shrink);
        }
    } else {
        label = UIResMgr::creatLabel(name, 34, kRowColour, 180, 0);
    }
    if (label) {
        label->setDimensions(180.0f, 40.0f);
        label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
        label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    }
    return label;
}

// Rows count from 0 and places from 1, so row 0 asks for the medal of place 1. An empty string
// means no medal.
std::string UI_MatchTableViewCell::medalPicture(int resId, int row) {
    const int medal = matchscreen::medal(row + 1);
    if (medal == 0) {
        return std::string();
    }
    return fmt::format("UI/activity/res/{0}/icon_{1}.png", resId, medal);
}

bool UI_MatchTableViewCell::init(int index) {
    if (!TableCell::init()) {
        return false;
    }
    index_ = index;
    bar_ = engine::Sprite::create(kBar);
    // Without the bar the cell stays valid but empty, and SetData returns early.
    if (!bar_) {
        return true;
    }
    bar_->setPosition(matchscreen::kBarCentre.x, matchscreen::kBarCentre.y);
    addChild(bar_);
    const engine::Size bar = bar_->getContentSize();
    // Picture 1 only gives the sprite a texture and a width; SetData picks the real medal or hides
    // it.
    medal_ = engine::Sprite::create(fmt::format("UI/activity/res/{0}/icon_{1}.png", kRowMedalSet, 1));
    const float medalWidth = medal_ ? medal_->getContentSize().width : 0.0f;
    if (medal_) {
        medal_->setPosition(bar.width * 0.09f - 2.0f, bar.height * 0.5f);
        bar_->addChild(medal_);
    }
    place_ = placeLabel(index + 1, medalWidth);
    if (place_) {
        place_->setPosition(bar.width * 0.09f - 2.0f, bar.height * 0.55f);
        bar_->addChild(place_);
    }
    placeName(createNameLabel("", 2));
    score_ = UIResMgr::creatLabel("", 34, kRowColour, 0, 0);
    if (score_) {
        score_->setAlignment(engine::TextHAlignment::Right, engine::TextVAlignment::Center);
        score_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        score_->setPosition(bar.width * 0.95f, bar.height * 0.52f);
        bar_->addChild(score_);
    }
    return true;
}

// Swaps the name label. The old one must leave the bar first, or the names of earlier rows would
// pile up in a reused cell.
void UI_MatchTableViewCell::placeName(engine::Label* name) {
    if (name_) {
        name_->removeFromParent();
    }
    name_ = name;
    if (name_ && bar_) {
        const engine::Size bar = bar_->getContentSize();
        name_->setPosition(bar.width * 0.18f, bar.height * 0.52f);
        bar_->addChild(name_);
    }
}

void UI_MatchTableViewCell::SetData(int index, int tab, MatchPlayerData data, bool moving) {
    index_ = index;
    if (!bar_) {
        return;
    }
    bar_->setTexture(data.is_me ? kOwnBar : kBar);
    // Also shows the bar again when a cell hidden during a slide is reused for another row.
    bar_->setVisible(!(data.is_me && moving));
    const std::string medal = medalPicture(kRowMedalSet, index);
    if (medal_) {
        // Without a medal there is no picture to load, so the old texture stays and the sprite is
        // hidden.
        if (!medal.empty()) {
            medal_->setTexture(medal);
        }
        medal_->setVisible(!medal.empty());
    }
    if (place_) {
        place_->setText(std::to_string(index + 1));
    }
    // The label is made anew for each filling; the player's own row shows a localized text instead
    // of the nickname.
    placeName(
        createNameLabel(data.is_me ? LocalizedMgr::getLocalizedString("rank_name") : data.nick_name, 0));
    if (score_) {
        // Tab 1 is the total tab; any other value shows the best score.
        const float score = tab == 1 ? data.totle_score : data.best_score;
        score_->setText(ZTUtilities::getScoreString(safenumbers::truncate<int>(score), false));
    }
}

// Called on the target row by the dialog: off when the slide starts, on when it ends.
void UI_MatchTableViewCell::setCellVisible(bool visible) {
    if (bar_) {
        bar_->setVisible(visible);
    }
}
