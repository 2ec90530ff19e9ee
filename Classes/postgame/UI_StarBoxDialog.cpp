/*
 * Builds the star box dialog in one of two forms and runs its ads, animations and closing. In the
 * reward view the slots are drawn first, then a box animation event deals the cards, and the last
 * card to land brings up the buttons. A finished video or its substitute interstitial leads to
 * pay(), which triples the slots that the claim later flies to the top bar. The progress view
 * shares the frame and the claim handler, but there the button starts a game. slots_, cards_ and
 * the label tags run in step by index, so their order must stay the same.
 */
#include "postgame/UI_StarBoxDialog.h"

#include <string>

#include <fmt/format.h>
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "app/GameToolsMgr.h"
#include "app/ZTUtils.h"
#include "bridge/QXAD.h"
#include "engine/actions/Call.h"
#include "engine/actions/CallWithNode.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "hall/UI_HallScene.h"
#include "postgame/PostGameDialogParts.h"
#include "sdk/stats/OrvaneSta.h"
#include "shop/AdMgr.h"
#include "toolkit/ADRewardType.h"
#include "toolkit/AdPaidPlay.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Cards get tags 1000 to 1002 and their amount labels 100 to 102. The index is recovered from the
// label's tag in numTextScaleReset, so the labels must keep consecutive tags in slot order.
constexpr int kCardTag = 1000;
constexpr int kAmountTag = 100;
constexpr int kVideoToken = 24;
constexpr int kSubstituteToken = 19;
// The claim button sits higher when the video button needs room beneath it; claimY() chooses
// between the two heights.
constexpr float kClaimYWithVideo = 300.0f;
constexpr float kClaimY = 190.0f;

// Limits the text to 80% of the button each way, so a 300 by 100 button leaves it 240 by 80.
// Callers pass a text key or, for the multiplier, the finished text "x3". The label becomes a
// child of the button and moves and hides with it.
engine::Label* captionOn(engine::Node* button, const std::string& key, int size) {
    const engine::Size box = button->getContentSize();
    engine::Label* label = UIResMgr::creatTTFLabel(
        key, size, white_color, static_cast<int>(box.width * 0.8f), static_cast<int>(box.height * 0.8f), true,
        true, outline_color_b1, 2, false, shadow_color, engine::Size(0, -1));
    label->setPosition(box.width * 0.5f, box.height * textInbuttonPty_B);
    button->addChild(label, 2);
    return label;
}

}  // namespace

UI_StarBoxDialog* UI_StarBoxDialog::create(UI_StarBoxDelegate* delegate, bool rewardView) {
    return engine::createObject<UI_StarBoxDialog>(delegate, rewardView);
}

// Defaulted here, where Sprite.h is included, because the header only forward-declares the Sprite
// type that cards_ holds through RefPtr.
UI_StarBoxDialog::~UI_StarBoxDialog() = default;

bool UI_StarBoxDialog::init(UI_StarBoxDelegate* delegate, bool rewardView) {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    // Read before initReWard, because the draw in initRewardTool takes this flag to decide whether
    // it treats the opening as the first.
    firstOpening_ = !GameDataService::getGameInstance()->getUIToolTipDone(resultrules::kStarBoxTipTool);
    rewardView_ = rewardView;
    delegate_ = delegate;
    size_ = kSizeDevice;
    setContentSize(size_);
    DialogShell::open(this);
    // Asked once and kept, so the frame height, the claim button's height and the video button's
    // visibility all follow the same answer. It has to come before initBg, which already uses it
    // for the frame.
    videoAvailable_ = ZTUtilities::hasAdReward(ADRewardType::VideoOrGoodInterstitial, false);
    initBg();
    if (rewardView_) {
        initReWard();
    } else {
        initNornal();
    }
    DialogShell::popIn(this);
    return true;
}

// Builds what both views share. rewardView_ and videoAvailable_ must be set by now, and frame_ and
// inner_ must exist before either view adds its content.
void UI_StarBoxDialog::initBg() {
    frame_ = engine::NineSliceSprite::create("UI/challenge/diban.png");
    const engine::Size picture = frame_->getContentSize();
    // Keeps 82 units unstretched at each side (164 together), and 150 at one end and 260 at the
    // other (410 together), so only the middle grows when the preferred height changes.
    frame_->setCapInsets(engine::Rect(82.0f, 150.0f, picture.width - 164.0f, picture.height - 410.0f));
    // The 60 extra units of height make room for the second button, so they are added only when
    // the reward view can offer a video.
    frame_->setPreferredSize(engine::Size(picture.width, rewardView_ && videoAvailable_ ? 1020.0f : 960.0f));
    frame_->setPosition(size_.width * 0.5f, size_.height * 0.5f);
    addChild(frame_, 1);
    const engine::Size frame = frame_->getContentSize();

    engine::Sprite* titleBar = engine::Sprite::create("UI/common/biaotikuang.png");
    titleBar->setPosition(frame.width * 0.5f, frame.height - UI_TITLE_POSY_DIFF);
    // The bar stays hidden, yet its width limits the title and its x position centres it, so it
    // can't simply be dropped.
    titleBar->setVisible(false);
    frame_->addChild(titleBar, 4);
    engine::Label* title =
        UIResMgr::creatTTFLabel("starbox_starbox", 50, title_color_1,
                                static_cast<int>(titleBar->getContentSize().width * title_scale), 0, true,
                                true, outline_color_b1, 2, false, shadow_color, engine::Size(0, -1));
    title->setPosition(titleBar->getPositionX(), frame.height - UI_TITLE_POSY_DIFF + 10.0f);
    frame_->addChild(title, 4);

    inner_ = engine::NineSliceSprite::create("UI/starbox/di.png");
    inner_->setCapInsets(engine::Rect(50.0f, 40.0f, 390.0f, 110.0f));
    inner_->setPreferredSize(engine::Size(547.0f, 475.0f));
    inner_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    inner_->setPosition(frame.width * 0.5f, frame.height - 150.0f);
    frame_->addChild(inner_, 2);

    closeButton_ = engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    closeButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
    closeButton_->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
    // The reward view has no close button; it is left through the claim, which also lets the
    // opener hear of the claim.
    closeButton_->setVisible(!rewardView_);
    frame_->addChild(closeButton_, 5);
}

namespace {

// A label of the language's font in a box, outlined and shrunk to fit.
engine::Label* bubbleLabel(const std::string& key, float fontSize, int width, const engine::Size& box,
                           const engine::Color4B& outline) {
    engine::FontConfig font;
    font.fontFilePath = LocalizedMgr::getFont();
    font.fontSize = fontSize;
    engine::Label* label = UIResMgr::creatWhiteBalckTTFLabel(
        font, LocalizedMgr::getLocalizedString(key), engine::TextHAlignment::Center, width, white_color);
    // The label may be null, and then null is returned, so callers test the result before placing
    // it. Shrink works against the fixed dimensions set here, which keeps long translations inside
    // the small bubble.
    if (label) {
        label->setDimensions(box.width, box.height);
        label->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        label->setOutline(outline, 2);
        label->setOverflow(engine::Label::Overflow::Shrink);
    }
    return label;
}

// The width of the missing-stars line: wider for the languages whose text runs longer.
float needInfoWidth(const std::string& language) {
    if (language == "ms") {
        return 660.0f;
    }
    return language == "ru" ? 650.0f : 600.0f;
}

}  // namespace

// Fills inner_ with the closed box, the light and the missing-stars line, and gives the frame its
// play button. No slots are drawn and nothing is granted here.
void UI_StarBoxDialog::initNornal() {
    GameDataService* data = GameDataService::getGameInstance();
    bool allOwned = true;
    for (int background = 1; background <= resultrules::kShopBackgrounds; ++background) {
        // A single background not yet owned turns this false for good, and the remaining ones are
        // then no longer asked for. The bubble below appears only in that case.
        allOwned = allOwned && data->getShopBgPurchased(background);
    }
    const engine::Size inner = inner_->getContentSize();
    const engine::Vec2 boxAt(inner.width * 0.5f, 80.0f);
    if (engine::Node* box = UI_Creator::createStarBoxSpine(1.2f, 0.9f)) {
        box->setPosition(boxAt);
        inner_->addChild(box, 1);
    }
    light_ = engine::Sprite::create("UI/starbox/guang.png");
    light_->setPosition(boxAt.x, boxAt.y + 45.0f);
    light_->setScale(0.6f);
    // 15 degrees every 0.2 seconds is 75 degrees a second, or a full turn in 4.8 seconds.
    light_->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 15.0f)));
    inner_->addChild(light_, 0);

    if (!allOwned) {
        engine::Sprite* bubble = engine::Sprite::create("UI/starbox/qipao.png");
        bubble->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        bubble->setPosition(boxAt.x, boxAt.y + 150.0f);
        inner_->addChild(bubble, 1);
        ZTUtilities::DoBreathAnim(bubble, 1.6f, 1.05f);
        const engine::Size bs = bubble->getContentSize();
        engine::Sprite* picture = engine::Sprite::create("UI/starbox/pic.png");
        picture->setScale(0.9f);
        picture->setPosition(96.0f, 117.0f);
        bubble->addChild(picture, 1);
        if (engine::Label* album = bubbleLabel("start_album", 25.0f, 100, engine::Size(92.0f, 28.0f),
                                               engine::Color4B(0, 0, 0, 255))) {
            album->setPosition(picture->getContentSize().width * 0.5f, 22.0f);
            picture->addChild(album, 1);
        }
        if (engine::Label* choice = bubbleLabel("star_or", 45.0f, 150, engine::Size(120.0f, 45.0f),
                                                engine::Color4B(0, 0, 0, 180))) {
            choice->setPosition(bs.width * 0.5f, 117.0f);
            bubble->addChild(choice, 1);
        }
        engine::Sprite* coin = engine::Sprite::create("UI/starbox/jinbiicon.png");
        coin->setScale(0.8f);
        coin->setPosition(bs.width * 0.5f + coin->getContentSize().width, picture->getPositionY());
        bubble->addChild(coin, 1);
    }

    ZTUtilities::PresetRichText(40.0f, 3);
    // With 20 stars needed and 14 collected the line says 6. The difference isn't clamped, so this
    // view expects to be opened before the box is full.
    const int missing = ZTUtilities::getOpenBoxFullStar() - data->getStarPreNum();
    engine::RichText* need = PostGameDialogParts::numberText(
        {"starbox_needinfo_1", std::to_string(missing), "starbox_needinfo_2", normalFont_color_B3,
         fillNumber_color_3B, 32.0f, 32.0f, engine::Color4B(0, 0, 0, 255), 0},
        engine::Size(needInfoWidth(LocalizedMgr::getLanguageCode()), 120.0f));
    need->format();
    need->setPosition(inner.width * 0.5f, -70.0f);
    inner_->addChild(need, 1);
    ZTUtils::ScaleLabelH(need, 120.0f);

    const engine::Size frame = frame_->getContentSize();
    claimButton_ = engine::ControlButton::create(engine::NineSliceSprite::create(UI_SETTING_BUTTON_GREEN));
    // The button goes to the same handler as the reward view's claim; toClaim passes it on to
    // play() because rewardView_ is false.
    claimButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toClaim(sender, event); });
    claimButton_->setPosition(frame.width * 0.5f, 125.0f);
    captionOn(claimButton_, "button_play", 38);
    frame_->addChild(claimButton_, 5);
}

void UI_StarBoxDialog::initRewardTool() {
    // Fills slots_ for the rest of the dialog's life. Calling it again would draw another set of
    // rewards that no longer matches the cards on screen.
    slots_ = resultrules::openStarBox(*GameDataService::getGameInstance(), firstOpening_);
}

// Draws the rewards before anything is shown, since the cards are built from slots_. The cards and
// both buttons start out of sight: the box animation releases the cards, and the cards release the
// buttons.
void UI_StarBoxDialog::initReWard() {
    initRewardTool();
    cardSpacing_ = 170.0f;
    cardRowY_ = 340.0f;
    particleY_ = 60.0f;
    const engine::Size inner = inner_->getContentSize();

    box_ = UI_Creator::createStarBoxAnimation(1.2f, 1.0f);
    if (box_) {
        UI_Creator::setStarBoxAnimation(box_);
        box_->scheduleUpdate();
        box_->advance(0.0f);
        box_->setPosition(inner.width * 0.5f, 80.0f);
        // Event "1" of the animation is the moment the box bursts open: it starts the sparks and
        // the dealing. Other events are ignored. The dealing hangs on this event, so a replaced
        // animation must still send it.
        box_->setEventListener([this](int, const std::string&, const std::string& event) {
            if (event == "1") {
                PlayParticle();
                toolPlayAniamtion();
            }
        });
        inner_->addChild(box_, 5);
    }

    light_ = engine::Sprite::create("UI/starbox/guang.png");
    light_->setPosition(inner.width * 0.5f, 150.0f);
    light_->setVisible(false);
    light_->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 15.0f)));
    inner_->addChild(light_, 1);

    for (int i = 0; i < 3; ++i) {
        const resultrules::RewardSlot& slot = slots_[static_cast<size_t>(i)];
        engine::Sprite* card = engine::Sprite::create("UI/starbox/kbxdizi.png");
        card->setPosition(light_->getPosition());
        // At scale 0 the card is invisible at its starting point behind the box opening, until
        // toolPlayAniamtion grows it and moves it to its place.
        card->setScale(0.0f);
        inner_->addChild(card, 5, kCardTag + i);
        cards_.emplace_back(card);
        const engine::Size size = card->getContentSize();
        if (slot.type == resultrules::kHintSlot) {
            engine::Sprite* bulb = engine::Sprite::create(std::string(kImagePrefix) + "daoju_dengpao.png");
            bulb->setScale(0.9f);
            bulb->setPosition(size.width * 0.5f, size.height * 0.5f + 25.0f);
            card->addChild(bulb, 1);
        } else if (engine::Node* coin = UI_Creator::createCoinSpine(0.8f, true, 1.0f)) {
            coin->setPosition(size.width * 0.5f, size.height * 0.5f + 20.0f);
            card->addChild(coin, 1);
        }
        engine::Label* amount =
            UIResMgr::creatLabel(fmt::format("+{}", slot.amount), 35, normalFont_color_B1, 0, 0);
        amount->setPosition(size.width * 0.5f, 48.0f);
        card->addChild(amount, 2, kAmountTag + i);
    }

    const engine::Size frame = frame_->getContentSize();
    claimButton_ = engine::ControlButton::create(engine::NineSliceSprite::create(UI_SETTING_BUTTON_GREEN));
    claimButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toClaim(sender, event); });
    claimButton_->setPosition(frame.width * 0.5f, claimY());
    claimButton_->setVisible(false);
    captionOn(claimButton_, "button_claim", 38);
    frame_->addChild(claimButton_, 5);

    videoButton_ = engine::ControlButton::create(engine::NineSliceSprite::create(UI_BUTTON_BLUE));
    videoButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toVideoDoubleMenuItem(sender, event); });
    // Leaves a gap of 30 between the two buttons. If both are 100 high and the claim button is at
    // 300, this one lands at 300 - 50 - 50 - 30 = 170. The claim button must therefore be placed
    // first.
    videoButton_->setPosition(claimButton_->getPositionX(),
                              claimButton_->getPositionY() - claimButton_->getContentSize().height * 0.5f -
                                  videoButton_->getContentSize().height * 0.5f - 30.0f);
    videoButton_->setVisible(false);
    captionOn(videoButton_, fmt::format("x{}", 3), 48);
    const engine::Size video = videoButton_->getContentSize();
    if (engine::Node* icon = UI_Creator::createVideoSpine(0.6f, 0.6f)) {
        icon->setPosition(video.width - 30.0f, video.height - 30.0f);
        videoButton_->addChild(icon, 1);
    }
    frame_->addChild(videoButton_, 5);
}

float UI_StarBoxDialog::claimY() const {
    return videoAvailable_ ? kClaimYWithVideo : kClaimY;
}

// The sparks are a child of the box, so their position is in the box's own coordinates, and they
// run until the box goes away.
void UI_StarBoxDialog::PlayParticle() {
    if (!box_) {
        return;
    }
    if (engine::ParticleSystem* sparks = engine::ParticleSystem::create("particles/Box_lizi1.plist")) {
        sparks->setPosition(0.0f, particleY_);
        sparks->setDuration(engine::ParticleSystem::kDurationForever);
        sparks->setBlendFunc(engine::BlendFunc{1, 771});
        box_->addChild(sparks);
    }
}

// Deals the cards one after another, 0.15 seconds apart. Each grows for 0.3 seconds and moves for
// 0.4, so the third starts at 0.3 and lands at 0.7 seconds.
void UI_StarBoxDialog::toolPlayAniamtion() {
    const engine::Size inner = inner_->getContentSize();
    for (size_t i = 0; i < cards_.size(); ++i) {
        // With a spacing of 170 the three cards stand at -170, 0 and +170 from the panel's centre.
        // The middle one is 40 higher, at 380 against 340.
        const float x = inner.width * 0.5f + cardSpacing_ * (static_cast<float>(i) - 1.0f);
        const float y = i == 1 ? cardRowY_ + 40.0f : cardRowY_;
        std::vector<engine::FiniteTimeAction*> steps = {
            engine::Delay::create(static_cast<float>(i) * 0.15f),
            engine::Call::create([] { ZTUtilities::playEffect("sound/starBoxCard.mp3"); }),
            engine::Spawn::create(
                {engine::ScaleTo::create(0.3f, 0.9f), engine::MoveTo::create(0.4f, engine::Vec2(x, y))}),
        };
        // Only the last card carries the follow-up, so the buttons can't be pressed while cards
        // are still moving.
        if (i + 1 == cards_.size()) {
            steps.push_back(engine::Call::create([this] { moveToEnd(); }));
        }
        cards_[i]->runAction(engine::Sequence::create(steps));
    }
}

void UI_StarBoxDialog::moveToEnd() {
    claimButton_->setPositionY(claimY());
    claimButton_->setVisible(true);
    videoButton_->setVisible(videoAvailable_);
}

// Asks for a rewarded video, with an interstitial as its possible substitute. Nothing is paid
// here; the result comes back through the three ad callbacks below.
void UI_StarBoxDialog::toVideoDoubleMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    const int level = GameDataService::getGameInstance()->getPlayTimes() + 2;
    const std::string videoToken = QXAD::getToken(kVideoToken, level);
    const std::string interToken = QXAD::getToken(kSubstituteToken, level);
    AdPaidPlay::play(ADRewardType::VideoOrGoodInterstitial, ZTUtilities::bInterVideoCountDown(), videoToken,
                     interToken, AdPaidPlay::listenersOf(this), [this](AdPaidPlay::Pick pick) {
                         // Forgets the outcome of an earlier attempt, so closing this video early
                         // can't count as rewarded. When no ad was picked the button stays enabled
                         // and the player can try again.
                         if (pick == AdPaidPlay::Pick::Video) {
                             videoRewarded_ = false;
                         }
                         if (pick != AdPaidPlay::Pick::None) {
                             videoButton_->setEnabled(false);
                         }
                     });
}

// Only notes the reward. The payment waits for OnVideoDidClose, so the amounts change once the
// player is back at the dialog.
void UI_StarBoxDialog::OnVideoDidReward(AdTypes, const std::string&, const std::string&) {
    videoRewarded_ = true;
    endSubscription(AdPaidPlay::kRewardListener);
}

void UI_StarBoxDialog::OnVideoDidClose(AdTypes kind, const std::string&, const std::string&) {
    endSubscription(AdPaidPlay::kVideoCloseListener);
    if (kind != AdTypes::RewardedVideo) {
        return;
    }
    // Without a noted reward the player left the video early, so the button that was disabled at
    // the start of the ad becomes usable again.
    if (videoRewarded_) {
        pay();
    } else {
        videoButton_->setEnabled(true);
    }
}

// An interstitial sends no reward event here, so its closing alone earns the tripling. The
// subscription to the video's closing is ended too, as no video was shown that could use it up.
void UI_StarBoxDialog::OnInterstitialDidClose(AdTypes kind, const std::string&, const std::string&) {
    endSubscription(AdPaidPlay::kInterCloseListener);
    if (kind != AdTypes::Interstitial) {
        return;
    }
    videoRewarded_ = true;
    endSubscription(AdPaidPlay::kVideoCloseListener);
    pay();
}

// Both ad paths end here. Hiding the video button keeps the tripling from being offered a second
// time.
void UI_StarBoxDialog::pay() {
    videoButton_->setVisible(false);
    // Centres the remaining button in the space of the two: with the claim at 300 and the video
    // button at 170 it moves to 235.
    claimButton_->setPositionY((claimButton_->getPositionY() + videoButton_->getPositionY()) * 0.5f);
    videoRewarded_ = false;
    numTextScale();
}

void UI_StarBoxDialog::numTextScale() {
    // The rules get slots_ while it still holds the single amounts; each slot is multiplied only
    // when its label has shrunk away. Tripling slots_ before this call would hand over amounts
    // already three times too large.
    resultrules::tripleStarBox(*GameDataService::getGameInstance(), *GameToolsMgr::getGameInstance(), slots_);
    for (size_t i = 0; i < slots_.size(); ++i) {
        engine::Node* card = cards_[i].get();
        engine::Node* label = card->getChildByTag(kAmountTag + static_cast<int>(i));
        if (!label) {
            continue;
        }
        label->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.6f, 0.0f),
             engine::CallWithNode::create([this](engine::Node* node) { numTextScaleReset(node); })}));
    }
}

void UI_StarBoxDialog::numTextScaleReset(engine::Node* label) {
    // The label's tag leads back to its slot, for example 102 - 100 = 2 for the third card. Tags
    // outside the slots are ignored.
    const int index = label->getTag() - kAmountTag;
    if (index < 0 || index >= static_cast<int>(slots_.size())) {
        return;
    }
    resultrules::RewardSlot& slot = slots_[static_cast<size_t>(index)];
    if (auto* text = dynamic_cast<engine::Label*>(label)) {
        // A slot of 20 is shown as "+60" while slot.amount is still 20, and the line at the end
        // then stores 60. The text must be set before that multiplication or it would show 180.
        text->setText(fmt::format("+{}", slot.amount * 3));
    }
    label->runAction(engine::ScaleTo::create(0.6f, 0.9f));
    slot.amount *= 3;
}

// Serves the buttons of both views. In the reward view it only shows the handover: the coins fly,
// the hint card shrinks, and the opener is told at once, before the dialog closes.
void UI_StarBoxDialog::toClaim(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    if (!rewardView_) {
        play(sender);
        return;
    }
    claimButton_->setEnabled(false);
    ZTUtilities::playEffect("sound/button.mp3");
    for (size_t i = 0; i < cards_.size(); ++i) {
        engine::Sprite* card = cards_[i].get();
        const resultrules::RewardSlot& slot = slots_[i];
        if (slot.type == resultrules::kHintSlot) {
            card->runAction(
                engine::Sequence::create({engine::Delay::create(0.2f), engine::ScaleTo::create(0.3f, 0.0f)}));
            continue;
        }
        // (0, 0) stands for not set. The looked-up point is kept, so the remaining cards fly to
        // the same place.
        if (bagIconPt_ == engine::Vec2()) {
            bagIconPt_ = ZTUtilities::getTopGemsIconPtW();
        }
        const engine::Size size = card->getContentSize();
        ZTUtilities::flyGemsToTop(
            slot.amount, card->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)),
            bagIconPt_, "UI/start/jinbi.png", 0.0f, 0.2f, 1.0f, false, 15, 50.0f, 30.0f);
        engine::NotificationCenter::getInstance()->postNotification(gamenotifications::kCoinsChanged);
    }
    if (delegate_) {
        delegate_->StarBoxClaimCall();
    }
    // The one-second wait leaves time for the hint card, gone after 0.2 + 0.3 seconds, and for the
    // coins to set off before the dialog closes.
    runAction(engine::Sequence::create(
        {engine::Delay::create(1.0f), engine::Call::create([this] { removeSp(this); })}));
}

void UI_StarBoxDialog::play(engine::Ref* sender) {
    // False means a closing is already under way, so a second press can't start another game.
    if (!shell_.beginClose()) {
        return;
    }
    UIResMgr::disableButton(sender);
    ZTUtilities::playEffect("sound/button.mp3");
    if (UI_HallScene::instance) {
        UI_HallScene::instance->playInterAd();
    }
    // The game starts only once the closing has run. The callback captures nothing of the dialog,
    // so it doesn't depend on the dialog still existing.
    DialogShell::runClose(this, nullptr, nullptr, [] { ZTUtilities::GoToGame(); });
}

void UI_StarBoxDialog::toCloseMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, closeButton_, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

void UI_StarBoxDialog::removeSp(engine::Ref*) {
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}

void UI_StarBoxDialog::ExitFinishCall(int, const std::string&) {}

// Every way out passes here, whether claim, close button or play, so the opener hears of the
// closing without each path telling it. delegate_ is a plain pointer, so the opener must outlive
// the dialog's stay in the scene or pass null.
void UI_StarBoxDialog::onExit() {
    Layer::onExit();
    if (delegate_) {
        delegate_->StartBoxCloseCall();
    }
}
