/*
 * Draws one postcard: the picture below, a piece button over each part whose level flag is still
 * 0, and a cover with a text while the postcard is locked. init makes the nodes once, and SetData
 * repaints them for whichever postcard the table gives the cell, so SetData must set everything
 * that differs between postcards. A tap goes to toChooseItem, which moves the mark and the
 * wobbling lock at once and passes the level on through PostcardPieceChooser::instance. index_
 * links the two: it has to be the shown postcard's, or a tap would choose a level of another one.
 */
#include "activities/UI_PostcardTableViewCell.h"

#include <fmt/format.h>

#include <string>

#include "activities/PostcardPieceChooser.h"
#include "activity/ActivityManager.h"
#include "app/PostcardRules.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kCoverTextColour(122, 60, 15, 255);

// Folder 3 and postcard 2 give "UI/activity/res/3/bg2.png"; n counts from 1.
std::string pictureOf(int resId, int n) {
    return fmt::format("UI/activity/res/{0}/bg{1}.png", resId, n);
}

std::string pieceOf(int n) {
    return fmt::format("UI/activity/postcard/pintu_{0}.png", n);
}

std::string markOf(int n) {
    return fmt::format("UI/activity/postcard/select_{0}.png", n);
}

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// A computed picture may be missing from an activity's folder: the node is left out.
engine::Sprite* spriteOf(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) {
        engine::Log::warning("the postcard picture %s is missing", file.c_str());
    }
    return sprite;
}

}  // namespace

UI_PostcardTableViewCell* UI_PostcardTableViewCell::create(int index) {
    return engine::createObject<UI_PostcardTableViewCell>(index);
}

bool UI_PostcardTableViewCell::init(int index) {
    if (!TableCell::init()) {
        return false;
    }
    index_ = index;
    const int n = index + 1;
    ActivityManager* activity = ActivityManager::instance();
    resId_ = activity->getActivityResId(activity->getID());
    cardBase_ = engine::Sprite::create("UI/activity/postcard/ditu.png");
    if (!cardBase_) {
        // The cell still counts as made: the other node pointers stay null, and SetData checks
        // them before use.
        return true;
    }
    // Hung by the middle of its upper edge at (298, 597), half the page's width of 596 and its
    // full height, so the card touches the top of the page whatever its picture's height.
    cardBase_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    cardBase_->setPosition(298.0f, 597.0f);
    addChild(cardBase_);
    const engine::Size base = cardBase_->getContentSize();
    picture_ = spriteOf(pictureOf(resId_, n));
    if (picture_) {
        picture_->setPosition(centreOf(cardBase_));
        cardBase_->addChild(picture_);
    }
    // Makes the full number of pieces whatever this postcard needs, because a reused cell may
    // later show one with more levels. They get their positions in SetData.
    for (int i = 0; i < kPieces; ++i) {
        ZTLockCtlButton* piece = ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create(pieceOf(n)));
        if (!piece) {
            continue;
        }
        // The tag is the piece's number, by which toChooseItem tells which one was tapped.
        piece->setTag(i);
        // A scale of 1 keeps the piece from growing when pressed, so it stays in line with its
        // neighbours.
        piece->setZoomOnPress(1.0f);
        piece->addHandler(
            engine::ControlEvent::TouchUpInside,
            [this](engine::Ref* sender, engine::ControlEvent event) { toChooseItem(sender, event); });
        cardBase_->addChild(piece, 3);
        pieces_[static_cast<size_t>(i)] = piece;
        if (engine::Sprite* lock = engine::Sprite::create("UI/activity/postcard/suozi.png")) {
            lock->setPosition(centreOf(piece));
            piece->addChild(lock, 2);
            locks_[static_cast<size_t>(i)] = lock;
        }
        if (engine::Sprite* mark = spriteOf(markOf(n))) {
            mark->setPosition(centreOf(piece));
            mark->setVisible(false);
            piece->addChild(mark, 3);
            marks_[static_cast<size_t>(i)] = mark;
        }
    }
    cover_ = engine::Sprite::create("UI/activity/postcard/pintudi.png");
    if (cover_) {
        cover_->setPosition(centreOf(cardBase_));
        // Lies at 6, above the pieces at 3, so a locked postcard shows the cover and not its
        // pieces.
        cardBase_->addChild(cover_, 6);
        const engine::Size cover = cover_->getContentSize();
        if (engine::Label* text = UIResMgr::creatLabel("activity_card_tips4", 36, kCoverTextColour,
                                                       static_cast<int>(base.width * 0.9f), 0)) {
            text->setWrap(true);
            text->setDimensions(cover.width * 0.9f, 110.0f);
            text->setPosition(cover.width * 0.5f, cover.height * 0.3f);
            cover_->addChild(text);
        }
    }
    return true;
}

// Swings the lock to 30 degrees, to -30 and back, then rests for 1.5 s: a round of 1.9 s, repeated
// until stopped. The former actions are stopped first, or a second call would run two swings on
// one lock. The lock must not be null.
void UI_PostcardTableViewCell::wobble(engine::Sprite* lock) {
    lock->stopAllActions();
    lock->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::RotateTo::create(0.1f, 30.0f), engine::RotateTo::create(0.2f, -30.0f),
         engine::RotateTo::create(0.1f, 0.0f), engine::Delay::create(1.5f)})));
}

void UI_PostcardTableViewCell::SetData(int index, int nextLevel, PostcardData data) {
    index_ = index;
    const int n = index + 1;
    if (picture_ && !picture_->setTexture(pictureOf(resId_, n))) {
        engine::Log::warning("the postcard picture %s is missing", pictureOf(resId_, n).c_str());
    }
    // Hides the pieces first, since those past this postcard's count are not visited below and
    // would stay from the former one.
    for (ZTLockCtlButton* piece : pieces_) {
        if (piece) {
            piece->setVisible(false);
        }
    }
    // The index is clamped into the rules' table and the count capped at kPieces, the number of
    // pieces this cell has.
    const int count = std::min(postcardrules::kPostcardTable[static_cast<size_t>(std::clamp(
                                                                 index, 0, postcardrules::kPostcards - 1))]
                                   .levelCount,
                               kPieces);
    // The chosen level as a piece number of this postcard, the counterpart of levelOfPiece in
    // toChooseItem.
    const int nextPiece = postcardrules::pieceOfLevel(index, nextLevel);
    for (int i = 0; i < count; ++i) {
        const size_t k = static_cast<size_t>(i);
        ZTLockCtlButton* piece = pieces_[k];
        if (!piece) {
            continue;
        }
        // A piece hides its part of the picture until its level's flag is set: flags 1, 0, 0
        // uncover the first part and leave two pieces lying.
        piece->setVisible(data.levelFlags[k] == 0);
        if (engine::NineSliceSprite* background = engine::NineSliceSprite::create(pieceOf(n))) {
            piece->setBackground(background, engine::ControlState::Normal);
        }
        // Only the pieces of the postcard in progress can be tapped.
        piece->setEnabled(data.isCurrent);
        const postcardrules::Point at = postcardrules::pieceCentre(index, i);
        piece->setPosition(at.x, at.y);
        const bool chosen = data.isCurrent && i == nextPiece;
        if (engine::Sprite* lock = locks_[k]) {
            // Centred again because the new background may have changed the piece's size; the mark
            // below is for the same reason.
            lock->setPosition(centreOf(piece));
            // Stopped before being set upright, or a swing left over from the former postcard
            // would go on tilting the lock.
            lock->stopAllActions();
            lock->setRotation(0.0f);
            if (chosen) {
                wobble(lock);
            }
        }
        if (engine::Sprite* mark = marks_[k]) {
            if (!mark->setTexture(markOf(n))) {
                engine::Log::warning("the postcard picture %s is missing", markOf(n).c_str());
            }
            mark->setVisible(chosen);
            mark->setPosition(centreOf(piece));
        }
    }
    const bool locked = postcardrules::isLocked(data);
    // The base is made transparent rather than invisible: the cover is its child and would vanish
    // along with it.
    if (cardBase_) {
        cardBase_->setOpacity(locked ? 0 : 255);
    }
    if (cover_) {
        cover_->setVisible(locked);
    }
}

void UI_PostcardTableViewCell::toChooseItem(engine::Ref* sender, engine::ControlEvent event) {
    auto* chosen = dynamic_cast<engine::Node*>(sender);
    if (event != engine::ControlEvent::TouchUpInside || !chosen) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // The sender's tag is the piece number that init gave it.
    const int a = chosen->getTag();
    // Goes through all the pieces, so the mark and the swing leave the former choice as they reach
    // the new one.
    for (int i = 0; i < kPieces; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (marks_[k]) {
            marks_[k]->setVisible(i == a);
        }
        if (engine::Sprite* lock = locks_[k]) {
            if (i == a) {
                wobble(lock);
            } else {
                lock->setOpacity(255);
                lock->setRotation(0.0f);
                lock->stopAllActions();
            }
        }
    }
    // Without a dialog to tell, just the cell's look changes. Otherwise the dialog keeps the level
    // as its next one, and a later SetData given that level marks the same piece again.
    if (PostcardPieceChooser::instance) {
        PostcardPieceChooser::instance->refreshSelectedState(postcardrules::levelOfPiece(index_, a));
    }
}
