/*
 * Builds the hall's start page and keeps it in step with the saved game, the timed offer, the
 * more-games list and the current activity. init stores the page size, then buildButtons and
 * buildMiddle create the nodes once, and refreshMiddleButton decides which middle panel shows.
 * From then on update replays the sparkles, rechecks the offer and rewrites the countdown, while
 * the notifications taken in onPageEnter and ended in onPageExit bring changes from outside. The
 * activity fields read from ActivityManager are shared by all of these paths, and a node whose
 * picture could not be made stays null, so later code tests for that.
 */
#include "hall/UI_HallPageStart.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "activities/UI_MatchDialog.h"
#include "activities/UI_PostcardDialog.h"
#include "activity/ActivityData.h"
#include "activity/ActivityManager.h"
#include "activity/MatchGameManager.h"
#include "analytics/TAData.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/HallRules.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "hall/UI_HallScene.h"
#include "hall/UI_TestButtonDialog.h"
#include "postgame/UITaskPromotionBuy.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/Sta.h"
#include "shop/OcbMgr.h"
#include "shopui/UI_GameCenterScene.h"
#include "shopui/UI_PromotionBuyDialog.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The notifications the page hears while it is the chosen page, each kept under its own name.
constexpr const char* kPageObservers[] = {EVENT_MORE_LOADFINISH, EVENT_ACTIVITY_START, EVENT_ACTIVITY_END,
                                          EVENT_MATCHCLOSE};

constexpr int kButtonsZ = 5;
// The resting scale of a side icon. sideNode builds at this scale and refreshIcon and changeIcon
// grow back to it, so an icon looks the same before and after its animation.
constexpr float kIconScale = 0.8f;
constexpr float kIconSeconds = 0.3f;
// Also the beat of the sparkle replays: update does both jobs when clock3_ reaches this value.
constexpr float kOfferCheckSeconds = 3.0f;
constexpr float kTimeLabelSeconds = 2.0f;
constexpr float kMoreGamesDelay = 0.6f;
constexpr int kBubbleCoins = 20;
constexpr int kTrack = 0;
// The two values below are compared with ActivityManager's getType() and choose which panel stands
// beside the daily challenge. For another type refreshMiddleButton leaves the panels as they are.
constexpr int kPostcard = 0;
constexpr int kMatch = 1;
const engine::Color4B kBestColour(122, 60, 15, 255);
const engine::Color4B kBrown(114, 48, 0, 255);
const engine::Color4B kYellow(245, 255, 0, 255);

// The y argument is a fraction of the parent's height, so 0.58 on a parent 200 high puts the
// skeleton at 116; x is the middle. The parent takes the skeleton as a child, and the returned
// pointer is needed only by callers that replay the animation later.
engine::SkeletonNode* datingSkeleton(engine::Node* parent, const std::string& animation, bool loop, float y) {
    engine::SkeletonNode* skeleton =
        engine::SkeletonNode::create("spines/dating.json", "spines/dating.atlas", 1.0f);
    const engine::Size size = parent->getContentSize();
    skeleton->setPosition(engine::Vec2(0.5f * size.width, y * size.height));
    skeleton->playAnimation(kTrack, animation, loop);
    // Its first frame shows at once.
    skeleton->advance(0.0f);
    parent->addChild(skeleton);
    return skeleton;
}

// A sparkle is null when its panel's picture could not be created, so update can pass all three
// without checking them first.
void replay(engine::SkeletonNode* skeleton, const char* animation) {
    if (skeleton) {
        skeleton->playAnimation(kTrack, animation, false);
    }
}

// A y below 1 is a fraction of the parent's height, and from 1 upwards it is a distance from the
// bottom. On a parent 200 high, 0.36 gives 72, while 74.0 stays 74 whatever the height. x is a
// fraction in both cases.
engine::Label* addLabel(engine::Node* parent, const std::string& text, int fontSize,
                        const engine::Color4B& colour, int width, float x, float y) {
    engine::Label* label = UIResMgr::creatLabel(text, fontSize, colour, width, 0);
    const engine::Size size = parent->getContentSize();
    label->setPosition(engine::Vec2(x * size.width, y < 1.0f ? y * size.height : y));
    parent->addChild(label);
    return label;
}

// A panel's invisible button over its whole picture.
void addPanelButton(engine::Sprite* panel, const std::string& picture, UI_HallPageStart* page,
                    void (UI_HallPageStart::*handler)(engine::Ref*, engine::ControlEvent)) {
    engine::ControlButton* button = engine::ControlButton::create(engine::NineSliceSprite::create(picture));
    if (!button) {
        return;
    }
    const engine::Size size = panel->getContentSize();
    // Opacity 0 hides the button's own picture, which is there to give the touch area the panel's
    // size. The panel sprite beneath it is what the player sees.
    button->setOpacity(0);
    button->setPosition(engine::Vec2(0.5f * size.width, 0.5f * size.height));
    // The handler keeps a plain pointer to the page. That relies on the panel being a child of
    // this same page, which buildMiddle arranges before it calls here.
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [page, handler](engine::Ref* sender, engine::ControlEvent event) {
                           (page->*handler)(sender, event);
                       });
    panel->addChild(button);
}

// The art folder of an activity's pictures; -1 (not in the calendar) and 99 (a medal) have none.
int artFolder(int resId) {
    return resId == -1 || resId == 99 ? 0 : resId;
}

// Picture numbers start at 1 while stages start at 0: folder 0 at stage 0 gives
// UI/activity/res/0/iconx1.png. Without current activity data, postcardStage gets a null pointer
// and still has to return a stage.
std::string postcardPicture(int folder) {
    const ActivityData* progress = ActivityManager::instance()->getCurrActivityData();
    return fmt::format("UI/activity/res/{0}/iconx{1}.png", folder,
                       hallrules::postcardStage(progress ? &progress->levelFlags : nullptr) + 1);
}

// Reduces the match players to what the rank rule needs, a score and whether the row is the
// player's own. The sort chooses the score as well as the list: best_score for kMatchSortBest,
// totle_score otherwise. Rows keep the order in which the manager gives them.
std::vector<hallrules::RankRow> rankRows(MatchSortType sort) {
    std::vector<hallrules::RankRow> rows;
    for (const MatchPlayerData& player : MatchGameManager::getInstance()->getPlayerDatas(sort)) {
        rows.push_back({sort == kMatchSortBest ? player.best_score : player.totle_score, player.is_me});
    }
    return rows;
}

// The total is cut towards zero, not rounded, so 1234.9 is shown as 1234. Both the first build of
// the match panel and refreshMatch take the text from here, which keeps them alike.
std::string matchScoreText() {
    return LocalizedMgr::getLocalizedString("activity_title5") + " " +
           ZTUtilities::getScoreString(
               static_cast<int>(std::trunc(MatchGameManager::getInstance()->getSelfTotalScore())), false);
}

}  // namespace

UI_HallPageStart* UI_HallPageStart::create(const engine::Size& size) {
    return engine::createObject<UI_HallPageStart>(size);
}

// The order matters: size_ has to be set before the build methods, which compute positions from
// it, and refreshMiddleButton has to come after buildMiddle, which creates the panels and reads
// the activity id and type. A failed base init stops everything before any node is made.
bool UI_HallPageStart::init(const engine::Size& size) {
    if (!PageNode::init()) {
        return false;
    }
    GameDataService* data = GameDataService::getGameInstance();
    if (data->getChallengeGameOpen() && !data->getChallengeTipsShow()) {
        data->setChallengeTipsShow(true);
    }
    // Read once here, so the level check in displayMoreGame uses the count from when the page was
    // built.
    playTimes_ = data->getPlayTimes();
    size_ = size;
    setContentSize(size);
    buildButtons();
    buildMiddle();
    // The more-games work is put off by a short delay, so it does not run while the page is being
    // built. When caching is not wanted, the icon can still appear through EVENT_MORE_LOADFINISH.
    if (ZTUtilities::bShouldCacheMore()) {
        scheduleOnce([this](float dt) { initMoreGame(dt); }, kMoreGamesDelay, "initMoreGame");
    }
    scheduleUpdate();
    refreshMiddleButton();
    return true;
}

// Creates the nodes once, hidden or shown by the state at this moment. The positions of the best
// score depend on whether a game is saved, and nothing later moves them.
void UI_HallPageStart::buildButtons() {
    const float w = size_.width;
    const float h = size_.height;
    if (ZTUtilities::IsTestMode(testswitch::kTestButton)) {
        if (engine::ControlButton* test =
                engine::ControlButton::create(engine::NineSliceSprite::create("UI/common/anniuGreen.png"))) {
            test->setPosition(engine::Vec2(0.5f * w, h - 100.0f));
            test->addHandler(engine::ControlEvent::TouchUpInside,
                             [this](engine::Ref* sender, engine::ControlEvent event) {
                                 onTestButtonCallBack(sender, event);
                             });
            engine::Label* label = engine::Label::createWithSystemFont("TestButton ", "Arial", 30.0f);
            const engine::Size button = test->getContentSize();
            label->setPosition(engine::Vec2(0.5f * button.width, 0.5f * button.height));
            test->addChild(label);
            addChild(test, 2);
        }
    }

    // Builds a centred main button with its caption and adds it to the page. The caption wraps at
    // 64% of the button's width, so a button 300 wide gives 192. It returns null when the picture
    // cannot be made, and callers must test that before using the result.
    auto mainButton = [this, w](const char* picture, const char* caption, float y,
                                void (UI_HallPageStart::*handler)(engine::Ref*, engine::ControlEvent)) {
        engine::ControlButton* button =
            engine::ControlButton::create(engine::NineSliceSprite::create(picture));
        if (!button) {
            return button;
        }
        const engine::Size size = button->getContentSize();
        engine::Label* label = UIResMgr::creatLabel(caption, 40, white_color,
                                                    static_cast<int>(std::trunc(0.64f * size.width)), 0);
        label->setPosition(engine::Vec2(0.5f * size.width, textInbuttonPty_B * size.height));
        button->addChild(label);
        button->setPosition(engine::Vec2(0.5f * w, y));
        button->addHandler(engine::ControlEvent::TouchUpInside,
                           [this, handler](engine::Ref* sender, engine::ControlEvent event) {
                               (this->*handler)(sender, event);
                           });
        addChild(button, kButtonsZ);
        return button;
    };
    newGameButton_ =
        mainButton("UI/hall/anniu.png", "button_new_game", 70.0f, &UI_HallPageStart::StartCallBack);
    // One reading of the saved game decides both the continue button and the height of the best
    // score. With a saved game the title sits at 360 and the score at 310, above the button at
    // 205; without one they drop to 220 and 180.
    const bool saved = ZTUtilities::CanContinueGame();
    continueButton_ =
        mainButton("UI/hall/anniu1.png", "rescue_continue1", 205.0f, &UI_HallPageStart::ContinueCallBack);
    if (continueButton_) {
        continueButton_->setVisible(saved);
    }
    const int best = GameDataService::getGameInstance()->getBestScore();
    const int textWidth = static_cast<int>(std::trunc(0.85f * w));
    bestTitle_ = UIResMgr::creatLabel("finish_bestd", 32, kBestColour, textWidth, 0);
    bestTitle_->setPosition(engine::Vec2(0.5f * w, saved ? 360.0f : 220.0f));
    // A best score of 0 means there is nothing to show. The labels are still created and only
    // hidden, so their getters return real nodes either way.
    bestTitle_->setVisible(best > 0);
    addChild(bestTitle_);
    bestScore_ =
        UIResMgr::creatLabel(ZTUtilities::getScoreString(best, false), 44, kBestColour, textWidth, 0);
    bestScore_->setPosition(engine::Vec2(0.5f * w, saved ? 310.0f : 180.0f));
    bestScore_->setVisible(best > 0);
    addChild(bestScore_);

    // The side buttons: the offer on the left, more games on the right.
    auto sideNode = [this, h](float x, float anchorX) {
        engine::Sprite* node = engine::Sprite::create("UI/newgame/dikuang2.png");
        if (!node) {
            return node;
        }
        // The node serves as a transparent frame: its picture gives a size for placing the
        // children and a single node to show, hide and scale.
        node->setOpacity(0);
        node->setScale(kIconScale);
        // The anchor lies on the outer edge, 0 for the left icon and 1 for the right one. Scaling
        // therefore leaves that edge 20 from the side of the page, and the icon grows inwards.
        node->setAnchorPoint(engine::Vec2(anchorX, 0.5f));
        node->setPosition(engine::Vec2(x, h - 100.0f));
        addChild(node, kButtonsZ);
        return node;
    };
    auto sideCaption = [](engine::Sprite* node, const char* key) {
        const engine::Size size = node->getContentSize();
        engine::Label* label = UIResMgr::creatLabel(key, 24, white_color, 110, 0);
        label->setOutline(outline_color, 2);
        label->setPosition(engine::Vec2(0.5f * size.width, 0.2f * size.height));
        node->addChild(label, 2);
        if (engine::Sprite* backing = engine::Sprite::create("UI/hall/home_tbwenzidi.png")) {
            backing->setPosition(label->getPosition());
            // The backing is added after the label but has the lower z of 1 against 2, so it is
            // drawn behind the text.
            node->addChild(backing, 1, 15);
        }
    };
    offerNode_ = sideNode(20.0f, 0.0f);
    if (offerNode_) {
        const engine::Size size = offerNode_->getContentSize();
        if (ZTLockCtlButton* button =
                ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create("UI/newgame/dikuang2.png"))) {
            button->setOpacity(0);
            button->setPosition(engine::Vec2(0.5f * size.width, 0.6f * size.height));
            button->addHandler(engine::ControlEvent::TouchUpInside,
                               [this](engine::Ref* sender, engine::ControlEvent event) {
                                   toPromotionCallBack(sender, event);
                               });
            offerNode_->addChild(button);
        }
        if (engine::Sprite* gift = engine::Sprite::create("UI/hall/liwu.png")) {
            gift->setPosition(engine::Vec2(0.5f * size.width, 0.6f * size.height));
            offerNode_->addChild(gift);
        }
        sideCaption(offerNode_, "start_onsale");
        // This is only the first state; update tests the remaining offer time again at each
        // kOfferCheckSeconds beat and shows or hides the node.
        offerNode_->setVisible(hallrules::offerShows(UITaskPromotionBuy::GetTaskLastTime()));
    }
    moreNode_ = sideNode(w - 20.0f, 1.0f);
    if (moreNode_) {
        const engine::Size size = moreNode_->getContentSize();
        // Stays hidden until displayMoreGame finds a list to offer and enough games played. That
        // method also takes a visible node to mean its work is done.
        moreNode_->setVisible(false);
        if (engine::ControlButton* button =
                engine::ControlButton::create(engine::NineSliceSprite::create("UI/newgame/dikuang2.png"))) {
            button->setOpacity(0);
            button->setPosition(engine::Vec2(0.5f * size.width, 0.6f * size.height));
            button->addHandler(engine::ControlEvent::TouchUpInside,
                               [this](engine::Ref* sender, engine::ControlEvent event) {
                                   toGameCenterCallBack(sender, event);
                               });
            moreNode_->addChild(button);
        }
        if (engine::Sprite* games = engine::Sprite::create("UI/hall/youxi.png")) {
            games->setPosition(engine::Vec2(0.5f * size.width, 0.55f * size.height));
            moreNode_->addChild(games);
        }
        sideCaption(moreNode_, "start_games");
        bubble_ = engine::Sprite::create("UI/hall/qipao.png");
        if (bubble_) {
            bubble_->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
            bubble_->setPosition(engine::Vec2(10.0f, 0.45f * size.height));
            ZTUtilities::DoBreathAnim(bubble_, 1.0f, 1.1f);
            // The bubble's visibility is more than decoration: pushGameCenter reads it to decide
            // whether the game centre is opened with the bonus.
            bubble_->setVisible(ZTUtilities::bShouldDisplayMoreCoin());
            moreNode_->addChild(bubble_, 5);
            if (OVImageLabelSpriteFormated* coins = UIResMgr::creatWhiteMBoldFontLabel(kOVImageLabelLeft)) {
                coins->setScale(0.5f);
                coins->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
                coins->setPosition(engine::Vec2(58.0f, 40.0f));
                coins->setText(fmt::format("+{}", kBubbleCoins).c_str());
                bubble_->addChild(coins);
            }
        }
    }
}

// Creates all the middle panels, whatever activity is running, so that a later change only has to
// show, hide or move them. The postcard icon and the match panel share one place at 0.74 of the
// width, so no more than one of them may be visible at a time.
void UI_HallPageStart::buildMiddle() {
    const float w = size_.width;
    const float h = size_.height;
    GameDataService* data = GameDataService::getGameInstance();
    const bool challengeOpen = data->getChallengeGameOpen();
    if (engine::Sprite* title = engine::Sprite::create("UI/common/biaoti.png")) {
        title->setPosition(engine::Vec2(0.5f * w, h - 370.0f));
        title->setVisible(!challengeOpen);
        addChild(title);
    }
    ActivityManager* activity = ActivityManager::instance();
    activityOpen_ = activity->getIsOpen();
    activityId_ = activity->getID();
    activityType_ = activity->getType();

    challengePanel_ = engine::Sprite::create("UI/hall/diban.png");
    if (challengePanel_) {
        // The challenge panel stands in the middle when alone and moves left to make room for an
        // activity: on a page 640 wide, x is 320 or 166.4. moveChallenge in refreshMiddleButton
        // compares with these same two products, so the fractions must be changed in both places
        // together.
        challengePanel_->setPosition(engine::Vec2((activityOpen_ ? 0.26f : 0.5f) * w, h - 370.0f));
        challengePanel_->setVisible(challengeOpen);
        addChild(challengePanel_);
        addPanelButton(challengePanel_, "UI/hall/diban.png", this, &UI_HallPageStart::toChallengeCallBack);
        challengeSparkle_ = datingSkeleton(challengePanel_, "jb_2", false, 0.58f);
        datingSkeleton(challengePanel_, "lz1", true, 0.58f);
        addLabel(challengePanel_, "daily_challenge", 30, white_color, 0, 0.5f, 0.88f)
            ->setDimensions(150.0f, 40.0f);
        addLabel(challengePanel_, "button_play", 36, kBrown, 200, 0.5f, 0.36f);
        // The local date is read once while the panel is built and its label is not kept, so the
        // text holds for the life of the page. On 7 March it is the string for chart_month_3, a
        // space and 7.
        const nimbo::Sta::Date today =
            nimbo::Sta::localDate(static_cast<long>(nimbo::Sta::getTimeSinceEpoch()));
        const std::string date =
            LocalizedMgr::getLocalizedString(fmt::format("chart_month_{}", today.month)) + " " +
            std::to_string(today.day);
        addLabel(challengePanel_, date, 30, white_color, 170, 0.5f, 74.0f);
    }

    const std::string postcard = postcardPicture(artFolder(activity->getActivityResId(activityId_)));
    postcardIcon_ = engine::Sprite::create(postcard);
    if (!postcardIcon_) {
        // The computed picture may be missing from a folder: the activity is shown without its icon.
        engine::Log::warning("the postcard icon %s is missing", postcard.c_str());
    } else {
        postcardIcon_->setPosition(engine::Vec2(0.74f * w, h - 370.0f));
        postcardIcon_->setVisible(activityOpen_ && activityType_ == kPostcard);
        addChild(postcardIcon_);
        // The button always takes the first picture of folder 0, so its touch area does not depend
        // on the picture of the current activity.
        addPanelButton(postcardIcon_, "UI/activity/res/0/iconx1.png", this,
                       &UI_HallPageStart::toPostcardCallBack);
        postcardSparkle_ = datingSkeleton(postcardIcon_, "fxt", false, 0.585f);
        postcardName_ =
            addLabel(postcardIcon_, activity->getActivityName(activityId_), 30, white_color, 0, 0.5f, 0.88f);
        postcardName_->setDimensions(150.0f, 40.0f);
        addLabel(postcardIcon_, "button_play", 36, kYellow, 200, 0.5f, 0.36f);
        if (engine::Sprite* clock = engine::Sprite::create("UI/hall/clock.png")) {
            clock->setPosition(engine::Vec2(0.24f * postcardIcon_->getContentSize().width, 70.0f));
            postcardIcon_->addChild(clock);
        }
        // 74.0 is a distance from the bottom, not a fraction, which keeps the text near the height
        // of the clock at 70.
        postcardTime_ = addLabel(postcardIcon_, timeLeftText(), 28, white_color, 150, 0.55f, 74.0f);
    }

    matchPanel_ = engine::Sprite::create("UI/hall/diban2.png");
    if (matchPanel_) {
        matchPanel_->setPosition(engine::Vec2(0.74f * w, h - 370.0f));
        // Hidden even when a match is running; refreshMiddleButton shows it at the end of init
        // through refreshMatch, which fills in the score and time only for a hidden panel.
        matchPanel_->setVisible(false);
        addChild(matchPanel_);
        addPanelButton(matchPanel_, "UI/hall/diban2.png", this, &UI_HallPageStart::toMatchCallBack);
        matchSparkle_ = datingSkeleton(matchPanel_, "jt_2", false, 0.585f);
        datingSkeleton(matchPanel_, "lz1", true, 0.58f);
        addLabel(matchPanel_, "rank_title", 30, white_color, 0, 0.5f, 0.88f)->setDimensions(150.0f, 40.0f);
        matchScore_ = addLabel(matchPanel_, matchScoreText(), 28, kBrown, 200, 0.5f, 0.45f);
        addLabel(matchPanel_, "button_play", 36, kBrown, 200, 0.5f, 0.36f);
        if (engine::Sprite* clock = engine::Sprite::create("UI/hall/clock.png")) {
            clock->setPosition(engine::Vec2(0.24f * matchPanel_->getContentSize().width, 70.0f));
            matchPanel_->addChild(clock);
        }
        matchTime_ = addLabel(matchPanel_, timeLeftText(), 28, white_color, 150, 0.55f, 74.0f);
        matchDot_ = engine::Sprite::create("UI/common/yuandian.png");
        if (matchDot_) {
            const engine::Size size = matchPanel_->getContentSize();
            matchDot_->setPosition(engine::Vec2(0.88f * size.width, 0.92f * size.height));
            // The dot is worked out here and again in matchDialogClose, not on each frame, since
            // the test copies and compares whole player lists.
            matchDot_->setVisible(checkMatchGameSign());
            matchPanel_->addChild(matchDot_);
        }
    }
}

// Takes the manager's current time for activityId_ from the end time and drops the fraction, so
// 90.7 becomes 90. The id field has to be up to date first, which is why activityStartTip sets it
// before it refreshes the panels.
std::string UI_HallPageStart::timeLeftText() const {
    ActivityManager* activity = ActivityManager::instance();
    const double left = static_cast<double>(activity->getEndTime()) - activity->getNowTime(activityId_);
    return ActivityManager::GetActivityTimeString(static_cast<long>(left));
}

// Compares the player's order by total score first and by best score only if the first shows no
// improvement; one improved order is enough. It uses no page state, so it can be called without a
// page.
bool UI_HallPageStart::checkMatchGameSign() {
    MatchGameManager* match = MatchGameManager::getInstance();
    if (hallrules::rankImproved(rankRows(kMatchSortTotal), match->getSelfMatchGameOrder(kMatchSortTotal))) {
        return true;
    }
    return hallrules::rankImproved(rankRows(kMatchSortBest), match->getSelfMatchGameOrder(kMatchSortBest));
}

// Works only on the change from hidden to shown. An icon already on show returns at once, which
// makes repeated calls cheap and leaves its countdown to update.
void UI_HallPageStart::refreshPostcard() {
    if (!postcardIcon_ || postcardIcon_->isVisible()) {
        return;
    }
    ActivityManager* activity = ActivityManager::instance();
    const std::string picture = postcardPicture(activity->getActivityResId(activityId_));
    // A picture that cannot be loaded is logged and does not stop the rest: the icon is still
    // shown, with its name and time.
    if (!postcardIcon_->setTexture(picture)) {
        engine::Log::warning("the postcard icon %s is missing", picture.c_str());
    }
    postcardIcon_->setVisible(true);
    if (postcardName_) {
        postcardName_->setText(LocalizedMgr::getLocalizedString(activity->getActivityName(activityId_)));
    }
    if (postcardTime_) {
        postcardTime_->setText(timeLeftText());
    }
}

// Like refreshPostcard, this fills in the texts only when the panel goes from hidden to shown.
// While it stays visible, update renews the time, and the score keeps the value it had when the
// panel appeared.
void UI_HallPageStart::refreshMatch() {
    if (!matchPanel_ || matchPanel_->isVisible()) {
        return;
    }
    matchPanel_->setVisible(true);
    if (matchScore_) {
        matchScore_->setText(matchScoreText());
    }
    if (matchTime_) {
        matchTime_->setText(timeLeftText());
    }
}

// Can be called again and again, and update does so on every frame without a running activity.
// Each step therefore changes a node only when it is not already in the wanted state. It asks the
// manager whether an activity is open, but takes the type from activityType_, so callers set that
// field first.
void UI_HallPageStart::refreshMiddleButton() {
    ActivityManager* activity = ActivityManager::instance();
    const float w = size_.width;
    auto hide = [](engine::Node* node) {
        if (node && node->isVisible()) {
            node->setVisible(false);
        }
    };
    auto moveChallenge = [this, w](float from, float to) {
        // The exact comparison works because the panel is placed with the same product of fraction
        // and width. A panel already at the target, or at some other x, is not moved.
        if (challengePanel_ && challengePanel_->getPositionX() == from * w) {
            challengePanel_->setPositionX(to * w);
        }
    };
    // A completed activity counts as a closed one: both activity panels go and the challenge
    // returns to the middle, even if buildMiddle had placed it at the left because the activity
    // was open.
    if (!activity->getIsOpen() || activity->isComplete()) {
        hide(postcardIcon_);
        hide(matchPanel_);
        moveChallenge(0.26f, 0.5f);
        return;
    }
    if (activityType_ == kMatch) {
        hide(postcardIcon_);
        refreshMatch();
    } else if (activityType_ == kPostcard) {
        refreshPostcard();
        hide(matchPanel_);
    } else {
        // For an unknown type nothing is shown or hidden, and the challenge panel must not move
        // aside for a neighbour that is not there.
        return;
    }
    moveChallenge(0.5f, 0.26f);
}

// Runs two separate beats. The sparkles and the offer come first, so they go on without an
// activity; the countdown beat is reached only while one is open and not complete, and clock2_
// stands still otherwise.
void UI_HallPageStart::update(float dt) {
    clock3_ += dt;
    if (clock3_ >= kOfferCheckSeconds) {
        // Subtracting instead of setting to zero carries the rest over, so 3.25 leaves 0.25 and
        // the beat does not drift. It happens once a frame: after a pause of 7 seconds the clock
        // holds 4, and the next frame fires again.
        clock3_ -= kOfferCheckSeconds;
        replay(challengeSparkle_, "jb_2");
        replay(postcardSparkle_, "fxt");
        replay(matchSparkle_, "jt_2");
        if (offerNode_) {
            offerNode_->setVisible(UITaskPromotionBuy::GetTaskLastTime() > 0.0);
        }
    }
    ActivityManager* activity = ActivityManager::instance();
    if (!activity->getIsOpen() || activity->isComplete()) {
        refreshMiddleButton();
        return;
    }
    clock2_ += dt;
    if (clock2_ < kTimeLabelSeconds) {
        return;
    }
    clock2_ -= kTimeLabelSeconds;
    // The type is read again before a label is chosen, so the text goes to the panel of the
    // current kind. The panels themselves are not switched here; that is left to
    // refreshMiddleButton.
    activityType_ = activity->getType();
    const double left = static_cast<double>(activity->getEndTime()) - activity->getNowTime(activityId_);
    // Below 1 the whole part would be 0, so the label keeps its last text until the activity
    // closes and its panel is hidden.
    if (left >= 1.0) {
        engine::Label* label = activityType_ == kMatch      ? matchTime_
                               : activityType_ == kPostcard ? postcardTime_
                                                            : nullptr;
        if (label) {
            label->setText(ActivityManager::GetActivityTimeString(static_cast<long>(left)));
        }
    }
}

// What the page hears while it is the chosen page: kept by name, so that leaving the page ends them.
void UI_HallPageStart::onPageEnter() {
    // Each name here must also stand in kPageObservers, because onPageExit ends subscriptions from
    // that list. A name added only here would not be ended there.
    const struct {
        const char* name;
        void (UI_HallPageStart::*handler)();
    } observers[] = {
        {EVENT_MORE_LOADFINISH, &UI_HallPageStart::loadFinishEventCall},
        {EVENT_ACTIVITY_START, &UI_HallPageStart::activityStartTip},
        {EVENT_ACTIVITY_END, &UI_HallPageStart::activityEndTip},
        {EVENT_MATCHCLOSE, &UI_HallPageStart::matchDialogClose},
    };
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const auto& observer : observers) {
        // The member pointer is copied because the lambda runs long after this method has
        // returned, when the local table no longer exists.
        auto handler = observer.handler;
        keepUntilExit(observer.name,
                      centre->subscribe(observer.name, [this, handler](void*) { (this->*handler)(); }));
    }
}

void UI_HallPageStart::onPageExit() {
    for (const char* name : kPageObservers) {
        endSubscription(name);
    }
}

void UI_HallPageStart::loadFinishEventCall() {
    displayMoreGame();
}

// The fields are renewed before the refresh, since the panels are chosen by activityType_ and the
// time left is computed with activityId_.
void UI_HallPageStart::activityStartTip() {
    ActivityManager* activity = ActivityManager::instance();
    activityOpen_ = activity->getIsOpen();
    activityId_ = activity->getID();
    activityType_ = activity->getType();
    refreshMiddleButton();
}

// refreshMiddleButton asks the manager and not activityOpen_. If the manager still reports the
// activity as open at this moment, the panel stays, and update hides it on the first frame that
// finds it closed.
void UI_HallPageStart::activityEndTip() {
    activityOpen_ = false;
    refreshMiddleButton();
}

void UI_HallPageStart::matchDialogClose() {
    if (matchDot_) {
        matchDot_->setVisible(checkMatchGameSign());
    }
}

void UI_HallPageStart::StartCallBack(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    TAData::SendEventButton(GameDataService::getGameInstance()->getPlayerLevel(), TaEventBtnType::NewGame);
    ZTUtilities::playEffect("sound/button.mp3");
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        // Disabled at once, so a second tap cannot clear the game data and start the game again
        // while the scene changes.
        button->setEnabled(false);
    }
    // The old game has to be cleared before GoToGame. ContinueCallBack leaves out this step, and
    // that is what lets the saved game go on.
    GameInterface::GetInstance()->ClearGameData(true);
    ZTUtilities::GoToGame();
    // The hall scene is reached through a static pointer that may be null, in which case the
    // advertisement is skipped and the game still starts.
    if (UI_HallScene::instance) {
        UI_HallScene::instance->playInterAd();
    }
}

void UI_HallPageStart::ContinueCallBack(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        button->setEnabled(false);
    }
    ZTUtilities::GoToGame();
    if (UI_HallScene::instance) {
        UI_HallScene::instance->playInterAd();
    }
}

void UI_HallPageStart::toPromotionCallBack(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    ZTUtilities::addToRunningScene(UI_PromotionBuyDialog::create(engine::Vec2(0.0f, 0.0f), false, nullptr));
}

void UI_HallPageStart::pushGameCenter() {
    // Read before the bubble is hidden below. The first visit with the bubble showing passes true,
    // and as this method hides it, the next one passes false unless something has shown it again.
    const bool bonus = bubble_ && bubble_->isVisible();
    engine::Director::getInstance()->pushScene(UI_GameCenterScene::scene(bonus));
    if (bubble_) {
        bubble_->setVisible(false);
    }
}

void UI_HallPageStart::toGameCenterCallBack(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    gameCenterMoveInCall();
}

void UI_HallPageStart::gameCenterMoveInCall() {
    ZTUtilities::playEffect("sound/badgeIn.mp3");
    pushGameCenter();
}

void UI_HallPageStart::onTestButtonCallBack(engine::Ref*, engine::ControlEvent event) {
    if (event == engine::ControlEvent::TouchUpInside) {
        ZTUtilities::addToRunningScene(UI_TestButtonDialog::create());
    }
}

void UI_HallPageStart::toChallengeCallBack(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    ZTUtilities::addToRunningScene(UI_Creator::createDailyChallenge());
}

void UI_HallPageStart::ChallengeCallBack(engine::Ref* sender, engine::ControlEvent event) {
    // Tested here as well as in toChallengeCallBack, so that the analytics event is sent only for
    // a finished tap and not for other control events.
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    TAData::SendEventButton(GameDataService::getGameInstance()->getPlayerLevel(), TaEventBtnType::Challenge);
    toChallengeCallBack(sender, event);
}

void UI_HallPageStart::toPostcardCallBack(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    ZTUtilities::addToRunningScene(UI_PostcardDialog::create(false, false));
}

void UI_HallPageStart::toMatchCallBack(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    ZTUtilities::addToRunningScene(UI_MatchDialog::create());
}

// Finds the list in one of three ways: it is already cached, OcbMgr has items ready, or loading
// has to be started. The first two show the icon at once; the last one leaves that to
// loadFinishEventCall.
void UI_HallPageStart::initMoreGame(float) {
    ZTUtilities* utilities = ZTUtilities::getInstance();
    if (utilities->getCachMoreFinish()) {
        displayMoreGame();
    } else if (OcbMgr::hasMoreItems(true)) {
        utilities->setCachMoreFinish(true);
        // The list must be stored before displayMoreGame, which does nothing while getMore() is
        // empty.
        utilities->setMore(OcbMgr::getMoreItems());
        displayMoreGame();
    } else {
        // When the list is cached, EVENT_MORE_LOADFINISH reaches the page if it is still shown.
        utilities->cacheMoreItems();
    }
}

// May be called more than once, as the delayed start and the notification can both lead here; a
// visible icon stops a second animation. A start level below 1 turns the icon off altogether. With
// a level of 3, a player with 2 games sees nothing and one with 3 games does.
void UI_HallPageStart::displayMoreGame() {
    const int start = VoGameConfig::GetMoreStartLevel();
    if (start >= 1 && playTimes_ >= start && !ZTUtilities::getInstance()->getMore().empty() && moreNode_ &&
        !moreNode_->isVisible()) {
        refreshIcon(moreNode_, true);
    }
}

void UI_HallPageStart::goToGame(bool clear) {
    if (clear) {
        GameInterface::GetInstance()->ClearGameData(true);
    }
    ZTUtilities::GoToGame();
}

void UI_HallPageStart::refreshIcon(engine::Node* node, bool show) {
    if (!node) {
        return;
    }
    if (show) {
        node->setVisible(true);
        // Growth starts from zero, so the scale is reset before the action runs; otherwise the
        // icon, already at its resting scale, would have nothing to grow from.
        node->setScale(0.0f);
        node->runAction(engine::ScaleTo::create(kIconSeconds, kIconScale));
    } else {
        // Hide comes after the shrinking in the sequence. Hiding the node first would make the
        // animation invisible.
        node->runAction(
            engine::Sequence::create({engine::ScaleTo::create(kIconSeconds, 0.0f), engine::Hide::create()}));
    }
}

// Swaps two icons without overlap: the new one waits kIconSeconds, just as long as the old one
// takes to shrink, and then grows, so the exchange takes 0.6 seconds. Either node may be null, and
// the other half still runs with the same timing.
void UI_HallPageStart::changeIcon(engine::Node* newNode, engine::Node* oldNode) {
    if (oldNode) {
        oldNode->runAction(
            engine::Sequence::create({engine::ScaleTo::create(kIconSeconds, 0.0f), engine::Hide::create()}));
    }
    if (newNode) {
        newNode->setVisible(true);
        newNode->setScale(0.0f);
        newNode->runAction(engine::Sequence::create(
            {engine::Delay::create(kIconSeconds), engine::ScaleTo::create(kIconSeconds, kIconScale)}));
    }
}
