/*
 * Builds and animates a single board cell as a stack of sprites: three hidden frames at the
 * bottom, the digit above them and, for collect games, an icon under or over the digit. The state
 * (digit, live flag, kind, material) is kept in fields, and the setters bring the sprites into
 * line with it. The hint, shake and live/dead animations run on the child sprites, not on the
 * cell, which leaves the cell itself free for other movement. Drawing can be skipped as a whole
 * through visit().
 */
#include "gamescene/NumberCube.h"

#include <fmt/format.h>

#include <utility>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/CullWindow.h"

namespace {

constexpr float kDigitScale = 0.6f;
constexpr float kFrameScale = 0.95f;

// The z value also selects the picture: 10 gives the selection frame, while 20 and 30 (hint and
// guide) share the other one. A change of z can therefore change the look.
engine::Sprite* frameSprite(const engine::Size& cell, int z, engine::Node* parent) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTexture(std::string(kImagePrefix) + (z == 10 ? "xuanzhong.png" : "tishikuang.png"));
    sprite->setPosition(cell.width / 2.0f, cell.height / 2.0f);
    sprite->setVisible(false);
    sprite->setScale(kFrameScale);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

NumberCube* NumberCube::create(int digit, int material, int row, int column) {
    return engine::createObject<NumberCube>(digit, material, row, column);
}

NumberCube::~NumberCube() = default;

bool NumberCube::init(int digit, int material, int row, int column) {
    if (!Node::init()) {
        return false;
    }
    live_ = true;
    culling_ = false;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row_ = row;
    column_ = column;
    // -1 takes the player's current material and 3 is kept as a fixed one. 0 is stored as given
    // but does not count as fixed, so hasFixedMaterial() stays false.
    if (material < 0) {
        material_ = GameDataService::getGameInstance()->getBlockMatID();
    } else {
        material_ = material;
        fixedMaterial_ = material != 0;
    }
    const engine::Size cell = GameModel::getInstance()->getNumberCubeSize();
    setContentSize(cell);
    selectSprite_ = frameSprite(cell, 10, this);
    hintFrame_ = frameSprite(cell, 20, this);
    guideFrame_ = frameSprite(cell, 30, this);
    digitSprite_ = engine::Sprite::create();
    digitSprite_->setPosition(cell.width / 2.0f, cell.height / 2.0f);
    addChild(digitSprite_, 50);
    // Comes after digitSprite_ is made, because setNumber() uses it without a check.
    setNumber(digit);
    return true;
}

std::string NumberCube::getCubeNumPath(int digit, bool live) {
    // For the digit 7 the path ends in "nums/7.png" when live and "nums/w_7.png" when dead.
    return fmt::format(live ? "{}nums/{}.png" : "{}nums/w_{}.png", kImagePrefix, digit);
}

void NumberCube::setNumber(int digit) {
    digit_ = digit;
    // Outside 1 to 9 there is no picture to load: the digit is stored but the sprite keeps what it
    // showed before.
    if (digit >= 1 && digit <= 9) {
        digitSprite_->setTexture(getCubeNumPath(digit, true));
    }
    digitSprite_->setScale(kDigitScale);
}

void NumberCube::setEnabled(bool live, bool animated) {
    // Asking for the state the cell already has does nothing, so the animation does not start
    // again and the frames stay as they are.
    if (live == live_) {
        return;
    }
    live_ = live;
    // A cell that changes state loses its hint and selection; the hint's opacity is put back as
    // well, since its blink may be stopped half faded.
    hintFrame_->stopAllActions();
    hintFrame_->setVisible(false);
    hintFrame_->setOpacity(255);
    selectSprite_->setVisible(false);
    digitSprite_->stopAllActions();
    engine::Sprite* sprite = digitSprite_;
    const std::string picture = getCubeNumPath(digit_, live);
    // Captures the sprite and the finished path instead of the cell, so the step does not depend
    // on later changes to digit_.
    engine::Call* setLook = engine::Call::create([sprite, picture] {
        sprite->setTexture(picture);
        sprite->setScale(kDigitScale);
        sprite->setRotation(0.0f);
    });
    if (!animated) {
        sprite->runAction(setLook);
        return;
    }
    // The picture is swapped while the digit is fully faded and shrunk to nothing, 0.3 s in, so
    // the change is not seen; setLook restores scale and rotation before the digit fades in again.
    sprite->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeOut::create(0.3f), engine::ScaleTo::create(0.3f, 0.0f),
                                engine::RotateTo::create(0.3f, 180.0f)}),
         setLook, engine::FadeIn::create(0.3f),
         engine::Call::create([sprite] { sprite->setRotation(0.0f); })}));
}

void NumberCube::setCubeType(CubeType kind) {
    if (kind == kind_) {
        return;
    }
    // The kind is recorded before the icon is considered, so a collect cell keeps its kind even in
    // a game that shows no icon for it.
    kind_ = kind;
    if (collectIcon_) {
        collectIcon_->removeFromParent();
        collectIcon_ = nullptr;
    }
    GameModel* model = GameModel::getInstance();
    if (kind != kCubeCollectItem || !model->isCollectLeafOrBubble()) {
        return;
    }
    collectIcon_ = model->getChallengeIconAni(1);
    if (collectIcon_) {
        collectIcon_->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
        collectIcon_->setScale(0.65f);
        // The digit is at 50: bubbles (60) cover it, while the other icons (40) lie behind it but
        // above the frames.
        addChild(collectIcon_, model->getCollectType() == kCollectBubbles ? 60 : 40);
    }
}

engine::Node* NumberCube::takeChallengeAni() {
    // Kept to the end of the frame, like a new node, for the caller to place.
    engine::RefPtr<engine::Node> icon = std::exchange(collectIcon_, nullptr);
    if (icon) {
        icon->removeFromParentAndCleanup(false);
    }
    return icon.autorelease();
}

void NumberCube::showSelect(bool visible) {
    selectSprite_->setVisible(visible);
}

void NumberCube::showGuideTips(bool visible) {
    guideFrame_->setVisible(visible);
}

void NumberCube::showHintAni() {
    hintFrame_->stopAllActions();
    hintFrame_->setOpacity(0);
    hintFrame_->setVisible(true);
    // One blink takes 1.2 s: 0.5 s in, 0.5 s out and a 0.2 s pause. It repeats until
    // cleanHintAni() or setEnabled() stops it.
    hintFrame_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f), engine::Delay::create(0.2f)})));
}

void NumberCube::cleanHintAni() {
    hintFrame_->stopAllActions();
    hintFrame_->setVisible(false);
    hintFrame_->setOpacity(255);
}

void NumberCube::doShakeAni() {
    digitSprite_->stopAllActions();
    // A shake stopped halfway leaves the digit off centre, and the moves below are relative, so
    // each shake starts from the centre again. They add up to zero (15 - 30 + 15).
    digitSprite_->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    digitSprite_->runAction(
        engine::Sequence::create({engine::MoveBy::create(0.05f, engine::Vec2(15.0f, 0.0f)),
                                  engine::MoveBy::create(0.1f, engine::Vec2(-30.0f, 0.0f)),
                                  engine::MoveBy::create(0.05f, engine::Vec2(15.0f, 0.0f))}));
}

void NumberCube::changeMat(int material) {
    material_ = material;
    setNumber(digit_);
}

void NumberCube::setRowCol(int row, int column) {
    row_ = row;
    column_ = column;
}

std::string NumberCube::getCubeBgPath(int index, bool flag) const {
    return GameDataService::getGameInstance()->getUnlockBlockSkinPath(material_, index, flag);
}

bool NumberCube::isNearView() const {
    return CullWindow::covers(cullWindow_.get(), *this);
}

void NumberCube::visit() {
    // Returning early skips the children too. A cell is skipped only if culling is on, it has a
    // parent and it lies outside the window.
    if (culling_ && getParent() && !isNearView()) {
        return;
    }
    Node::visit();
}
