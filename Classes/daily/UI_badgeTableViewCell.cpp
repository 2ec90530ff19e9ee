/*
 * Builds the nodes of one gallery row once, then refills them for whatever row the table asks for.
 * init lays out the board, label, shadow and lock and ends in SetData, which may run again on a
 * recycled cell. SetData works out the row's level, compares it with the player's and swaps the
 * badge. The board exists after a successful init; the other parts may be null and are checked
 * before use.
 */
#include "daily/UI_badgeTableViewCell.h"

#include <string>

#include "app/GameDataService.h"
#include "app/TextFormat.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

namespace {

constexpr float kBadgeScale = 0.8f;

}  // namespace

UI_badgeTableViewCell* UI_badgeTableViewCell::create(int row, int levelsPerRow) {
    return engine::createObject<UI_badgeTableViewCell>(row, levelsPerRow);
}

bool UI_badgeTableViewCell::init(int row, int levelsPerRow) {
    if (!TableCell::init()) {
        return false;
    }
    // Below 1 counts as 1, so the level rises with the row: at 1 per row, row 4 is level 5; at 3
    // per row it is level 13.
    levelsPerRow_ = levelsPerRow < 1 ? 1 : levelsPerRow;
    setContentSize(engine::Size(580.0f, 360.0f));
    board_ = engine::Sprite::create("UI/badge/ban2.png");
    // SetData reads the board's size without a check, so an empty sprite stands in for a picture
    // that fails to load.
    if (!board_) {
        board_ = engine::Sprite::create();
    }
    board_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    board_->setPosition(290.0f, 0.0f);
    addChild(board_);
    const engine::Size board = board_->getContentSize();
    const engine::Vec2 badgeAt(board.width / 2.0f, board.height * 0.6f);
    label_ = UIResMgr::creatLabel("", 36, white_color, static_cast<int>(board.width * 0.75f), 0);
    if (label_) {
        label_->setOutline(outline_color_b1, 2);
        label_->setPosition(board.width / 2.0f, 70.0f);
        board_->addChild(label_, 3);
    }
    shadow_ = engine::Sprite::create("UI/badge/shadow.png");
    if (shadow_) {
        shadow_->setScale(0.9f);
        shadow_->setPosition(badgeAt);
        board_->addChild(shadow_, 1);
    }
    lock_ = engine::Sprite::create("UI/badge/lock.png");
    if (lock_) {
        lock_->setPosition(badgeAt);
        board_->addChild(lock_, 2);
    }
    SetData(row);
    return true;
}

void UI_badgeTableViewCell::SetData(int row) {
    level_ = row * levelsPerRow_ + 1;
    if (label_) {
        label_->setText(
            textformat::format(LocalizedMgr::getLocalizedString("upgrade_LEVEL") + " {0}", level_));
    }
    // Each level has its own badge node, so the old one leaves the board first. The pointer is
    // cleared because the return below may leave the row without a new one.
    if (badge_) {
        badge_->removeFromParent();
        badge_ = nullptr;
    }
    const engine::Size board = board_->getContentSize();
    // The player's own level counts as reached: at level 7, row 7's board shows its badge and
    // level 8 the lock.
    const bool unlocked = level_ <= GameDataService::getGameInstance()->getPlayerLevel();
    if (shadow_) {
        shadow_->setVisible(!unlocked);
    }
    if (lock_) {
        lock_->setVisible(!unlocked);
    }
    engine::Sprite* badge = UIResMgr::createBadge(level_, kBadgeScale);
    if (badge->getTextureName().empty()) {
        // A level without its emblem shows no badge at all, ring included.
        return;
    }
    badge_ = badge;
    badge_->setPosition(board.width / 2.0f, board.height * 0.6f);
    board_->addChild(badge_, 3);
    badge_->setVisible(unlocked);
}
