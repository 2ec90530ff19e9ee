/*
 * Builds the bars around the board and keeps their numbers, titles and red dots in step with the
 * game model and the stored player data. init creates all nodes, onEnter subscribes to the
 * notifications and fills in the values, and the update and refresh methods later rewrite single
 * parts. uiStyle_ says whether the playing bars or the settle bar are on screen, and the position
 * getters answer for that style. Labels that a game mode does not need stay null and are checked
 * before use. Advert callbacks share videoRewarded_, which decides at closing time whether coins
 * are paid.
 */
#include "ingame/GameUILayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/UI_PostcardDialog.h"
#include "activity/ActivityManager.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "app/SafeNumbers.h"
#include "app/ZTUtils.h"
#include "board/GameEndType.h"
#include "board/GameModel.h"
#include "bridge/QXAD.h"
#include "daily/UITaskDailyGoals.h"
#include "daily/UI_DailyChallengeScene.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Create.h"
#include "engine/events/CustomListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ProgressTo.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "sdk/stats/OrvaneSta.h"
#include "shopui/ZTCountDownFreeVideo.h"
#include "toolkit/AdPaidPlay.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Half of this height is also how far beyond the visible top a hidden bar is parked: its centre
// lies 68 above the edge, so its lower side just touches it.
constexpr float kTopHeight = 136.0f;
constexpr float kBottomHeight = 153.0f;
// Scores from here on are shown at once, in their short form.
constexpr int kCountedScores = 10000;
// The widest a score may be drawn. updateScore then lowers both scores to a common scale of at
// most kScoreScale.
constexpr float kScoreWidth = 140.0f;
constexpr float kScoreScale = 0.7f;
constexpr float kStyleSeconds = 0.3f;
// Longer than kStyleSeconds, so the bars have come to rest 0.1 s before the callback of a style
// switch runs.
constexpr float kStyleCallbackSeconds = 0.4f;
// Marks the moves of a style switch, so that a new switch can stop them without stopping other
// actions on the same nodes.
constexpr int kStyleActionTag = 99;
constexpr int kPostcardActivity = 0;
constexpr int kDecorationTag = 10;
// The free-coins dialog's placement for the bars.
constexpr int kFreeCoinsPlacement = 8;
constexpr int kFreeCoinsVideoToken = 4;
constexpr int kFreeCoinsInterToken = 19;
constexpr int kHallInterToken = 18;
constexpr int kFreeCoins = 100;
// flyGemsToTop is given no callback here, so this wait alone decides when the experience counts as
// arrived. It has to be kept in line with the flight times passed in rewardExp.
constexpr float kExpFlightSeconds = 1.5f;
// The texts of the titles over the scores.
constexpr engine::Color4B kTitleColour(135, 69, 21, 255);
constexpr engine::Color4B kChallengeTitleColour(179, 64, 62, 255);
constexpr engine::Color4B kSettleCoinOutline(108, 94, 68, 255);
constexpr const char* kButtonSound = "sound/button.mp3";
constexpr const char* kDotPicture = "UI/common/yuandian.png";
// The period titles, by GameBestScoreType.
constexpr const char* kBestTitleKeys[] = {"score_besttoday", "score_bestweek", "score_bestmonth",
                                          "score_bestyear", "score_bestall"};

std::string prefixed(const char* file) {
    return std::string(kImagePrefix) + file;
}

// A missing file gives an empty sprite, so callers can place it and add children without a check.
// Its size is then that of an empty sprite, and whatever is laid out from it moves accordingly.
engine::Sprite* picture(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

// Every picture of the bars is an asset of the game; a missing one is a broken build.
engine::NineSliceSprite* slices(const std::string& file) {
    return engine::NineSliceSprite::create(file);
}

// A node's box in its parent's space.
engine::Rect rectOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 anchor = node->getAnchorPoint();
    const engine::Vec2 at = node->getPosition();
    return engine::Rect(at.x - (1.0f - anchor.x) * size.width, at.y - (1.0f - anchor.y) * size.height,
                        size.width, size.height);
}

// The position of a node is given in its parent's space, so the parent does the conversion. A null
// node, or one without a parent, gives the zero vector.
engine::Vec2 worldOf(const engine::Node* node) {
    const engine::Node* parent = node ? node->getParent() : nullptr;
    return parent ? parent->convertToWorldSpace(node->getPosition()) : engine::Vec2();
}

// Unlike worldOf, this starts from the middle of the node's own box, so the anchor point plays no
// part. The node must not be null.
engine::Vec2 centreInWorld(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

bool russianOrFrench() {
    const std::string code = LocalizedMgr::getLanguageCode();
    return code == "ru" || code == "fr";
}

// The titles over the scores: 18 points shrunk into their box, or in Russian and French 14 points in
// a narrower box that grows in height.
void styleTitle(engine::Label* title, float width, float narrowWidth) {
    engine::FontConfig font = title->getFontConfig();
    // Set each time and not only at creation, because the titles are styled again after a change
    // of language.
    font.fontFilePath = LocalizedMgr::getFont();
    const bool narrow = russianOrFrench();
    font.fontSize = narrow ? 14.0f : 18.0f;
    title->setFontConfig(font);
    title->setDimensions(narrow ? narrowWidth : width, 40.0f);
    title->setOverflow(narrow ? engine::Label::Overflow::ResizeHeight : engine::Label::Overflow::Shrink);
    title->setHorizontalAlignment(engine::TextHAlignment::Center);
    title->setVerticalAlignment(engine::TextVAlignment::Center);
}

engine::Label* titleLabel(const std::string& key) {
    return UIResMgr::creatFontLabel(key, 18, 0, kTitleColour, white_color, 0, shadow_color,
                                    engine::Size(0.0f, -1.0f));
}

// Binds a tap to a member function of the layer, so each handler stays an ordinary method. The
// lambda holds a plain pointer to the layer; the buttons made here are placed in the layer's own
// tree.
engine::ControlButton* button(engine::NineSliceSprite* background, GameUILayer* layer,
                              void (GameUILayer::*handler)(engine::Ref*, engine::ControlEvent)) {
    engine::ControlButton* made = engine::ControlButton::create(background);
    made->addHandler(engine::ControlEvent::TouchUpInside,
                     [layer, handler](engine::Ref* sender, engine::ControlEvent event) {
                         (layer->*handler)(sender, event);
                     });
    return made;
}

engine::Label* buttonText(const std::string& key, float width, const engine::Color4B& outline) {
    engine::Label* text = UIResMgr::creatFontLabel(key, 24, 0, white_color, outline, 2, shadow_color,
                                                   engine::Size(0.0f, -1.0f));
    // A fixed box with shrinking text: a long translation gets smaller letters and does not run
    // over the edge of its button.
    text->setDimensions(width, 30.0f);
    text->setOverflow(engine::Label::Overflow::Shrink);
    text->setHorizontalAlignment(engine::TextHAlignment::Center);
    text->setVerticalAlignment(engine::TextVAlignment::Center);
    return text;
}

// The font file of a label becomes the current language's, keeping the rest of its configuration.
void refont(engine::Label* label, float size) {
    engine::FontConfig font = label->getFontConfig();
    font.fontFilePath = LocalizedMgr::getFont();
    // A size of zero or less keeps the size the label was created with.
    if (size > 0.0f) {
        font.fontSize = size;
    }
    label->setFontConfig(font);
}

std::string levelText(int level) {
    return LocalizedMgr::getLocalizedString("start_lv") + std::to_string(level);
}

}  // namespace

GameUILayer::~GameUILayer() = default;

GameUILayer* GameUILayer::create() {
    return engine::createObject<GameUILayer>();
}

// The top bar has to come before the bottom bar and the bag, since both of those place nodes below
// the rectangle that getTopUIRect returns. A failing base returns false before any node exists,
// and the refresh methods use most nodes unchecked, so they may run only after a successful init.
bool GameUILayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Every game starts from the day's resets and the level its stored experience has earned.
    ZTUtilities::ClearDailyData();
    // Comes before the bars are built, because both badges are created from the stored player
    // level.
    ZTUtilities::aotuoLevelUp();
    buildTopBar();
    buildSettleBar();
    buildBottomBar();
    buildBag();
    return true;
}

// --- Layout ------------------------------------------------------------------------------------------

void GameUILayer::buildTopBar() {
    // The node is centred on its position, so its y is the visible height less half the bar and
    // the safe area. With a height of 1280 and a safe area of 40 that is 1280 - 68 - 40 = 1172.
    // switchUIStyle computes the same point to bring the bar back, so the two must change
    // together.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    topNode_ = engine::Node::create();
    topNode_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    topNode_->setContentSize(engine::Size(visible.width, kTopHeight));
    topNode_->setPosition(visible.width / 2.0f,
                          visible.height - kTopHeight / 2.0f - ZTUtilities::GetSafeHeightTop());
    addChild(topNode_, 1);

    engine::NineSliceSprite* background = slices(prefixed("dingbar.png"));
    background->setPreferredSize(engine::Size(visible.width, background->getContentSize().height));
    background->setPosition(visible.width / 2.0f, 60.0f);
    topNode_->addChild(background);
    const float width = visible.width;
    const float height = background->getContentSize().height;

    badgeButton_ = button(slices(prefixed("cao2.png")), this, &GameUILayer::onBadgeBtnClick);
    badgeButton_->setPosition(65.0f, height / 2.0f + 10.0f);
    // Although hidden here, the button still carries badge_, whose place getBadgeIconWorldPos
    // reports in the playing style, and the level text that updateLevelAndExp writes.
    badgeButton_->setVisible(false);
    background->addChild(badgeButton_, 3);
    const engine::Size badgeSize = badgeButton_->getContentSize();
    badge_ = UIResMgr::createBadge(GameDataService::getGameInstance()->getPlayerLevel(), 0.25f);
    badge_->setPosition(badgeSize.width / 2.0f, badgeSize.height / 2.0f + 15.0f);
    badgeButton_->addChild(badge_);
    badgeLevel_ = UIResMgr::creatFontLabel("LV.0", 20, 0, white_color, outline_color, 2, shadow_color,
                                           engine::Size(0.0f, -1.0f));
    badgeLevel_->setPosition(badgeSize.width / 2.0f, badgeSize.height / 2.0f - 25.0f);
    badgeButton_->addChild(badgeLevel_);

    backButton_ = button(slices(prefixed("fanhui.png")), this, &GameUILayer::onBackBtnClick);
    backButton_->setPosition(75.0f, height / 2.0f + 6.0f);
    background->addChild(backButton_, 3);
    const engine::Size backSize = backButton_->getContentSize();
    backDot_ = picture(kDotPicture);
    backDot_->setPosition(backSize.width - 14.0f, backSize.height - 10.0f);
    backButton_->addChild(backDot_);

    buildTitles(background, width, height);

    engine::Sprite* coinBar = picture("UI/start/jb_ditiao.png");
    // Read before the bar is stretched to 230 by 61. The icon and the number are laid out from the
    // picture's own size, while the plus button is placed from the stretched width of 230.
    const engine::Size natural = coinBar->getContentSize();
    coinBar->setContentSize(engine::Size(230.0f, 61.0f));
    coinBar->setPosition(width - natural.width / 2.0f - 45.0f, height / 2.0f + 6.0f);
    background->addChild(coinBar);
    coinIcon_ = picture("UI/start/jinbi.png");
    coinIcon_->setPosition(25.0f, natural.height / 2.0f + 1.0f);
    coinBar->addChild(coinIcon_);
    coinCount_ = UIResMgr::creatStringLabel("0", 30, 0, white_color, outline_color, 2, shadow_color,
                                            engine::Size(0.0f, -1.0f));
    coinCount_->setPosition(natural.width / 2.0f, natural.height / 2.0f);
    coinBar->addChild(coinCount_);
    addCoinButton_ = button(slices("UI/start/home_btn_jiahao.png"), this, &GameUILayer::onAddCoinBtnClick);
    addCoinButton_->setScale(0.9f);
    addCoinButton_->setPosition(230.0f - 24.0f, natural.height / 2.0f + 2.0f);
    coinBar->addChild(addCoinButton_);

    refreshBackDot();
}

// Chooses the titles by game mode. A challenge shows its date, a postcard activity its level, and
// any other game, including an activity of another type, shows the score beside the best score. A
// challenge or postcard game with a collect target gets the score as well. Labels that are not
// made here remain null, which is what the null checks in updateScore, refreshTopScoreTitle and
// refreshLanguage rely on.
void GameUILayer::buildTitles(engine::Node* background, float width, float height) {
    GameModel* game = GameModel::getInstance();
    const bool challenge = game->getIsChallenge();
    const bool postcard = !challenge && game->getIsActivityMode() &&
                          ActivityManager::instance()->getType() == kPostcardActivity;
    // With a collect target the score stands beside the title, so the title gets the smaller font
    // and is fitted into 140 instead of 250. refreshLanguage uses the same widths.
    const bool collectTarget = game->isCollectTargetScore();
    if (challenge || postcard) {
        engine::Label* title = UIResMgr::creatLabel(challenge ? challengeTitleText() : activityTitleText(),
                                                    collectTarget ? 36 : 50, kChallengeTitleColour, 0, 0);
        title->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        title->setPosition(150.0f, height / 2.0f + 5.0f);
        ZTUtils::ScaleLabel(title, collectTarget ? 140.0f : 250.0f);
        background->addChild(title);
        (challenge ? challengeTitle_ : activityTitle_) = title;
    }
    const bool normal = !challenge && !postcard;
    if (normal || collectTarget) {
        scoreTitle_ = titleLabel("game_score");
        scoreTitle_->setPosition(width / 2.0f - 10.0f, height / 2.0f + 36.0f);
        styleTitle(scoreTitle_, 200.0f, 120.0f);
        background->addChild(scoreTitle_);
        scoreLabel_ = createScoreLabel(dailyBestColor_);
        // The font may yield no label. The title over the number is kept even then, and later
        // updates pass over the missing number.
        if (scoreLabel_) {
            scoreLabel_->setText("0");
            scoreLabel_->setPosition(width / 2.0f - 10.0f, height / 2.0f - 12.0f);
            background->addChild(scoreLabel_, 1);
        }
    }
    if (normal) {
        bestTitle_ = titleLabel(getBestScoreTitleString());
        bestTitle_->setPosition(200.0f, height / 2.0f + 36.0f);
        styleTitle(bestTitle_, 140.0f, 100.0f);
        background->addChild(bestTitle_);
        bestLabel_ = createScoreLabel(historyBestColor_);
        if (bestLabel_) {
            bestLabel_->setText("0");
            bestLabel_->setPosition(200.0f, height / 2.0f - 12.0f);
            background->addChild(bestLabel_, 1);
        }
        // The score backdrops sit under the scores and are never seen.
        for (OVImageLabelSpriteFormated* label : {bestLabel_, scoreLabel_}) {
            engine::Sprite* backdrop = picture(prefixed("fenshudi.png"));
            backdrop->setOpacity(0);
            backdrop->setPosition(label ? label->getPosition() : engine::Vec2());
            background->addChild(backdrop);
        }
    }
}

// The bar for the end of a game. It starts hidden with its centre 68 above the visible top, the
// same point switchUIStyle moves a hidden bar to, so the first switch to the settle style slides
// it in from there.
void GameUILayer::buildSettleBar() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    settleTopNode_ = engine::Node::create();
    settleTopNode_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    settleTopNode_->setContentSize(engine::Size(visible.width, kTopHeight));
    settleTopNode_->setPosition(visible.width / 2.0f, visible.height + kTopHeight / 2.0f);
    settleTopNode_->setVisible(false);
    addChild(settleTopNode_, 2);

    engine::Sprite* background = picture(prefixed("dingbar.png"));
    background->setContentSize(engine::Size(visible.width, kTopHeight));
    background->setPosition(visible.width / 2.0f, kTopHeight / 2.0f);
    settleTopNode_->addChild(background);

    settleBadge_ = UIResMgr::createBadge(GameDataService::getGameInstance()->getPlayerLevel(), 0.3f);
    settleBadge_->setPosition(70.0f, 74.0f);
    background->addChild(settleBadge_, 3);

    engine::Sprite* back = picture("UI/start/dt_hz_jindut2.png");
    back->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // The start of the experience bar is given in the badge's own space. At the badge's scale of
    // 0.3 an x of 340 lies 102 units to the right of its origin. The badge must already hang on
    // the background with its scale and position set, since the conversion runs through both.
    back->setPosition(
        background->convertToNodeSpace(settleBadge_->convertToWorldSpace(engine::Vec2(340.0f, 47.0f))));
    background->addChild(back);
    const engine::Size backSize = back->getContentSize();
    expBar_ = engine::ProgressTimer::create(picture("UI/start/dt_hz_jindut1.png"));
    expBar_->setType(engine::ProgressTimer::Type::Bar);
    // A midpoint at x = 0 and a change rate of 1 across and 0 upwards make the bar grow from left
    // to right at full height.
    expBar_->setMidpoint(engine::Vec2(0.0f, 1.0f));
    expBar_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    // A value to start with; onEnter replaces it with the stored experience through
    // updateLevelAndExp.
    expBar_->setPercentage(50.0f);
    expBar_->setPosition(backSize.width / 2.0f, backSize.height / 2.0f);
    back->addChild(expBar_);

    const float above = back->getPosition().y + backSize.height / 2.0f;
    playerText_ = UIResMgr::creatFontLabel("start_player", 24, 0, normalFont_color_B, outline_color, 0,
                                           shadow_color, engine::Size(0.0f, -1.0f));
    playerText_->removeOutline();
    playerText_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    playerText_->setPosition(130.0f, above + 34.0f);
    background->addChild(playerText_, 3);
    settleLevel_ = UIResMgr::creatFontLabel("LV.0", 24, 0, normalFont_color_B, outline_color, 0, shadow_color,
                                            engine::Size(0.0f, -1.0f));
    settleLevel_->removeOutline();
    settleLevel_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    settleLevel_->setPosition(130.0f, above + 20.0f);
    background->addChild(settleLevel_, 3);

    engine::Sprite* coinBar = picture("UI/start/jb_ditiao.png");
    const engine::Size natural = coinBar->getContentSize();
    coinBar->setContentSize(engine::Size(244.0f, natural.height));
    coinBar->setPosition(visible.width * 0.62f, 75.0f);
    background->addChild(coinBar);
    settleCoinCount_ = UIResMgr::creatStringLabel("0", 30, 0, white_color, outline_color, 0, shadow_color,
                                                  engine::Size(0.0f, -1.0f));
    settleCoinCount_->setOutline(kSettleCoinOutline, 2);
    settleCoinCount_->setPosition(natural.width / 2.0f + 5.0f, natural.height / 2.0f);
    coinBar->addChild(settleCoinCount_);
    settleCoinIcon_ = picture("UI/start/jinbi.png");
    settleCoinIcon_->setPosition(25.0f, natural.height / 2.0f + 1.0f);
    coinBar->addChild(settleCoinIcon_);

    // Both settle buttons are grey and do nothing.
    engine::NineSliceSprite* plus = slices("UI/start/home_btn_jiahao.png");
    plus->setGreyScale(true);
    settleAddCoinButton_ = engine::ControlButton::create(plus);
    settleAddCoinButton_->setScale(0.9f);
    settleAddCoinButton_->setPosition(244.0f - 22.0f, natural.height / 2.0f + 2.0f);
    settleAddCoinButton_->setEnabled(false);
    coinBar->addChild(settleAddCoinButton_);
    engine::NineSliceSprite* gear = slices(prefixed("common_ui/shezhi.png"));
    gear->setGreyScale(true);
    settingButton_ = button(gear, this, &GameUILayer::onSettingBtnClick);
    settingButton_->setPosition(visible.width - 70.0f, 75.0f);
    settingButton_->setEnabled(false);
    background->addChild(settingButton_);
}

// Builds the left and right halves of the lower bar, then the bonus button, which hangs on the
// layer itself below the top bar. Several nodes begin hidden, and opacity 0 turns some pictures
// into mere frames that give their children a size and a place.
void GameUILayer::buildBottomBar() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float middle = kBottomHeight / 2.0f;
    bottomNode_ = engine::Node::create();
    bottomNode_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bottomNode_->setContentSize(engine::Size(visible.width, kBottomHeight));
    // The bar rests on the banner and the safe area. switchUIStyle returns it to this same height,
    // so the two expressions must stay equal.
    bottomNode_->setPosition(visible.width / 2.0f, ZTUtilities::GetBannerAndSafeHeight(false) + middle);
    addChild(bottomNode_, 1);

    engine::Sprite* left = picture(prefixed("dibanS.png"));
    left->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    left->setPosition(0.0f, middle);
    bottomNode_->addChild(left);
    const engine::Size leftSize = left->getContentSize();

    engine::Sprite* decoration = picture(prefixed("dibanS1.png"));
    decoration->setScale(1.15f);
    decoration->setTag(kDecorationTag);
    decoration->setPosition(leftSize.width * 0.62f, leftSize.height * 0.53f);
    decoration->setVisible(false);
    left->addChild(decoration);

    leftPauseHolder_ = picture(prefixed("cao1.png"));
    leftPauseHolder_->setOpacity(0);
    leftPauseHolder_->setPosition(76.0f, leftSize.height / 2.0f + 5.0f);
    leftPauseHolder_->setVisible(false);
    left->addChild(leftPauseHolder_);
    // Both pause buttons run the same handler. The left one starts hidden inside its holder, the
    // right one starts visible.
    engine::ControlButton* leftPause =
        button(slices(prefixed("zanting.png")), this, &GameUILayer::onPauseBtnClick);
    const engine::Size holder = leftPauseHolder_->getContentSize();
    leftPause->setPosition(holder.width / 2.0f, holder.height / 2.0f);
    leftPauseHolder_->addChild(leftPause);
    leftPauseText_ = buttonText("button_new_game", 120.0f, outline_color);
    leftPauseText_->setPosition(leftPause->getContentSize().width / 2.0f, 5.0f);
    leftPauseText_->setVisible(false);
    leftPause->addChild(leftPauseText_);

    freeVideoContainer_ = picture(prefixed("cao1.png"));
    const engine::Size container = freeVideoContainer_->getContentSize();
    freeVideoContainer_->setOpacity(0);
    freeVideoContainer_->setScale(1.3f);
    freeVideoContainer_->setPosition(container.width / 2.0f, container.height / 2.0f);
    left->addChild(freeVideoContainer_);
    freeVideoHolder_ = engine::Node::create();
    freeVideoHolder_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The holder takes the size of its container, and getBonusBtnWorldPos counts on that when it
    // works out the button's place without the button.
    freeVideoHolder_->setContentSize(container);
    freeVideoHolder_->setPosition(container.width / 2.0f + 2.0f, container.height / 2.0f - 10.0f);
    freeVideoHolder_->setVisible(false);
    freeVideoContainer_->addChild(freeVideoHolder_);
    freeVideoButton_ = static_cast<ZTCountDownFreeVideo*>(UI_Creator::createCountDownFreeVideo(
        this, [this](engine::Ref* sender, engine::ControlEvent event) { onFreeCoinBtnClick(sender, event); },
        engine::ControlEvent::TouchUpInside, true));
    // The creator may return null. The button is then left out, and setButtonsOfFreeVideo,
    // OnVideoDidClose and getBonusBtnWorldPos check for it.
    if (freeVideoButton_) {
        freeVideoButton_->setScale(0.45f);
        freeVideoButton_->setPosition(container.width / 2.0f - 18.0f, container.height / 2.0f + 16.0f);
        freeVideoHolder_->addChild(freeVideoButton_, 3);
    }

    engine::Sprite* right = picture(prefixed("dibanS.png"));
    // The same picture as on the left, mirrored, and anchored at its right side so that it stays
    // flush with the screen's edge at any width.
    right->setFlippedX(true);
    right->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    right->setPosition(visible.width, middle);
    bottomNode_->addChild(right);
    const engine::Size rightSize = right->getContentSize();

    menuButton_ = button(slices(prefixed("anniu.png")), this, &GameUILayer::onMenuBtnClick);
    menuButton_->setPosition(rightSize.width / 2.0f + 15.0f, rightSize.height / 2.0f);
    menuButton_->setVisible(false);
    right->addChild(menuButton_);
    const engine::Size menu = menuButton_->getContentSize();
    menuText_ = buttonText("button_new_game", 190.0f, outline_color_b);
    menuText_->setPosition(menu.width / 2.0f, menu.height / 2.0f - 18.0f);
    menuButton_->addChild(menuText_);
    // The dot is a child of the menu button, so it shows only while the button does, whatever
    // refreshMenuTip decides.
    menuDot_ = picture(kDotPicture);
    menuDot_->setPosition(menu.width * 0.9f, menu.height * 0.9f);
    menuDot_->setVisible(false);
    menuButton_->addChild(menuDot_);

    rightPauseHolder_ = picture(prefixed("cao2.png"));
    rightPauseHolder_->setOpacity(0);
    rightPauseHolder_->setPosition(86.0f, rightSize.height / 2.0f + 2.0f);
    right->addChild(rightPauseHolder_);
    const engine::Size pauseHolder = rightPauseHolder_->getContentSize();
    pauseButton_ = button(slices(prefixed("zanting.png")), this, &GameUILayer::onPauseBtnClick);
    pauseButton_->setPosition(pauseHolder.width / 2.0f + 4.0f, pauseHolder.height / 2.0f + 3.0f);
    rightPauseHolder_->addChild(pauseButton_);

    const engine::Rect top = getTopUIRect();
    engine::NineSliceSprite* bonusBackground = slices(prefixed("cao1.png"));
    bonusBackground->setOpacity(0);
    bonusButton_ = button(bonusBackground, this, &GameUILayer::onBonusBtnClick);
    const engine::Size bonus = bonusButton_->getContentSize();
    // The button's upper side lies 30 below the top bar's lower side. With the bar's lower side at
    // 1100 and a button 90 high, its centre is at 1100 - 45 - 30 = 1025.
    bonusButton_->setPosition(bonus.width / 2.0f + 5.0f, top.getMinY() - bonus.height / 2.0f - 30.0f);
    bonusButton_->setVisible(false);
    // Order 0 puts the button beneath the bars, which are added with order 1 and 2.
    addChild(bonusButton_, 0);
    bonusWheel_ = UI_Creator::createDialSpine(0.85f, 1.0f);
    if (bonusWheel_) {
        bonusWheel_->setPosition(bonus.width / 2.0f + 3.0f, bonus.height / 2.0f + 23.0f);
        bonusWheel_->setScale(0.8f);
        UI_Creator::dialSpineDoAnim(bonusWheel_, 2, false);
        bonusButton_->addChild(bonusWheel_);
    }
}

// Places the bag at the left edge under the top bar. The upper side of its frame reaches 20 into
// the bar's box, and its x of half the width plus 10 is the resting place that switchUIStyle moves
// it back to.
void GameUILayer::buildBag() {
    const engine::Rect top = getTopUIRect();
    bag_ = picture(prefixed("dikuang_2.png"));
    bag_->setOpacity(0);
    const engine::Size bag = bag_->getContentSize();
    bag_->setPosition(bag.width / 2.0f + 10.0f, top.getMinY() - bag.height / 2.0f + 20.0f);
    bag_->setVisible(false);
    addChild(bag_, 5);
    engine::NineSliceSprite* bagPicture = slices(prefixed("beibao.png"));
    bagPicture->setScale(0.8f);
    engine::ControlButton* bagButton = button(bagPicture, this, &GameUILayer::onBagBtnClick);
    bagButton->setPosition(bag.width / 2.0f - 5.0f, bag.height / 2.0f - 15.0f);
    bag_->addChild(bagButton);
    bagDot_ = picture(kDotPicture);
    bagDot_->setPosition(bag.width * 0.8f - 5.0f, bag.height * 0.8f - 17.0f);
    bagDot_->setVisible(false);
    bag_->addChild(bagDot_);
}

// Subscribes first and then reads all values, so the display starts from the current state and
// later changes arrive as notifications. The numbers are set with a time of 0 and do not count up
// from the "0" they were built with.
void GameUILayer::onEnter() {
    engine::Layer::onEnter();
    listen();
    scheduleUpdate();
    refreshBagTip();
    refreshMenuTip();
    updateScore(0.0f);
    updateCoins();
    // A level below 1 asks for the stored level and experience, so the 0.0f is not used.
    updateLevelAndExp(0, 0.0f);
    if (GameModel::getInstance()->getBoxStatus() == 2) {
        showBonus();
    } else {
        hideBonus();
    }
}

// Connects the refresh methods to their events. Each subscription is handed to keepUntilExit under
// the name of its event. Events that need no more than one parameterless refresh belong in the
// table; the achievement value comes through the event dispatcher and is therefore connected
// separately below.
void GameUILayer::listen() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    const struct {
        const char* name;
        void (GameUILayer::*refresh)();
    } observers[] = {
        {gamenotifications::kCoinsChanged, &GameUILayer::updateCoins},
        {gamenotifications::kAchievementComplete, &GameUILayer::refreshMenuTip},
        {gamenotifications::kShopBgPurchased, &GameUILayer::refreshBagTip},
        {NOTIFICATION_NEWGAMESCENECLOSE, &GameUILayer::refreshMenuTip},
        {EVENT_FACESHOPCLOSE, &GameUILayer::onFaceShopClose},
    };
    for (const auto& observer : observers) {
        // Copied out of the table because the lambda outlives it: the array is gone when listen
        // returns, long before a notification arrives.
        auto refresh = observer.refresh;
        keepUntilExit(observer.name,
                      centre->subscribe(observer.name, [this, refresh](void*) { (this->*refresh)(); }));
    }
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::CustomListener* achieve = engine::CustomListener::create(
        gamenotifications::kAchieveValueChanged, [this](engine::CustomEvent*) { refreshMenuTip(); });
    dispatcher->addListenerWithFixedPriority(achieve, 1);
    // A listener with a fixed priority is not bound to a node, so its removal is wrapped in a
    // subscription and kept like the others.
    keepUntilExit(gamenotifications::kAchieveValueChanged,
                  engine::Subscription([dispatcher, achieve] { dispatcher->removeListener(achieve); }));
}

void GameUILayer::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}

// Swaps the playing bars for the settle bar or back. Asked for the style already set, it runs the
// callback at once, before returning; otherwise the callback comes 0.4 s later. Code after the
// call must therefore cope with both orders. A style other than kSettleStyle brings back the
// playing bars.
void GameUILayer::switchUIStyle(int style, std::function<void()> done) {
    if (style == uiStyle_) {
        if (done) {
            done();
        }
        return;
    }
    for (engine::Node* node : {topNode_, settleTopNode_, bottomNode_, static_cast<engine::Node*>(bag_)}) {
        // Stops the moves of a switch still under way, so two moves do not pull at one node. Each
        // MoveTo then starts from wherever the node stands. The delayed callback of the earlier
        // switch runs on the layer without this tag, so it still comes.
        node->stopActionByTag(kStyleActionTag);
    }
    // The box is optional, so it is checked here and in both branches.
    if (countBoxNode_) {
        countBoxNode_->stopActionByTag(kStyleActionTag);
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The parked place above the screen, used by whichever of the two top bars is leaving.
    const engine::Vec2 away(visible.width / 2.0f, visible.height + kTopHeight / 2.0f);
    const engine::Vec2 shown(visible.width / 2.0f,
                             visible.height - kTopHeight / 2.0f - ZTUtilities::GetSafeHeightTop());
    auto tagged = [](engine::Node* node, engine::Action* action) {
        action->setTag(kStyleActionTag);
        node->runAction(action);
    };
    // Hiding comes after the move, or the bar would vanish before it slid out. Each call makes new
    // actions, since an action belongs to the one node that runs it.
    auto hideTop = [&] {
        return engine::Sequence::create(
            {engine::MoveTo::create(kStyleSeconds, away), engine::Hide::create()});
    };
    // Showing comes before the move, because a parked bar is hidden and would slide in unseen.
    auto showTop = [&] {
        return engine::Sequence::create(
            {engine::Show::create(), engine::MoveTo::create(kStyleSeconds, shown)});
    };
    const float bagWidth = bag_->getContentSize().width;
    if (style == kSettleStyle) {
        tagged(settleTopNode_, showTop());
        tagged(topNode_, hideTop());
        tagged(bottomNode_, engine::Sequence::create(
                                {engine::MoveTo::create(kStyleSeconds, engine::Vec2(visible.width / 2.0f,
                                                                                    -kBottomHeight / 2.0f)),
                                 engine::Hide::create()}));
        // The bag moves sideways and keeps its height. Its centre goes to half its width plus 10
        // beyond the left edge, so a bag 100 wide goes from x = 60 to x = -60.
        tagged(bag_, engine::MoveTo::create(kStyleSeconds,
                                            engine::Vec2(-bagWidth / 2.0f - 10.0f, bag_->getPosition().y)));
        if (countBoxNode_) {
            // Moves from 50 inside the right edge to 50 outside it; the other branch reverses
            // this.
            tagged(countBoxNode_,
                   engine::MoveTo::create(
                       kStyleSeconds, engine::Vec2(visible.width + 50.0f, countBoxNode_->getPositionY())));
        }
    } else {
        tagged(settleTopNode_, hideTop());
        tagged(topNode_, showTop());
        tagged(bottomNode_, engine::Sequence::create(
                                {engine::Show::create(),
                                 engine::MoveTo::create(
                                     kStyleSeconds, engine::Vec2(visible.width / 2.0f,
                                                                 ZTUtilities::GetBannerAndSafeHeight(false) +
                                                                     kBottomHeight / 2.0f))}));
        tagged(bag_, engine::MoveTo::create(kStyleSeconds,
                                            engine::Vec2(bagWidth / 2.0f + 10.0f, bag_->getPosition().y)));
        if (countBoxNode_) {
            tagged(countBoxNode_,
                   engine::MoveTo::create(
                       kStyleSeconds, engine::Vec2(visible.width - 50.0f, countBoxNode_->getPositionY())));
        }
    }
    // Run by the layer and not by a bar, so the wait does not depend on which nodes are moved or
    // stopped.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kStyleCallbackSeconds), engine::Call::create([done = std::move(done)] {
             if (done) {
                 done();
             }
         })}));
    // Set as soon as the moves begin, not when they end. The position getters already answer for
    // the new style while its bar is still sliding, so a point meant to be final should be read in
    // the callback.
    uiStyle_ = style;
}

engine::Rect GameUILayer::getTopUIRect() const {
    return rectOf(getTopUINode());
}

engine::Rect GameUILayer::getBottomRect() const {
    return rectOf(bottomNode_);
}

// Each style has its own coin icon, so the target for flying coins depends on the bar in use.
engine::Vec2 GameUILayer::getCoinIconWorldPos() const {
    return centreInWorld(uiStyle_ == kSettleStyle ? settleCoinIcon_ : coinIcon_);
}

// The node is looked up on each call, which matters in the settle style, where updateLevelAndExp
// replaces the badge with a new one.
engine::Vec2 GameUILayer::getBadgeIconWorldPos() const {
    return worldOf(uiStyle_ == kSettleStyle ? settleBadge_ : badge_);
}

engine::Vec2 GameUILayer::getBagWorldPos() const {
    return worldOf(bag_);
}

engine::Vec2 GameUILayer::getBonusBtnWorldPos() const {
    // Without the button, the place it would have had in the holder is computed from the same
    // offsets as in buildBottomBar, 18 to the left of the middle and 16 above it.
    if (freeVideoButton_) {
        return worldOf(freeVideoButton_);
    }
    const engine::Size size = freeVideoHolder_->getContentSize();
    return freeVideoHolder_->convertToWorldSpace(
        engine::Vec2(size.width / 2.0f - 18.0f, size.height / 2.0f + 16.0f));
}

// Modes without a score label give the zero vector, so callers cannot tell that case from a label
// at the origin.
engine::Vec2 GameUILayer::getScoreWorldPos() const {
    return scoreLabel_ ? worldOf(scoreLabel_) : engine::Vec2();
}

engine::Vec2 GameUILayer::getBottomLeftWorldPos() const {
    return worldOf(freeVideoHolder_);
}

engine::Vec2 GameUILayer::getBottomRightWorldPos() const {
    return worldOf(rightPauseHolder_);
}

// --- Displays ----------------------------------------------------------------------------------------

void GameUILayer::setScoreText(OVImageLabelSpriteFormated* label, int value, float seconds) {
    const std::string text = ZTUtilities::getScoreString(value, false);
    // With a time of 0.5 s a score of 9999 counts up, while 10000 is passed a time of 0 and
    // appears at once.
    label->setText(text.c_str(), value < kCountedScores ? seconds : 0.0f);
    // Fitted after the text is set, since the width depends on the new digits.
    ZTUtils::ScaleLabel(label, kScoreWidth);
}

// Shows the current score and the best score of the current period at one common scale. Both texts
// are set first and the smaller of the resulting scales, capped at kScoreScale, is then given to
// both. If the score fits at 0.7 and the best score needs 0.5, both end at 0.5, so the two numbers
// have letters of one height.
void GameUILayer::updateScore(float seconds) {
    float scale = kScoreScale;
    if (scoreLabel_) {
        setScoreText(scoreLabel_, safenumbers::toInt(GameModel::getInstance()->getScore()), seconds);
        scale = std::min(scoreLabel_->getScale(), scale);
    }
    if (bestLabel_) {
        // The type names the period whose best score is on show, and the title over it is chosen
        // by the same type.
        const int best = safenumbers::toInt(GameDataService::getGameInstance()->getGameBestScoreByType(
            GameModel::getInstance()->getNowBestScoreType()));
        setScoreText(bestLabel_, best, seconds);
        scale = std::min(bestLabel_->getScale(), scale);
    }
    for (OVImageLabelSpriteFormated* label : {scoreLabel_, bestLabel_}) {
        if (label) {
            label->setScale(scale);
        }
    }
    // The period may have changed along with the score, so the title is checked on each update.
    // Passing false lets a changed title flip over.
    refreshTopScoreTitle(false);
}

// Writes both bars whichever is visible, so a style switch needs no refresh of its own.
void GameUILayer::updateCoins() {
    const std::string coins = std::to_string(GameDataService::getGameInstance()->getCurrentCoins());
    coinCount_->setText(coins);
    settleCoinCount_->setText(coins);
}

// Shows a level and its share of experience in both styles. A level below 1 replaces both
// arguments with the stored values: 30 of 120 needed gives 25%. Only the display changes, nothing
// is stored.
void GameUILayer::updateLevelAndExp(int level, float percent) {
    if (level < 1) {
        GameDataService* player = GameDataService::getGameInstance();
        level = player->getPlayerLevel();
        // A need of zero would mean dividing by zero, so the share is then taken as 0.
        const int need = ZTUtilities::getUpgradeNeedEx(-1);
        percent = need > 0
                      ? static_cast<float>(player->getExperUpdateNum()) * 100.0f / static_cast<float>(need)
                      : 0.0f;
    }
    // Leaves bar, texts and badge as they are. onExpFlyEnd can ask for one level past the top, and
    // the last real level then stays on show.
    if (level > kHighestLevel) {
        return;
    }
    expBar_->setPercentage(std::clamp(percent, 0.0f, 100.0f));
    const std::string text = levelText(level);
    badgeLevel_->setText(text);
    settleLevel_->setText(text);

    // The picture depends on the level, so the badge is made anew. The new one takes scale,
    // position, parent and order from the old one, which therefore has to be removed last. A
    // pointer to the earlier badge must not be kept across this call.
    engine::Sprite* badge = UIResMgr::createBadge(level, settleBadge_->getScale());
    badge->setPosition(settleBadge_->getPosition());
    settleBadge_->getParent()->addChild(badge, settleBadge_->getLocalZOrder());
    settleBadge_->removeFromParent();
    settleBadge_ = badge;
}

std::string GameUILayer::getBestScoreTitleString() const {
    const int type = GameModel::getInstance()->getNowBestScoreType();
    // The range is checked before the table is indexed, so a type of -1 or 5 does not read outside
    // the five titles.
    const bool known = type >= 0 && type < static_cast<int>(std::size(kBestTitleKeys));
    return LocalizedMgr::getLocalizedString(known ? kBestTitleKeys[type] : "");
}

// Restyles both titles and sets their text for the current language and period. A best title whose
// words alone have changed flips to the new text; a change of font, or force, sets it at once.
void GameUILayer::refreshTopScoreTitle(bool force) {
    if (bestTitle_) {
        const std::string title = getBestScoreTitleString();
        // Must be read before styleTitle, which puts the current font into the label and would
        // make this comparison true in every case. A differing font means that the language has
        // changed, and the text is then set without the flip.
        const bool changed = bestTitle_->getFontConfig().fontFilePath == LocalizedMgr::getFont() &&
                             bestTitle_->getText() != title;
        styleTitle(bestTitle_, 140.0f, 100.0f);
        if (bestLabel_) {
            // Keeps the title centred over its number, wherever that label has been moved.
            bestTitle_->setPositionX(bestLabel_->getPositionX());
        }
        bestTitle_->stopAllActions();
        if (!changed || force) {
            bestTitle_->setText(title);
        } else {
            const float scale = bestTitle_->getScaleX();
            engine::Label* label = bestTitle_;
            // Squeezes the title to no width, changes the text while nothing can be seen, and
            // widens it again, 0.4 s in all. The lambda may hold a plain pointer because the label
            // itself runs the action.
            bestTitle_->runAction(
                engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.0f, scale),
                                          engine::Call::create([label, title] { label->setText(title); }),
                                          engine::ScaleTo::create(0.2f, scale, scale)}));
        }
    }
    if (scoreTitle_) {
        styleTitle(scoreTitle_, 200.0f, 120.0f);
        scoreTitle_->setText(LocalizedMgr::getLocalizedString("game_score"));
        if (scoreLabel_) {
            scoreTitle_->setPositionX(scoreLabel_->getPositionX());
        }
    }
}

// Month 3 and day 14 give the text stored under "chart_month_3" followed by 14. The month's name
// is looked up on each call, so refreshLanguage gets the new language simply by calling this
// again.
std::string GameUILayer::challengeTitleText() const {
    GameModel* game = GameModel::getInstance();
    return fmt::format(
        "{0} {1}", LocalizedMgr::getLocalizedString(fmt::format("chart_month_{}", game->getChallengeMonth())),
        game->getChallengeDay());
}

std::string GameUILayer::activityTitleText() const {
    return fmt::format("{0} {1}", LocalizedMgr::getLocalizedString("level_0"),
                       GameModel::getInstance()->getActivityShowLevel());
}

// Labels hold finished strings and a font file, so a change of language reaches them only through
// this method. Each one gets the font first and then its text. It uses the texts of both bars
// unchecked and can run only after init; the two mode titles may be null and are tested.
void GameUILayer::refreshLanguage() {
    refont(menuText_, 24.0f);
    menuText_->setText(LocalizedMgr::getLocalizedString("button_new_game"));
    refont(leftPauseText_, 24.0f);
    leftPauseText_->setText(LocalizedMgr::getLocalizedString("setting_SETTING"));
    const std::string level = levelText(GameDataService::getGameInstance()->getPlayerLevel());
    for (engine::Label* label : {badgeLevel_, settleLevel_}) {
        refont(label, 0.0f);
        label->setText(level);
    }
    refont(playerText_, 0.0f);
    playerText_->setText(LocalizedMgr::getLocalizedString("start_player"));
    // The same widths as in buildTitles. The titles are fitted again after the new text is set,
    // because its length differs between languages.
    const float titleWidth = GameModel::getInstance()->isCollectTargetScore() ? 140.0f : 250.0f;
    if (challengeTitle_) {
        refont(challengeTitle_, 0.0f);
        challengeTitle_->setText(challengeTitleText());
        ZTUtils::ScaleLabel(challengeTitle_, titleWidth);
    }
    if (activityTitle_) {
        refont(activityTitle_, 0.0f);
        activityTitle_->setText(activityTitleText());
        ZTUtils::ScaleLabel(activityTitle_, titleWidth);
    }
    // Forced, so that the best title changes with the rest of the texts and does not flip.
    refreshTopScoreTitle(true);
}

OVImageLabelSpriteFormated* GameUILayer::createScoreLabel(GameScoreColor) {
    return ZTUtilities::font_score(kOVImageLabelFiles, kOVImageLabelCenter);
}

OVImageLabelSpriteFormated* GameUILayer::createScoreLabel(GameScoreColor, bool green) {
    return green ? ZTUtilities::font_green(kOVImageLabelFiles, kOVImageLabelCenter)
                 : ZTUtilities::font_white(kOVImageLabelFiles, kOVImageLabelCenter);
}

// Puts a new label in the place of the old one and fades between them. It returns the label to
// keep: the new one, or the old one when none could be made or the old one has no parent. The
// caller can therefore store the result without a check.
OVImageLabelSpriteFormated* GameUILayer::replaceScoreLabel(OVImageLabelSpriteFormated* old, float seconds) {
    OVImageLabelSpriteFormated* made = createScoreLabel(0);
    if (!made || !old || !old->getParent()) {
        return old;
    }
    made->setAnchorPoint(old->getAnchorPoint());
    made->setPosition(old->getPosition());
    // The text is carried over as it stands, so the number does not change with the label.
    made->setTextWithSpace(old->getText().c_str(), 0.0f, kOVImageLabelFiles, kOVImageLabelCenter);
    made->setScale(kScoreScale);
    old->getParent()->addChild(made, old->getLocalZOrder());
    ZTUtilities::DoVanishAnim(old, 0.0f, seconds, 1.1f * old->getScale(), true);
    ZTUtilities::DoAppearAnim(made, 0.0f, seconds, 0.0f);
    return made;
}

// Does nothing for the colour already set or in a mode without a best score. Since the label may
// be replaced, a pointer to it must not be held across this call; the member is updated here.
void GameUILayer::changeHistoryBestScoreColor(GameScoreColor color, float seconds) {
    if (color == historyBestColor_ || !bestLabel_) {
        return;
    }
    bestLabel_ = replaceScoreLabel(bestLabel_, seconds);
    historyBestColor_ = color;
}

// The same exchange for the label of the current score, with its own remembered colour.
void GameUILayer::changeDailyBestScoreColor(GameScoreColor color, float seconds) {
    if (color == dailyBestColor_ || !scoreLabel_) {
        return;
    }
    scoreLabel_ = replaceScoreLabel(scoreLabel_, seconds);
    dailyBestColor_ = color;
}

// --- Buttons -----------------------------------------------------------------------------------------

void GameUILayer::onBackBtnClick(engine::Ref*, engine::ControlEvent) {
    // Leaves the game, but only while the model accepts input; otherwise the tap has no effect,
    // not even a sound. A postcard activity opens its dialog, a challenge opens the calendar if
    // that is due to pop up, and everything else goes to the hall.
    GameModel* game = GameModel::getInstance();
    if (!game->canOperator()) {
        return;
    }
    ZTUtilities::playEffect(kButtonSound);
    // Saved before the next screen is made, so the game is stored as the player left it.
    GameInterface::GetInstance()->SaveGameData();
    if (game->getIsActivityMode() && ActivityManager::instance()->getType() == kPostcardActivity) {
        ZTUtilities::addToRunningScene(UI_PostcardDialog::create(false, true));
    } else if (game->getIsChallenge() && ZTUtilities::bNeedAutoPopDaily()) {
        engine::Node* calendar = UI_Creator::createDailyChallenge();
        // The creator returns a plain node, so the cast is tested. If the node is of another type
        // it is still shown, just without the flag.
        if (auto* daily = dynamic_cast<UI_DailyChallengeScene*>(calendar)) {
            daily->setIsFinshPop(true);
        }
        ZTUtilities::addToRunningScene(calendar);
    } else {
        UI_Creator::createHallScene(1);
    }
    // Reported on each of the three ways out, after the next screen has been requested.
    game->TAEventGameFinish(kGameEndHome);
}

void GameUILayer::onPauseBtnClick(engine::Ref*, engine::ControlEvent) {
    ZTUtilities::playEffect(kButtonSound);
    // The play time is read at the moment of the tap and handed to the dialog.
    ZTUtilities::addToRunningScene(
        UI_Creator::createSettingDialog(true, GameModel::getInstance()->getPlayTime()));
}

void GameUILayer::onSettingBtnClick(engine::Ref* sender, engine::ControlEvent event) {
    onPauseBtnClick(sender, event);
}

void GameUILayer::onAddCoinBtnClick(engine::Ref*, engine::ControlEvent) {
    showAddGem();
    ZTUtilities::playEffect(kButtonSound);
}

void GameUILayer::showAddGem() {
    ZTUtilities::addToRunningScene(
        UI_Creator::createFreeCoinsDialog(kFreeCoinsPlacement, -1, engine::Vec2()));
}

void GameUILayer::onBadgeBtnClick(engine::Ref*, engine::ControlEvent) {
    ZTUtilities::addToRunningScene(UI_Creator::createBadgeTableViewScene());
}

void GameUILayer::onBonusBtnClick(engine::Ref*, engine::ControlEvent) {
    // The button opens nothing itself; it sends an event and leaves the bonus layer to whoever
    // listens for it.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(GAME_SHOW_BONUS_LAYER);
    ZTUtilities::playEffect(kButtonSound);
}

// Lets the bonus button grow into view once. The flag makes repeated calls harmless to a growth
// under way, which would otherwise start again from nothing.
void GameUILayer::showBonus() {
    if (showingBonus_) {
        return;
    }
    showingBonus_ = true;
    // Drops a shrinking still under way, whose last step would hide the button after it had been
    // shown.
    bonusButton_->stopAllActions();
    bonusButton_->setScale(0.0f);
    bonusButton_->runAction(
        engine::Sequence::create({engine::Show::create(), engine::ScaleTo::create(0.3f, 1.0f)}));
    if (bonusWheel_) {
        UI_Creator::dialSpineDoAnim(bonusWheel_, 2, false);
    }
}

// The reverse of showBonus: the button shrinks and is hidden at the end, when it has no size left.
// Without a bonus on show it returns at once, as it can when onEnter calls it.
void GameUILayer::hideBonus() {
    if (!showingBonus_) {
        return;
    }
    showingBonus_ = false;
    bonusButton_->stopAllActions();
    bonusButton_->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.3f, 0.0f), engine::Hide::create()}));
}

void GameUILayer::setButtonsOfFreeVideo(bool enabled) {
    if (freeVideoButton_) {
        freeVideoButton_->setButtonEnabel(enabled);
    }
}

// Starts an advert that pays coins. AdPaidPlay picks a video or an interstitial and reports the
// choice through the lambda; the result comes later through the OnVideo and OnInterstitial
// methods. All of them meet in OnVideoDidClose, which pays or unlocks the button.
void GameUILayer::onFreeCoinBtnClick(engine::Ref*, engine::ControlEvent) {
    ZTUtilities::playEffect(kButtonSound);
    const int level = GameDataService::getGameInstance()->getPlayTimes() + 2;
    const std::string videoToken = QXAD::getToken(kFreeCoinsVideoToken, level);
    AdPaidPlay::play(ADRewardType::VideoOrGoodInterstitial, ZTUtilities::bInterVideoCountDown(), videoToken,
                     QXAD::getToken(kFreeCoinsInterToken, level), AdPaidPlay::listenersOf(this),
                     [this](AdPaidPlay::Pick pick) {
                         // Cleared before a video, so that a reward noted earlier does not pay for
                         // this one. An interstitial needs no clearing, because its closing sets
                         // the flag anyway.
                         if (pick == AdPaidPlay::Pick::Video) {
                             videoRewarded_ = false;
                         }
                         // Locked against a second tap once an advert has been picked. With none
                         // to play the button stays usable.
                         if (pick != AdPaidPlay::Pick::None) {
                             setButtonsOfFreeVideo(false);
                         }
                     });
}

// Only notes that the reward was earned. The coins wait for OnVideoDidClose, so the reward dialog
// does not open while the video is still on screen.
void GameUILayer::OnVideoDidReward(AdTypes, const std::string&, const std::string&) {
    videoRewarded_ = true;
    ZTUtilities::resetBounsPara();
    endSubscription(AdPaidPlay::kRewardListener);
}

// Settles a finished video. Closed without a reward, it unlocks the button and pays nothing.
// Closed with one, it counts the video towards the daily goals, opens the coin reward and lets the
// button play its finishing animation.
void GameUILayer::OnVideoDidClose(AdTypes kind, const std::string&, const std::string&) {
    if (kind != AdTypes::RewardedVideo) {
        return;
    }
    endSubscription(AdPaidPlay::kVideoCloseListener);
    if (!videoRewarded_) {
        setButtonsOfFreeVideo(true);
        return;
    }
    // Cleared before the payment, so one noted reward pays once.
    videoRewarded_ = false;
    GameDataService* player = GameDataService::getGameInstance();
    player->setDailyGoalsPlayVideoTimes(player->getDailyGoalsPlayVideoTimes() + 1);
    CreateVideoReward();
    if (freeVideoButton_) {
        freeVideoButton_->playVideoFinsh();
    }
}

void GameUILayer::OnInterstitialDidClose(AdTypes kind, const std::string& placement,
                                         const std::string& extra) {
    // Closings of other advert kinds are ignored and leave the subscription in place.
    if (kind != AdTypes::Interstitial) {
        return;
    }
    endSubscription(AdPaidPlay::kInterCloseListener);
    // An interstitial reports no reward, so its closing counts as one. The kind passed on is
    // RewardedVideo, because OnVideoDidClose turns away all others.
    videoRewarded_ = true;
    OnVideoDidClose(AdTypes::RewardedVideo, placement, extra);
}

void GameUILayer::CreateVideoReward() {
    ZTUtilities::addToRunningScene(
        UI_Creator::createVideoReward(1, kFreeCoins, getCoinIconWorldPos(), nullptr));
}

void GameUILayer::showInterAd() {
    ZTUtilities::playStartInterAd(kHallInterToken);
}

void GameUILayer::refreshBackDot() {
    GameDataService* player = GameDataService::getGameInstance();
    int count = 0;
    int flags[4] = {};
    // One reason is enough for the dot: a daily goal, a cup, a tip of the activity, or an open
    // challenge whose tip has not been shown. queryTask fills count and flags, but only its result
    // matters here.
    const bool shown = UITaskDailyGoals::queryTask(count, flags) || player->getIsGetOneCup() ||
                       ActivityManager::instance()->getIsTips() ||
                       (player->getChallengeGameOpen() && !player->getChallengeTipsShow());
    backDot_->setVisible(shown);
}

void GameUILayer::refreshMenuTip() {
    GameDataService* player = GameDataService::getGameInstance();
    int count = 0;
    int flags[4] = {};
    // Similar to the dot on the back button, with other reasons: an open challenge not yet played
    // today, an achievement sign from level 6 on, or a daily goal. Below level 6 the achievements
    // are not even asked.
    const bool shown = (player->getChallengeGameOpen() && !player->getIsTodayChallenge()) ||
                       (player->getCurrentLevel() >= 6 && ZTUtilities::isShowAchievementSign()) ||
                       UITaskDailyGoals::queryTask(count, flags);
    menuDot_->setVisible(shown);
}

void GameUILayer::refreshBagTip() {
    bagDot_->setVisible(ZTUtilities::isShowShopSign());
}

void GameUILayer::onFaceShopClose() {
    refreshBagTip();
}

void GameUILayer::onMenuBtnClick(engine::Ref*, engine::ControlEvent) {
    ZTUtilities::playEffect(kButtonSound);
}

void GameUILayer::onBagBtnClick(engine::Ref*, engine::ControlEvent) {
    ZTUtilities::playEffect(kButtonSound);
    GameDataService::getGameInstance()->addGameBagNum();
}

// --- Experience --------------------------------------------------------------------------------------

void GameUILayer::rewardExp(int amount, std::function<void()> arrived, std::function<void(int)> levels) {
    // Kept in a member until onExpFlyEnd has finished the bar. A second call before that replaces
    // it, and the callback of the first call is then lost.
    levelUpCallback_ = std::move(levels);
    // Taken when the flight starts, in the style then in use. A style switch during the flight
    // does not redirect the icons.
    const engine::Vec2 target = convertToNodeSpace(getBadgeIconWorldPos());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The amount goes into the flight and nowhere else. The stored experience is read when the
    // flight is over, so it must have been raised by then; arrived runs just before that reading.
    ZTUtilities::flyGemsToTop(amount, engine::Vec2(visible.width / 2.0f, visible.height / 2.0f), target,
                              LocalizedMgr::getLocalizedFile("UI/start/exp.png"), 0.0f, 0.4f, 0.65f, false,
                              15, 50.0f, 30.0f);
    runAction(engine::Sequence::create(
        {engine::Delay::create(kExpFlightSeconds), engine::Call::create([this, arrived = std::move(arrived)] {
             if (arrived) {
                 arrived();
             }
             onExpFlyEnd();
         })}));
}

// Plays the experience bar from what it shows to what is stored. Suppose level 3 with 250 stored
// and costs of 100, 120 and 150 for levels 4, 5 and 6: two levels are gained, 30 remain, and the
// bar ends at 20%. Level and experience are only read here, so the gain is a matter of display and
// of the number passed to the callback.
void GameUILayer::onExpFlyEnd() {
    GameDataService* player = GameDataService::getGameInstance();
    const int level = player->getPlayerLevel();
    int experience = player->getExperUpdateNum();
    int need = ZTUtilities::getUpgradeNeedEx(level + 1);
    int gained = 0;
    // At the top level nothing more can be gained, and the whole stored experience goes into the
    // share below.
    if (level <= kHighestLevel - 1) {
        // The test for a positive need ends the loop where a level has no cost; without it a cost
        // of 0 would be met for ever.
        while (need > 0 && experience >= need) {
            experience -= need;
            // gained is raised only on the next line, hence the 2: after level 4 has been paid for
            // from level 3, this asks for the cost of 3 + 0 + 2 = 5.
            need = ZTUtilities::getUpgradeNeedEx(level + gained + 2);
            ++gained;
        }
    }
    const float start = expBar_->getPercentage();
    // At the top level the stored experience may exceed a level's; the bar stops full.
    const float final =
        need > 0 ? std::min(static_cast<float>(experience) * 100.0f / static_cast<float>(need), 100.0f)
                 : 0.0f;
    // The last step on both paths, so the callback also runs when no level was gained, with 0.
    engine::FiniteTimeAction* doneStep = engine::Call::create([this, gained] {
        if (levelUpCallback_) {
            levelUpCallback_(gained);
        }
    });
    if (gained == 0) {
        // A share below the current one goes back at once.
        expBar_->runAction(engine::Sequence::create(
            {engine::ProgressTo::create(std::max(final - start, 0.0f) / 100.0f, final), doneStep}));
        return;
    }
    // The bar moves at 100% per second throughout. From 40% the first fill takes 0.6 s, and then
    // the next level is shown with an empty bar.
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::ProgressTo::create((100.0f - start) / 100.0f, 100.0f),
        engine::Call::create([this, level] { updateLevelAndExp(level + 1, 0.0f); })};
    // One full second for each further level; the first was handled above. In the example j = 1
    // fills the bar for level 4 and then shows level 5.
    for (int j = 1; j < gained; ++j) {
        // Steps that would start above the top level are left out, so the bar does not go on
        // filling for levels that do not exist.
        if (level + j > kHighestLevel) {
            continue;
        }
        steps.push_back(engine::ProgressTo::create(1.0f, 100.0f));
        steps.push_back(engine::Call::create([this, level, j] { updateLevelAndExp(level + j + 1, 0.0f); }));
    }
    // Empties the bar in no time. updateLevelAndExp has usually done so, but it returns early past
    // the top level and leaves the bar full, and the last fill would then run backwards.
    steps.push_back(engine::ProgressTo::create(0.0f, 0.0f));
    // The remainder runs at the same speed: 20% takes 0.2 s.
    steps.push_back(engine::ProgressTo::create(final / 100.0f, final));
    steps.push_back(doneStep);
    expBar_->runAction(engine::Sequence::create(steps));
}
