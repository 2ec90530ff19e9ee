/*
 * Plays the award of one star as a timed chain of actions. init builds the nodes with staggered
 * entrances and starts a delay that leads to starStarMove, which works out the flight's points for
 * starMove; the landing calls StarMoveEnd. From there StarBoxClaimCall runs directly, or is left
 * to the star box when the bar is full, and it reports to the delegate at the end. The bar's
 * figures come from the stored star count and from two static values of UITaskStarMove, which init
 * and StarMoveEnd change.
 */
#include "postgame/UI_FinishGetStarDialog.h"

#include <fmt/format.h>
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ResultRules.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ProgressTo.h"
#include "engine/widgets/Sprite.h"
#include "postgame/UITaskStarMove.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Seconds from init to the star's flight. The last entrance, the experience label's, ends at 1.5 +
// 0.5 = 2.0 s, so the flight starts 0.2 s after it.
constexpr float kStarStart = 2.2f;
// Above the frame (1), the menu (3) and the bar (5) among the dialog's children, so a flying node
// is drawn over them.
constexpr int kFlightZ = 10;
constexpr engine::Color4B kPlusColour(73, 223, 84, 255);
constexpr engine::Color4B kPlusOutline(26, 123, 47, 178);
constexpr engine::Color4B kExpColour(255, 246, 0, 255);
constexpr engine::Color4B kExpOutline(133, 0, 0, 178);

// Moves a node to another parent at the same place on the screen, keeping it alive meanwhile.
void reparent(engine::Node* node, engine::Node* parent, int z) {
    // Leaving the old parent gives up that parent's hold on the node; without this reference it
    // could be freed before addChild takes it.
    const engine::RefPtr<engine::Node> kept(node);
    const engine::Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
    // No cleanup, so actions already running on the node carry on under the new parent.
    node->removeFromParentAndCleanup(false);
    node->setPosition(parent->convertToNodeSpace(world));
    parent->addChild(node, z);
}

engine::Label* bigLabel(const std::string& text, const engine::Color4B& colour,
                        const engine::Color4B& outline, float width) {
    engine::Label* label = UIResMgr::creatLabel(text, 70, colour, static_cast<int>(width), 0);
    label->setOutline(outline, 2);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return label;
}

}  // namespace

UI_FinishGetStarDialog* UI_FinishGetStarDialog::create(UI_FinishGetStarDelegate* delegate) {
    UI_FinishGetStarDialog* dialog = engine::createObject<UI_FinishGetStarDialog>();
    if (dialog) {
        // Set after init has run, so init itself cannot use the delegate. Its first use comes when
        // the experience icon has landed, seconds later.
        dialog->delegate_ = delegate;
    }
    return dialog;
}

bool UI_FinishGetStarDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    size_ = kSizeDevice;
    setContentSize(size_);
    DialogShell::Backdrop clear;
    clear.opacity = 0.0f;
    DialogShell::open(this, clear);
    // Has to come before the sprites are built: the entrance actions below read popScale_ and
    // expScale_, which are 0 until then.
    initPara();

    frame_ = engine::Sprite::create("UI/getstar/dikuang.png");
    frame_->setPosition(size_.width * 0.5f, size_.height * 0.5f);
    addChild(frame_, 1);
    const engine::Size frame = frame_->getContentSize();
    const float labelWidth = frame.width * title_scale;

    engine::Sprite* titleBar = engine::Sprite::create("UI/getstar/titlebg.png");
    titleBar->setPosition(frame.width * 0.5f, frame.height - UI_TITLE_POSY_DIFF - 4.0f);
    // The bar stays hidden, but its position still sets the height of the title below.
    titleBar->setVisible(false);
    frame_->addChild(titleBar);
    engine::Label* title =
        UIResMgr::creatTTFLabel("freecoins_congratulations", 50, white_color, 372, 60, true, true,
                                outline_color_b1, 2, false, shadow_color, engine::Size(0, -1));
    title->setPosition(frame.width * 0.5f, titleBar->getPositionY() + 10.0f);
    frame_->addChild(title, 2);

    star_ = engine::Sprite::create("UI/getstar/star_big.png");
    star_->setPosition(frame.width * 0.5f - 96.0f, 340.0f);
    star_->setScale(0.3f);
    // Both run together: the star reaches its full 1.5 scale after 0.4 s and goes on turning until
    // 0.6 s, when the plus label starts.
    star_->runAction(engine::Spawn::create(
        {engine::RotateBy::create(0.6f, 360.0f), engine::ScaleTo::create(0.4f, popScale_)}));
    frame_->addChild(star_, 2);

    plusLabel_ = bigLabel(fmt::format("+{}", 1), kPlusColour, kPlusOutline, labelWidth);
    plusLabel_->setPosition(frame.width * 0.5f + 160.0f, star_->getPositionY());
    plusLabel_->setScale(0.0f);
    // The label grows while it slides 100 to the left, from 160 to 60 right of the frame's middle,
    // and is done at 1.0 s, when the experience icon begins.
    plusLabel_->runAction(engine::Sequence::create(
        {engine::Delay::create(0.6f),
         engine::Spawn::create(
             {engine::ScaleTo::create(0.4f, 1.0f), engine::MoveBy::create(0.4f, engine::Vec2(-100, 0))})}));
    frame_->addChild(plusLabel_, 2);

    expIcon_ = engine::Sprite::create("UI/start/exp.png");
    expIcon_->setPosition(star_->getPositionX(), 220.0f);
    expIcon_->setScale(0.0f);
    expIcon_->runAction(engine::Sequence::create(
        {engine::Delay::create(1.0f), engine::Spawn::create({engine::RotateBy::create(0.5f, 360.0f),
                                                             engine::ScaleTo::create(0.5f, expScale_)})}));
    frame_->addChild(expIcon_);

    expLabel_ = bigLabel(fmt::format("{}EXP", 10), kExpColour, kExpOutline, labelWidth);
    expLabel_->setPosition(frame.width * 0.5f + 90.0f, expIcon_->getPositionY());
    expLabel_->setScale(0.0f);
    expLabel_->runAction(
        engine::Sequence::create({engine::Delay::create(1.5f), engine::ScaleTo::create(0.5f, 1.0f)}));
    frame_->addChild(expLabel_, 2);

    fullCount_ = ZTUtilities::getOpenBoxFullStar();
    // The bar opens on the count starsBefore gives, not on the stored one, so that the landing
    // star has something left to fill.
    const int shown = resultrules::starsBefore(GameDataService::getGameInstance()->getStarPreNum(),
                                               UITaskStarMove::collectStarNum, UITaskStarMove::bCollectStar);
    bar_ = engine::Sprite::create("UI/getstar/jindutiao2.png");
    // The bar hangs on the dialog and not on the frame, so its place in the frame is converted
    // through world space.
    bar_->setPosition(convertToNodeSpace(
        frame_->convertToWorldSpace(engine::Vec2(frame.width * 0.5f - 10.0f, frame.height - 220.0f))));
    addChild(bar_, 5);
    const engine::Size bar = bar_->getContentSize();

    barFill_ = engine::ProgressTimer::create(engine::Sprite::create("UI/getstar/jindutiao1.png"));
    barFill_->setType(engine::ProgressTimer::Type::Bar);
    // The fill changes in width alone, and the midpoint's x of 0 makes it grow from the left edge.
    barFill_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    barFill_->setMidpoint(engine::Vec2(0.0f, 1.0f));
    barFill_->setPosition(bar.width * 0.5f, bar.height * 0.5f + 3.0f);
    barFill_->setPercentage(static_cast<float>(resultrules::fillPercent(shown, fullCount_)));
    bar_->addChild(barFill_);

    countLabel_ = UIResMgr::creatLabel(resultrules::countText(shown, fullCount_), 20, white_color, 0, 0);
    countLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    countLabel_->setPosition(bar.width * 0.5f, bar.height * 0.57f);
    bar_->addChild(countLabel_, 5);

    barStar_ = engine::Sprite::create("UI/newgame/xingxing1.png");
    barStar_->setPosition(10.0f, bar.height * 0.55f);
    bar_->addChild(barStar_);
    engine::Sprite* box = engine::Sprite::create("UI/getstar/baoxiang.png");
    box->setPosition(bar.width, bar.height * 0.5f);
    box->setScale(0.8f);
    bar_->addChild(box);

    engine::Label* more = UIResMgr::creatFontLabel("CLICK TO CONTINUE", 44, 0, white_color, outline_color_b,
                                                   2, engine::Color4B(0, 0, 0, 128), engine::Size(0, -4));
    // A tap on this item does nothing, and its scale stays 0. Its part here is to carry the delay
    // that starts the flight.
    continueItem_ = engine::LabelMenuItem::create(more, [](engine::Ref*) {});
    continueItem_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    continueItem_->setScale(0.0f);
    engine::Menu* menu = engine::Menu::create({continueItem_});
    menu->setPosition(size_.width * 0.5f, size_.height * 0.5f - frame.height * 0.5f - 20.0f);
    addChild(menu, 3);

    // One star is on its way from here until StarMoveEnd sets the count back to 0.
    UITaskStarMove::collectStarNum = 1;
    continueItem_->runAction(engine::Sequence::create(
        {engine::Delay::create(kStarStart), engine::Call::create([this] { starStarMove(); })}));

    DialogShell::popIn(this);
    return true;
}

// An override has to set all four scales, since they start at 0 and a node scaled to 0 cannot be
// seen.
void UI_FinishGetStarDialog::initPara() {
    popScale_ = 1.5f;
    flyScale_ = 1.2f;
    arrivedScale_ = 0.72f;
    expScale_ = 0.72f;
}

void UI_FinishGetStarDialog::starStarMove() {
    plusLabel_->setVisible(false);
    continueItem_->setVisible(false);
    // The star leaves the frame first, so the position read next is in the dialog's space. The two
    // targets below are world points, so the flight counts on the dialog lying unscaled at the
    // world origin.
    reparent(star_, this, kFlightZ);
    const engine::Vec2 from = star_->getPosition();
    const engine::Size dot = barStar_->getContentSize();
    const engine::Vec2 via = barStar_->convertToWorldSpace(engine::Vec2(dot.width * 0.5f, dot.height * 0.5f));
    const int stored = GameDataService::getGameInstance()->getStarPreNum();
    const engine::Size fill = barFill_->getContentSize();
    engine::Vec2 to = barFill_->convertToWorldSpace(
        engine::Vec2(resultrules::fillEnd(stored, fullCount_, fill.width), fill.height * 0.5f));
    // The last leg runs level along the bar, at the height of the small star.
    to.y = via.y;
    starMove(from, via, to);
}

// Runs the flight by the clock: 0.3 s to draw back and pause, 0.7 s on the curve, 0.5 s along the
// bar, then 0.3 s of rest before StarMoveEnd at 1.8 s. The star removes itself at 2.0 s.
void UI_FinishGetStarDialog::starMove(const engine::Vec2& from, const engine::Vec2& via,
                                      const engine::Vec2& to) {
    if (engine::ParticleSystem* trail = engine::ParticleSystem::create("particles/particle_tuowei2.plist")) {
        trail->setDuration(engine::ParticleSystem::kDurationForever);
        const engine::Size star = star_->getContentSize();
        trail->setPosition(star.width * 0.5f, star.height * 0.5f);
        star_->addChild(trail, -1);
    }
    const engine::Vec2 p = from - engine::Vec2(50.0f, 50.0f);
    // BezierBy takes offsets from where the star is when the curve starts, which is p. From (300,
    // 700) to via (100, 900), p is (250, 650) and d is (-150, 250); with r = 20 the control points
    // are (-170, 0) and (-200, 200).
    const engine::Vec2 d = via - p;
    const int r = engine::Random::getInstance()->intInRange(0, 50);
    // The random part takes the sign of d.x, so it widens the curve in the direction of travel and
    // never pulls it back.
    const float t = d.x > 0.0f ? static_cast<float>(r) : -static_cast<float>(r);
    engine::BezierConfig curve;
    curve.control1 = engine::Vec2(d.x + t, 0.0f);
    curve.control2 = engine::Vec2(1.2f * d.x + t, 0.8f * d.y);
    curve.end = d;
    star_->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::MoveTo::create(0.2f, p), engine::ScaleTo::create(0.2f, flyScale_)}),
        engine::Delay::create(0.1f),
        engine::Call::create([] { ZTUtilities::playEffect("sound/fly.mp3"); }),
        engine::BezierBy::create(0.7f, curve),
        engine::Call::create([this] {
            star_->setScale(arrivedScale_);
            const int stored = GameDataService::getGameInstance()->getStarPreNum();
            const float percent = static_cast<float>(resultrules::fillPercent(stored, fullCount_));
            if (stored <= 0) {
                // Nothing to fill towards: the bar shows empty at once.
                barFill_->setPercentage(percent);
                return;
            }
            // The fill is timed to end with the star's 0.5 s slide. With 5 stored stars the share
            // is 0.1 s: the bar waits 0.4 s and fills in the last 0.1 s. The return above keeps
            // zero out of the division.
            const float share = 0.5f / static_cast<float>(stored);
            barFill_->runAction(
                engine::Sequence::create({engine::Delay::create(static_cast<float>(stored - 1) * share),
                                          engine::ProgressTo::create(share, percent)}));
        }),
        engine::MoveTo::create(0.5f, to),
        engine::Delay::create(0.3f),
        engine::Call::create([this] { StarMoveEnd(); }),
        engine::Delay::create(0.2f),
        engine::RemoveSelf::create(),
    }));
}

void UI_FinishGetStarDialog::StarMoveEnd() {
    ZTUtilities::playEffect("sound/starBox.mp3");
    const int stored = GameDataService::getGameInstance()->getStarPreNum();
    countLabel_->setText(resultrules::countText(stored, fullCount_));
    // Both shared values are cleared before the star box can open, so code that reads them from
    // here on sees no star in flight.
    UITaskStarMove::bCollectStar = false;
    UITaskStarMove::collectStarNum = 0;
    // A count equal to the full number already opens the box: with 10 needed, 9 stars go straight
    // on and 10 do not.
    if (stored < fullCount_) {
        StarBoxClaimCall();
        return;
    }
    // The box gets this dialog as its delegate, and the sequence rests until it calls
    // StarBoxClaimCall. The dialog has to stay alive until then.
    ZTUtilities::addToRunningScene(UI_Creator::createStarBoxDialog(this, true));
}

void UI_FinishGetStarDialog::StarBoxClaimCall() {
    // Moved out of the frame so that the target below, half the dialog's size, is the middle of
    // the screen area and not a point in the frame.
    reparent(expIcon_, this, kFlightZ);
    expLabel_->setVisible(false);
    expIcon_->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::ScaleTo::create(0.3f, 2.0f),
             engine::MoveTo::create(0.3f, engine::Vec2(size_.width * 0.5f, size_.height * 0.5f))}),
        engine::ScaleTo::create(0.3f, 0.1f),
        engine::Call::create([this] {
            // Hiding the icon does not change its position, so the point worked out next is still
            // where it ended. Without a delegate the sequence simply stops here, 0.6 s after it
            // began.
            expIcon_->setVisible(false);
            if (delegate_) {
                const engine::Size icon = expIcon_->getContentSize();
                delegate_->starGetFinishCall(
                    expIcon_->convertToWorldSpace(engine::Vec2(icon.width * 0.5f, icon.height * 0.5f)));
            }
        }),
    }));
}

void UI_FinishGetStarDialog::removeSp(engine::Ref*) {
    shell_.close(this, nullptr, nullptr);
}
