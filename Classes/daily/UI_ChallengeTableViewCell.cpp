/*
 * Lays out a row of two month slots once in init and fills them in SetData, which runs again
 * whenever the table reuses the row. Each slot hangs on a board, and the arrays share the slot
 * number as index. A widget whose image failed to load stays null and is skipped from then on.
 */
#include "daily/UI_ChallengeTableViewCell.h"

#include <fmt/format.h>

#include "app/ChallengeRules.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

namespace {
const engine::Color4B kTextColour(122, 60, 15, 255);
}  // namespace

UI_ChallengeTableViewCell* UI_ChallengeTableViewCell::create(int row, std::vector<ChallengeData> entries) {
    return engine::createObject<UI_ChallengeTableViewCell>(row, entries);
}

bool UI_ChallengeTableViewCell::init(int, const std::vector<ChallengeData>& entries) {
    if (!TableCell::init()) {
        return false;
    }
    // The table looks up spare rows by this id, which keeps them apart from the year headings.
    setReuseIdentifier(kReuseId);
    for (int i = 0; i < kSlots; ++i) {
        engine::NineSliceSprite* board =
            engine::NineSliceSprite::create("UI/hall/collection/challenge/jiangbeiban.png");
        if (!board) {
            // The slot's other pointers stay null too, and SetData passes over a slot without a
            // board.
            continue;
        }
        board->setPreferredSize(engine::Size(165.0f, 240.0f));
        board->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        // The board's own image is transparent; it serves as the parent that places the slot's
        // contents.
        board->setOpacity(0);
        // The slots sit 260 apart around x = 300: slot 0 at 170 and slot 1 at 430.
        board->setPosition(300.0f + 260.0f * (static_cast<float>(i) - 0.5f), 0.0f);
        addChild(board);
        boards_[i] = board;
        const engine::Size size = board->getContentSize();
        months_[i] = UIResMgr::creatLabel("", 28, kTextColour, static_cast<int>(size.width * 0.95f), 0);
        months_[i]->setPosition(size.width * 0.5f, 75.0f);
        board->addChild(months_[i], 2);
        bars_[i] = engine::Sprite::create("UI/hall/collection/challenge/ditiao.png");
        if (bars_[i]) {
            bars_[i]->setPosition(size.width * 0.5f, 35.0f);
            board->addChild(bars_[i]);
            const engine::Size bar = bars_[i]->getContentSize();
            counts_[i] = UIResMgr::creatLabel("", 20, white_color, 0, 0);
            counts_[i]->setOutline(outline_color, 2);
            counts_[i]->setPosition(bar.width * 0.5f, bar.height * 0.5f);
            bars_[i]->addChild(counts_[i], 2);
        }
    }
    divider_ = engine::Sprite::create("UI/hall/collection/challenge/xian.png");
    if (divider_) {
        divider_->setPosition(300.0f, 0.0f);
        addChild(divider_);
    }
    // Comes last because it fills the boards and labels made above.
    SetData(entries);
    return true;
}

void UI_ChallengeTableViewCell::SetData(std::vector<ChallengeData> entries) {
    for (int i = 0; i < kSlots; ++i) {
        engine::NineSliceSprite* board = boards_[i];
        if (!board) {
            continue;
        }
        const bool shown = static_cast<size_t>(i) < entries.size();
        // Hides or shows the whole slot at once. A reused row may have had fewer months before, so
        // a filled slot has to be shown again.
        board->setVisible(shown);
        if (!shown) {
            continue;
        }
        const ChallengeData& month = entries[static_cast<size_t>(i)];
        // Year and month in one number, the form refreshSelect of the list layer takes apart:
        // March 2024 gives 2024 * 12 + 3 = 24291.
        board->setTag(month.year * 12 + month.month);
        months_[i]->setText(LocalizedMgr::getLocalizedString(fmt::format("chart_month_{}", month.month)));
        // The count label exists only where the bar's image loaded, while the month label comes
        // with the board.
        if (counts_[i]) {
            counts_[i]->setText(fmt::format("{}/{}", month.winDays, month.monthDays));
        }
        const std::string picture =
            fmt::format("UI/challenge/jiangbei/{}/djiangbei{}.png", month.month,
                        challengerules::trophyImageNumber(month.winDays, month.monthDays));
        if (trophies_[i]) {
            // A month whose picture is missing keeps the picture shown.
            trophies_[i]->setTexture(picture);
            continue;
        }
        // Made here and not in init, because the picture depends on the month and its wins. If it
        // is missing, the next SetData call tries again.
        trophies_[i] = engine::Sprite::create(picture);
        if (!trophies_[i]) {
            continue;
        }
        const engine::Size size = board->getContentSize();
        trophies_[i]->setPosition(size.width * 0.5f, size.height * 0.88f);
        board->addChild(trophies_[i], 3);
    }
}
