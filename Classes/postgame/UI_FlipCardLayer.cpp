/*
 * Runs a five-card coin prize from the deal to the payout. init builds the cards and schedules the
 * whole opening as delayed actions: the deal, the coin values shown and hidden, then a swirl that
 * ends in enableCard. A tap goes to OnDrawCard, which pays at once and schedules revealOthers and
 * showPrize; showPrize brings up the button that leads to OnDone. canDraw_ starts true, goes false
 * at the first pick or close and stays so, and it gates both. The per-card arrays share one index,
 * which is also the button's tag.
 */
#include "postgame/UI_FlipCardLayer.h"

#include <cmath>
#include <string>

#include <fmt/format.h>
#include "app/GameDataService.h"
#include "app/ProgressRules.h"
#include "bridge/QXAD.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "toolkit/ADType.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kRingRadius = 250.0f;
constexpr float kPi = 3.14159265f;
// The prize's reasons in the coin flow.
constexpr int kCoinReason = 99;
constexpr int kInterstitialToken = 23;
// The card faces' animations run this much faster than the layer.
constexpr float kFaceTimeScale = 1.5f;

// When card i has landed in the ring.
float dealt(size_t i) {
    // This is init's wait of 0.5 + 0.08 * i plus its 0.2 s move, so the numbers must change
    // together: card 0 lands at 0.7 s, card 4 at 1.02 s.
    return 0.7f + 0.08f * static_cast<float>(i);
}

// Card indexes start at 0 but the animation names at 1: index 2 with "B_fanzhuan{}" gives
// "B_fanzhuan3". fmt::runtime is needed because the pattern is not a compile-time constant here.
std::string faceAnimation(const char* pattern, size_t card) {
    return fmt::format(fmt::runtime(pattern), card + 1);
}

// Brings a coin value back after init has squeezed its width to 0: it waits 1/3 s, then grows to
// 0.9 on both axes, ending 0.6 s after the card starts to turn.
engine::FiniteTimeAction* valueTurn() {
    return engine::Sequence::create(
        {engine::Delay::create(0.33333334f), engine::ScaleTo::create(0.26666668f, 0.9f)});
}

}  // namespace

// A fan that opens to both sides by turns: card 3 starts at (-30, -10), turned by -30 degrees.
// init reads this, initAngles and CARD_COINS with the same index, so the three must keep one
// order.
const std::array<engine::Vec2, 5> UI_FlipCardLayer::initPositions = {
    engine::Vec2(0.0f, 0.0f), engine::Vec2(-15.0f, -5.0f), engine::Vec2(15.0f, -5.0f),
    engine::Vec2(-30.0f, -10.0f), engine::Vec2(30.0f, -10.0f)};

UI_FlipCardLayer* UI_FlipCardLayer::create() {
    return engine::createObject<UI_FlipCardLayer>();
}

bool UI_FlipCardLayer::init() {
    if (!VoDialog::init()) {
        return false;
    }
    size_ = engine::Director::getInstance()->getWinSize();
    setContentSize(size_);
    DialogShell::open(this);

    // The cards hang on this node, so turning it carries the ring round as one; the done and close
    // buttons and the prompt are added to the layer itself and stay still.
    engine::Node* holder = engine::Node::create();
    holder->setPosition(engine::Vec2(size_.width * 0.5f, size_.height * 0.5f + 100.0f));
    addChild(holder);
    swirlDir_ = engine::Random::getInstance()->intInRange(0, 1);
    swirlSteps_ = engine::Random::getInstance()->intInRange(6, 9);
    // Direction 0 gives -140 degrees a step and 1 gives +140. With 6 to 9 steps of 0.2 s the swirl
    // lasts 1.2 to 1.8 s.
    engine::Repeat* swirl = engine::Repeat::create(
        engine::RotateBy::create(kSwirlStep, static_cast<float>(swirlDir_ * 280 - 140)),
        static_cast<unsigned>(swirlSteps_));
    holder->runAction(engine::Sequence::create({engine::Delay::create(kSwirlStart), swirl}));

    for (size_t i = 0; i < CARD_COINS.size(); ++i) {
        engine::Node* card = engine::Node::create();
        card->setPosition(initPositions[i]);
        card->setRotation(initAngles[i]);
        holder->addChild(card, 5 - static_cast<int>(i));
        cards_[i] = card;
        // The cards stand 72 degrees apart: card 0 lands at (250, 0), card 1 at about (77, 238).
        const float angle = 2.0f * kPi * static_cast<float>(i) / 5.0f;
        card->runAction(engine::Sequence::create({
            engine::Delay::create(0.5f + 0.08f * static_cast<float>(i)),
            engine::Call::create([] { ZTUtilities::playEffect("sound/starBoxCard.mp3"); }),
            engine::Spawn::create({engine::MoveTo::create(0.2f, engine::Vec2(kRingRadius * std::cos(angle),
                                                                             kRingRadius * std::sin(angle))),
                                   engine::RotateTo::create(0.2f, 0.0f)}),
        }));

        engine::ControlButton* button =
            engine::ControlButton::create(engine::NineSliceSprite::create("UI/flipcard/card_empty.png"));
        // The tag tells OnDrawCard which card was tapped. The button stays off until enableCard,
        // so no pick can come during the deal.
        button->setTag(static_cast<int>(i));
        button->setEnabled(false);
        button->addHandler(
            engine::ControlEvent::TouchUpInside,
            [this](engine::Ref* sender, engine::ControlEvent event) { OnDrawCard(sender, event); });
        card->addChild(button);
        cardButtons_[i] = button;
        // The cards turn back by each step the holder turns, so that they stay upright.
        card->runAction(engine::Sequence::create({engine::Delay::create(kSwirlStart), swirl->reverse(),
                                                  engine::Call::create([this, i] { enableCard(i); })}));

        const float d = dealt(i);
        engine::SkeletonNode* face =
            engine::SkeletonNode::create("spines/choujinag.json", "spines/choujinag.atlas", 0.6f);
        // A face that fails to load leaves its entries in cardSpines_ and valueLabels_ null. The
        // card can still be picked and pays, so later code must test both for null.
        if (face) {
            face->setTimeScale(kFaceTimeScale);
            face->playAnimation(0, "B_daiji1", false);
            // The queue delay runs on the face's own faster clock, hence the factor: for card 0,
            // 0.7 * 1.5 = 1.05 on that clock is 0.7 s for the layer.
            face->queueAnimation(0, faceAnimation("B_fanzhuan{}", i), false, d * kFaceTimeScale);
            // On the same clock 3.5 is 3.5 / 1.5 = 2.33 s for the layer, the wait used by the
            // value label's closing action below; change the two together.
            face->queueAnimation(0, faceAnimation("Z_fanzhuan{}", i), false, 3.5f);
            card->addChild(face, 1);
            cardSpines_[i] = face;
            const engine::Size faceSize = face->getContentSize();
            engine::Label* value =
                UIResMgr::creatStringLabel(fmt::format("{}", CARD_COINS[i]), 30, 0, yellow_color,
                                           outline_color, 2, shadow_color, engine::Size(0, -1));
            if (value) {
                value->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
                value->setPosition(faceSize.width * 0.5f, faceSize.height * 0.5f - 80.0f);
                // The value starts with no width and opens sideways like the turning card. The two
                // sequences on it don't overlap: for card 0 the first ends at about 1.22 s and the
                // second starts at about 3.03 s.
                value->setScaleX(0.0f);
                value->runAction(engine::Sequence::create(
                    {engine::Delay::create(d + 0.26666668f), engine::ScaleTo::create(0.25f, 1.0f, 1.0f)}));
                value->runAction(engine::Sequence::create(
                    {engine::Delay::create(d + 2.3333333f), engine::ScaleTo::create(0.25f, 0.0f, 1.0f)}));
                face->addChild(value);
                valueLabels_[i] = value;
            }
        }
    }

    doneButton_ = engine::ControlButton::create(engine::NineSliceSprite::create(UI_BUTTON_GREEN));
    doneButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { OnDone(sender, event); });
    doneButton_->setPosition(engine::Vec2(size_.width * 0.5f, size_.height * 0.5f - 400.0f));
    const engine::Size button = doneButton_->getContentSize();
    engine::Label* done =
        UIResMgr::creatTTFLabel("button_done", 38, white_color, static_cast<int>(button.width * 0.8f),
                                static_cast<int>(button.height * 0.8f), true, false, outline_color, -1, false,
                                shadow_color, engine::Size(2, -2));
    done->setOutline(outline_color, 1);
    done->setPosition(engine::Vec2(button.width * 0.5f, button.height * textInbuttonPty_B));
    doneButton_->addChild(done);
    doneButton_->setVisible(false);
    addChild(doneButton_);

    closeButton_ = engine::ControlButton::create(engine::NineSliceSprite::create("UI/prize/guanbi.png"));
    closeButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { OnClose(sender, event); });
    closeButton_->setPosition(engine::Vec2(size_.width - 100.0f, size_.height - 100.0f));
    addChild(closeButton_);

    DialogShell::popIn(this);
    return true;
}

void UI_FlipCardLayer::enableCard(size_t index) {
    // A pick before the last card's swirl has ended leaves the cards off.
    if (!canDraw_) {
        return;
    }
    cardButtons_[index]->setEnabled(true);
    // One prompt serves all five cards, so the calls after the one that made it stop here. The
    // canDraw_ test above keeps it from coming back once OnDrawCard has cleared the pointer.
    if (chooseLabel_) {
        return;
    }
    chooseLabel_ =
        UIResMgr::creatFontLabel("choose_card", 48, static_cast<int>(size_.width * 0.9f), yellow_color,
                                 outline_color_b, 2, shadow_color, engine::Size(0, -1));
    if (chooseLabel_) {
        chooseLabel_->setPosition(engine::Vec2(size_.width * 0.5f, size_.height * 0.5f - 400.0f));
        addChild(chooseLabel_);
        ZTUtilities::DoAppearAnim(chooseLabel_, 0.0f, 0.3f, 1.0f);
    }
}

void UI_FlipCardLayer::OnDrawCard(engine::Ref* sender, engine::ControlEvent event) {
    auto* card = dynamic_cast<engine::ControlButton*>(sender);
    if (event != engine::ControlEvent::TouchUpInside || !card || !canDraw_) {
        return;
    }
    const int tag = card->getTag();
    // The tag indexes the arrays below, so a value outside 0 to 4 is dropped before the draw is
    // spent.
    if (tag < 0 || tag >= static_cast<int>(CARD_COINS.size())) {
        return;
    }
    // Cleared before anything is paid, so a second tap, even on another card, stops at the first
    // test. It also means closeButton_ is still set when it is used below.
    canDraw_ = false;
    closeButton_->setEnabled(false);
    if (chooseLabel_) {
        ZTUtilities::DoVanishAnim(chooseLabel_, 0.0f, 0.3f, 1.0f, true);
        chooseLabel_ = nullptr;
    }
    ZTUtilities::DoVanishAnim(closeButton_, 0.0f, 0.3f, 1.0f, true);
    closeButton_ = nullptr;

    chosenIndex_ = tag;
    const size_t picked = static_cast<size_t>(chosenIndex_);
    GameDataService* data = GameDataService::getGameInstance();
    // The coins are added before the animations start, so the payout doesn't wait for showPrize.
    // Tag 3, for example, adds CARD_COINS[3] = 100.
    data->setCurrentCoins(data->getCurrentCoins() + CARD_COINS[picked], false, kCoinReason, kCoinReason);

    for (engine::ControlButton* each : cardButtons_) {
        each->setEnabled(false);
    }
    for (engine::SkeletonNode* face : cardSpines_) {
        if (face) {
            face->playAnimation(0, "B_daiji1", false);
        }
    }
    if (engine::SkeletonNode* face = cardSpines_[picked]) {
        face->playAnimation(0, faceAnimation("B_fanzhuan{}", picked), false);
        face->queueAnimation(0, faceAnimation("Zg_daiji{}_chuxian", picked), false, 0.0f);
        face->queueAnimation(0, faceAnimation("Zg_daiji{}", picked), true, 0.0f);
    }
    if (engine::Label* value = valueLabels_[picked]) {
        value->runAction(valueTurn());
    }
    // Counted from the tap, the other cards turn at 1.0 s, the winner moves in and grows from 2.2
    // to 2.7 s, and showPrize follows at 3.2 s. Changed delays must keep that order.
    runAction(engine::Sequence::create(
        {engine::Delay::create(1.0f), engine::Call::create([this] { revealOthers(); })}));

    engine::Node* winner = cards_[picked];
    winner->runAction(engine::Sequence::create({
        engine::Delay::create(2.2f),
        engine::Spawn::create(
            {engine::MoveTo::create(0.5f, engine::Vec2()), engine::ScaleTo::create(0.5f, 2.4f)}),
        engine::Call::create([winner] { ZTUtilities::DoBreathAnim(winner, 1.0f, 2.5f); }),
    }));
    for (size_t i = 0; i < cardSpines_.size(); ++i) {
        if (i != picked && cardSpines_[i]) {
            ZTUtilities::DoVanishAnim(cardSpines_[i], 2.2f, 0.3f, 0.0f, false);
        }
    }
    runAction(engine::Sequence::create(
        {engine::Delay::create(3.2f), engine::Call::create([this] { showPrize(); })}));
    // Recorded at the pick, whether or not OnDone goes on to show an interstitial.
    progress::recordFlipInterstitial(nimbo::Sta::getTimeSinceEpoch());
}

void UI_FlipCardLayer::revealOthers() {
    for (size_t i = 0; i < cardSpines_.size(); ++i) {
        if (static_cast<int>(i) == chosenIndex_ || !cardSpines_[i]) {
            continue;
        }
        cardSpines_[i]->playAnimation(0, faceAnimation("B_fanzhuan{}", i), false);
        if (engine::Label* value = valueLabels_[i]) {
            value->runAction(valueTurn());
        }
    }
}

void UI_FlipCardLayer::showPrize() {
    doneButton_->setVisible(true);
    ZTUtilities::DoAppearAnim(doneButton_, 0.0f, 0.3f, 1.0f);
    // The coins leave from the picked button's centre in world space. The card's move ended at 2.7
    // s, so that point is the middle of the ring by now.
    engine::ControlButton* picked = cardButtons_[static_cast<size_t>(chosenIndex_)];
    const engine::Size card = picked->getContentSize();
    ZTUtilities::flyGemsToTop(
        CARD_COINS[static_cast<size_t>(chosenIndex_)],
        picked->convertToWorldSpace(engine::Vec2(card.width * 0.5f, card.height * 0.5f)),
        ZTUtilities::getTopGemsIconPtW(), "UI/start/jinbi.png", 0.0f, 0.0f, 1.0f, true, 15, 50.0f, 30.0f);
}

void UI_FlipCardLayer::OnDone(engine::Ref* sender, engine::ControlEvent event) {
    // beginClose stands last so that it is asked only for a real tap; when it refuses, neither the
    // interstitial nor the notification follows.
    if (event != engine::ControlEvent::TouchUpInside || !shell_.beginClose()) {
        return;
    }
    UIResMgr::disableButton(sender);
    ZTUtilities::playEffect("sound/close_button.mp3");
    runAction(engine::Sequence::create({engine::Delay::create(0.0f), engine::Call::create([this] {
                                            DialogShell::runClose(this, nullptr, nullptr);
                                        })}));
    if (ZTUtilities::ShouldShowAD(ADType::Interstitial) && AdMgr::getInterstitialType() != 0) {
        AdMgr::showInterstitialOnly(
            QXAD::getToken(kInterstitialToken, GameDataService::getGameInstance()->getPlayTimes() + 2), 0.0f);
    }
    engine::NotificationCenter::getInstance()->postNotification(kPlayedNotification, this);
}

void UI_FlipCardLayer::OnClose(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || !canDraw_) {
        return;
    }
    // Besides blocking a second close, this makes enableCard calls that are still waiting leave
    // the cards off while the layer goes away.
    canDraw_ = false;
    shell_.close(this, sender, "sound/close_button.mp3");
}
