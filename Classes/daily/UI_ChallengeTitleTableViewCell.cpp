/*
 * Shows one year as a heading cell: init builds a single empty label, and SetData fills it both at
 * creation and when the cell is given other entries.
 */
#include "daily/UI_ChallengeTitleTableViewCell.h"

#include <string>

#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "toolkit/UIResMgr.h"

UI_ChallengeTitleTableViewCell* UI_ChallengeTitleTableViewCell::create(int row,
                                                                       std::vector<ChallengeData> entries) {
    return engine::createObject<UI_ChallengeTitleTableViewCell>(row, entries);
}

bool UI_ChallengeTitleTableViewCell::init(int, const std::vector<ChallengeData>& entries) {
    if (!TableCell::init()) {
        return false;
    }
    setReuseIdentifier(kReuseId);
    year_ = UIResMgr::creatLabel("", 34, engine::Color4B(122, 60, 15, 255), 0, 0);
    year_->setPosition(70.0f, 35.0f);
    addChild(year_);
    SetData(entries);
    return true;
}

void UI_ChallengeTitleTableViewCell::SetData(std::vector<ChallengeData> entries) {
    // Only the first entry is read, and an empty list blanks the text, so a reused cell keeps no
    // old year.
    year_->setText(entries.empty() ? std::string() : std::to_string(entries.front().year));
}
