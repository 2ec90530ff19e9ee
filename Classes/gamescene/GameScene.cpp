// The game scene's building, its entering and leaving, and the start of its game; the helpers the
// scene's other files share (GameSceneShared.h).

#include "gamescene/GameScene.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "activity/ActivityManager.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "board/SavedGame.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/CustomListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "gamescene/BoardNotifications.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameSceneShared.h"
#include "gamescene/GameScoreTargetTipLayer.h"
#include "gamescene/GameTestInfoLayer.h"
#include "gamescene/NumberCube.h"
#include "gamescene/ScoreProgressBar.h"
#include "ingame/GameAnimLayer.h"
#include "ingame/GameUILayer.h"
#include "sdk/stats/Sta.h"
#include "shop/OcbMgr.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

using namespace gamescene;

namespace {

// The statistics token of the bottom banner under a game.
constexpr int kGameBannerToken = 1;
// Measured against the stamp the model keeps for a touch lock. update() tests it about once a
// second, so a stuck lock is released somewhat more than 3 s after its stamp, not on the exact
// frame.
constexpr float kInputWatchdogSeconds = 3.0f;
constexpr engine::Color4B kBrown(135, 69, 21, 255);
constexpr engine::Color4B kDarkBrown(122, 60, 15, 255);
constexpr engine::Color4B kTimerColour(71, 48, 28, 255);
constexpr engine::Color4B kSignColour(156, 77, 18, 255);
constexpr engine::Color4B kSkipColour(36, 128, 254, 255);

// A button keeps its place and handlers when its picture is missing: it is then an empty picture.
engine::NineSliceSprite* buttonPicture(const char* name) {
    engine::NineSliceSprite* background = engine::NineSliceSprite::create(std::string(kImagePrefix) + name);
    return background ? background : engine::createObject<engine::NineSliceSprite>();
}

engine::ControlButton* pictureButton(const char* name) {
    return engine::ControlButton::create(buttonPicture(name));
}

engine::Label* fontLabel(const std::string& key, int size, const engine::Color4B& colour) {
    return UIResMgr::creatFontLabel(key, size, 0, colour, white_color, 0, shadow_color, kShadowOffset);
}

// The result is in the node's own coordinates, so it suits a child of that node: a 40 by 30 badge
// gives (20, 15).
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// The badge of a prop button at that point of it, with its count (0 until the counts are shown).
engine::Label* addBadge(engine::ControlButton* button, const engine::Vec2& at, engine::Sprite*& badge) {
    // Two results leave this helper: the badge goes out through the reference, straight into the
    // caller's field, and the count label is returned. The count is a child of the badge, so
    // hiding or moving the badge takes the number with it.
    badge = gamePicture("tishi.png");
    badge->setPosition(at);
    button->addChild(badge);
    engine::Label* count =
        UIResMgr::creatStringLabel("0", 30, 0, white_color, white_color, 0, shadow_color, kShadowOffset);
    count->setPosition(centreOf(badge));
    badge->addChild(count);
    return count;
}

}  // namespace

namespace gamescene {

GameModel* model() {
    return GameModel::getInstance();
}

GameDataService* player() {
    return GameDataService::getGameInstance();
}

// A picture that cannot be loaded becomes an empty sprite, so callers can read its size, place it
// and add children without a null test.
engine::Sprite* picture(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* gamePicture(const char* name) {
    return picture(std::string(kImagePrefix) + name);
}

// Only the font path changes. The rest of the configuration is read back from the label first, so
// its size stays what it was. A null label is ignored, which lets callers pass parts that not
// every kind of game builds.
void useLanguageFont(engine::Label* label) {
    if (!label) {
        return;
    }
    engine::FontConfig font = label->getFontConfig();
    font.fontFilePath = LocalizedMgr::getFont();
    label->setFontConfig(font);
}

// An index outside the two entries gives 0 instead of reading past the table: with 0 or 1 the
// entry is returned, with -1 or 2 the result is 0.
int stageTarget(const int (&table)[2], int index) {
    return index >= 0 && index < 2 ? table[index] : 0;
}

// Adds a skeleton to the layer, plays the animation a single time and lets the skeleton remove
// itself. The caller keeps no pointer and has nothing to clean up.
void playOnce(engine::Node* layer, const engine::Vec2& at, const char* json, const char* atlas,
              const char* animation) {
    engine::SkeletonNode* skeleton = engine::SkeletonNode::create(json, atlas, 1.0f);
    skeleton->setPosition(at);
    layer->addChild(skeleton);
    // The listener belongs to the skeleton it refers to, so it holds a weak pointer: it neither
    // keeps the node alive nor touches one that has already gone with its layer.
    engine::WeakPtr<engine::SkeletonNode> played(skeleton);
    skeleton->setCompletionListener([played](int, const std::string&) {
        if (engine::SkeletonNode* node = played.get()) {
            // The removal is left to an action 0.01 s later, because the completion callback is
            // still running on this very skeleton and must not destroy it from inside.
            node->runAction(
                engine::Sequence::create({engine::Delay::create(0.01f), engine::RemoveSelf::create()}));
        }
    });
    skeleton->playAnimation(0, animation, false);
}

}  // namespace gamescene

GameScene::~GameScene() = default;

// The order of the steps matters. The model is prepared before its flags are read, the bars exist
// before anything is placed by their rectangles, the progress bar before the timer and the stage
// label that take their position from it, and the board and the effect layer before the deal that
// fills them.
bool GameScene::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    GameModel* game = model();
    game->initGameData();
    window_ = engine::Director::getInstance()->getWinSize();
    // These three flags are copied once the model has been set up. The building steps and the deal
    // test the copies, so they must be filled before the first of those steps runs.
    tutorial_ = game->getShouldGuide();
    challenge_ = game->getIsChallenge();
    activityMode_ = game->getIsActivityMode();

    background_ = ZTBgLayer::layerWithFile(ZTUtilities::getBgName());
    if (background_) {
        refreshBg();
        addChild(background_, 0);
    }
    bars_ = GameUILayer::create();
    // The tutorial hides the bars but still needs them: their rectangles place the buttons, the
    // panels and the board.
    bars_->setVisible(!tutorial_);
    addChild(bars_, 20);

    initPropBtns();
    initTopStageLevel();
    initTopStageTimer();
    initTopScoreTarget();
    initCollectTargetBar();

    effects_ = GameAnimLayer::create();
    addChild(effects_, 30);

    // The board lies between the bars.
    const engine::Rect topRect = bars_->getTopUIRect();
    const engine::Rect bottomRect = bars_->getBottomRect();
    float top = topRect.getMinY();
    float bottom = bottomRect.getMaxY();
    if (tutorial_) {
        // The tutorial has no progress bar to leave room for, so less is taken off the top, but
        // 340 more is kept free above the add button. With the button at y 200 and 120 high, the
        // board's area starts at 200 + 120 + 340 = 660.
        top -= 60.0f;
        bottom = addButton_->getPositionY() + addButton_->getContentSize().height + 10.0f + 310.0f + 20.0f;
    } else {
        top -= 113.0f;
        bottom += 10.0f;
    }
    const engine::Size cell = game->getNumberCubeSize();
    // The scale makes one row of cells fill 96% of the window's width. With a window 720 wide, 9
    // columns and cells 80 wide, it is 720 * 0.96 / 9 / 80 = 0.96.
    const float scale = window_.width * 0.96f / static_cast<float>(game->getColCfg()) / cell.width;
    if (!tutorial_ && cell.height > 0.0f) {
        // The number of whole rows that fit between the bars goes to the model before the board is
        // created. For 900 of free height and scaled cells 76.8 high, 900 / 76.8 = 11.7 gives 11
        // rows. The test on the cell height above keeps this from dividing by zero.
        game->setResizePageRow(static_cast<int>(std::floor((top - bottom) / (scale * cell.height))));
    }
    board_ = GameMapLayer::create();
    addChild(board_, 10);
    bars_->setGameMapLayer(board_);
    board_->setScale(scale);
    const engine::Size content = board_->getContentSize();
    // Half of the spare height goes below the board: with bottom 200, top 1100 and a content
    // height of 800, its y is 200 + (900 - 800) / 2 = 250.
    board_->setPosition((window_.width - content.width) / 2.0f,
                        bottom + (top - bottom - content.height) / 2.0f);

    // The guard starts hidden. At 40 it lies over the board (10), the bars (20) and the effects
    // (30), while the add tip's sign at 41 stays above it.
    touchGuard_ = ZTUI::ZTPopLayer::create();
    touchGuard_->setIsSelfDismiss(false);
    touchGuard_->setVisible(false);
    addChild(touchGuard_, 40);

    initTopLeftStageProgress();
    dealOrRestore(topRect.getMinY());

    // The round and the stage progress are refreshed after the deal, so that they are read from
    // the model once a saved game has been put back. The scene's observers are not installed until
    // onEnter(), so these calls do not depend on a notice sent during init().
    progressBar_->updateRound();
    updateTopLeftStageProgress();
    if (tutorial_) {
        // The add button moves only now, because the guide's lower edge is read from the dealt
        // board, while the button's first position was still needed to work out the board's area.
        addButton_->setPositionY(board_->getGuideBottomTipsMinY() - 60.0f);
    }
    if (ZTUtilities::IsTestMode(testswitch::kGameTest)) {
        testInfo_ = GameTestInfoLayer::create();
        addChild(testInfo_, 30);
        initTestButtons(bottomRect.getMaxY());
    }
    ZTUtilities::showBannerOrHide(kGameBannerToken);
    if (ZTUtilities::bShouldCacheMore()) {
        initMoreGame();
    }
    return true;
}

// Picks the source of the board, with the first match winning: the tutorial deals map kind 1, a
// challenge kind 2, and an activity of type 0 deals kind 0 without looking for a saved game. Other
// activities and normal games try the saved game first and fall back to kind 0.
void GameScene::dealOrRestore(float topMinY) {
    if (tutorial_) {
        engine::Label* skip = fontLabel("button_skip", 30, kSkipColour);
        skip->setOutline(white_color, 2);
        engine::LabelMenuItem* item =
            engine::LabelMenuItem::create(skip, [this](engine::Ref* sender) { createGuideSkipTips(sender); });
        // The anchor is at the left middle, so the text starts at x 30 and grows to the right
        // whatever its length in the current language.
        item->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        item->setPosition(30.0f, topMinY + 45.0f);
        skipMenu_ = engine::Menu::create({item});
        skipMenu_->setPosition(0.0f, 0.0f);
        effects_->addChild(skipMenu_);
        guideTitle_ = fontLabel("guide_title1_0", 40, kDarkBrown);
        guideTitle_->setPosition(window_.width / 2.0f, topMinY);
        effects_->addChild(guideTitle_);
        board_->initMap(1);
        return;
    }
    if (challenge_) {
        board_->initMap(2);
        return;
    }
    if (activityMode_ && ActivityManager::instance()->getType() == 0) {
        board_->initMap(0);
        return;
    }
    // A normal or ranking-match game goes on from its saved game when there is one the rules allow; a
    // damaged one is dropped and a fresh board dealt.
    rapidjson::Document document;
    if (SavedGame::load(document)) {
        // Set only on this path. showMapStartAni() reads it later to leave out the entrance of
        // cells that are already in place.
        restored_ = true;
        restoreGame(document);
        // The saved board may already be won or have no move left, and no move would come to
        // trigger the test, so it is made once here.
        checkGameOver();
        return;
    }
    board_->initMap(0);
}

void GameScene::initPropBtns() {
    GameModel* game = model();
    const engine::Rect bottomRect = bars_->getBottomRect();

    addButton_ = pictureButton("daoju_jia.png");
    // The height of the banner and the safe area is added, so the button stands in the middle of
    // the bottom bar and clear of the banner.
    addButton_->setPosition(bottomRect.size.width / 2.0f,
                            ZTUtilities::GetBannerAndSafeHeight(false) + bottomRect.size.height / 2.0f);
    addButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBtnAddNumberClick(sender, event); });
    // Hidden in the tutorial and in collect games, except those that collect a score. It is built
    // in every case, since its size and position are used for the board's area and for the tip
    // sign.
    addButton_->setVisible(!tutorial_ && (!game->isCollectMode() || game->isCollectTargetScore()));
    addChild(addButton_, kButtonZ);
    const engine::Size addSize = addButton_->getContentSize();
    // The badge's centre lies 13 in from the button's upper right corner: on a button of 120 by
    // 120 it is at (107, 107).
    addCount_ = addBadge(addButton_, engine::Vec2(addSize.width - 13.0f, addSize.height - 13.0f), addBadge_);

    tipsButton_ = pictureButton("daoju_dengpao.png");
    tipsButton_->setPosition(bars_->getBottomLeftWorldPos() + engine::Vec2(25.0f, 25.0f));
    tipsButton_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBtnTipsClick(sender, event); });
    tipsButton_->setVisible(!tutorial_);
    addChild(tipsButton_, kButtonZ + 1);
    const engine::Size tipsSize = tipsButton_->getContentSize();
    tipsCount_ =
        addBadge(tipsButton_, engine::Vec2(tipsSize.width - 48.0f, tipsSize.height - 30.0f), tipsBadge_);
    // The plus takes the badge's exact place and lies one level above it. It has the same handler
    // as the button under it, so a tap on either one ends in onBtnTipsClick().
    tipsPlus_ = pictureButton("addProp.png");
    tipsPlus_->setPosition(tipsBadge_->getPosition());
    tipsPlus_->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBtnTipsClick(sender, event); });
    tipsButton_->addChild(tipsPlus_, 1);

    addTipSign_ = gamePicture("paizi.png");
    // With its anchor at the bottom middle, the sign stands on the point given below: half the add
    // button's height plus 10 above the button's position, so 70 above it for a height of 120.
    addTipSign_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    const engine::Size sign = addTipSign_->getContentSize();
    const engine::Size addPicture = addButton_->getContentSize();
    addTipSign_->setPosition(addButton_->getPosition() +
                             engine::Vec2(0.0f, addPicture.height / 2.0f + 10.0f));
    addTipSign_->setVisible(false);
    addChild(addTipSign_, 41);
    addTipText_ = UIResMgr::creatFontLabel("help_tips", 30, static_cast<int>(sign.width * 0.91f), kSignColour,
                                           white_color, 0, shadow_color, kShadowOffset);
    addTipText_->setPosition(sign.width / 2.0f, sign.height - 90.0f);
    ZTUtilities::ScaleNodeHV(addTipText_, sign.width * 0.91f, 160.0f);
    addTipSign_->addChild(addTipText_);
}

void GameScene::initTopStageLevel() {
    GameModel* game = model();
    progressBar_ = ScoreProgressBar::create();
    const float height = progressBar_->getContentSize().height;
    progressBar_->setPosition(window_.width / 2.0f, bars_->getTopUIRect().getMinY() - height / 2.0f - 30.0f);
    // The bar is only hidden in the tutorial and in the collect games, never left out: the timer
    // panel and the stage label take their position from it, and init() updates its round without
    // a null test.
    progressBar_->setVisible(!tutorial_ && !game->isCollectLeafOrBubble() && !game->isCollectTargetScore());
    addChild(progressBar_, kButtonZ);
}

void GameScene::initTopStageTimer() {
    timerPanel_ = engine::Node::create();
    timerPanel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    timerPanel_->setContentSize(engine::Size(150.0f, 80.0f));
    // Placed by the progress bar, so initTopStageLevel() has to run first. The two labels sit at x
    // 75, the middle of the panel's width of 150.
    timerPanel_->setPosition(window_.width - 150.0f, progressBar_->getPositionY() - 40.0f);
    timerPanel_->setVisible(false);
    addChild(timerPanel_, kButtonZ);
    timerTitle_ = UIResMgr::creatFontLabel("stat_time_title", 30, 0, kTimerColour, black_color, 1,
                                           shadow_color, kShadowOffset);
    timerTitle_->setPosition(75.0f, 60.0f);
    ZTUtils::ScaleLabel(timerTitle_, 150.0f);
    timerPanel_->addChild(timerTitle_);
    timerText_ =
        UIResMgr::creatStringLabel("00:00", 30, 0, kTimerColour, black_color, 1, shadow_color, kShadowOffset);
    timerText_->setPosition(75.0f, 20.0f);
    timerPanel_->addChild(timerText_);
}

void GameScene::initTopScoreTarget() {
    GameModel* game = model();
    // In other games every scoreTarget field stays null, so code that uses them outside this
    // method has to test for that.
    if (!game->isCollectTargetScore() && !game->getIsScoreTargetStage()) {
        return;
    }
    const std::string frameName = std::string(kImagePrefix) + "dikuang.png";
    // The frame's picture is used twice, as the stencil of the clip and as the visible sprite in
    // it, so whatever moves inside the clip shows only within the frame's own shape.
    engine::ClippingNode* clip = engine::ClippingNode::create(picture(frameName));
    scoreTargetClip_ = clip;
    scoreTargetFrame_ = picture(frameName);
    const engine::Size frame = scoreTargetFrame_->getContentSize();
    clip->setPosition(window_.width / 2.0f, bars_->getTopUIRect().getMinY() - frame.height / 2.0f - 20.0f);
    clip->addChild(scoreTargetFrame_);
    addChild(clip, kButtonZ);

    // Below the frame's centre until the start tip has flown its number in.
    scoreTargetPanel_ = engine::Node::create();
    scoreTargetPanel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    scoreTargetPanel_->setContentSize(frame);
    // For a frame 100 high the panel is centred at -50 and reaches from -100 to 0, while the frame
    // covers -50 to 50. The title at 74% of the height is then at -26, inside the frame, and the
    // number at 27% is at -73, where the clip hides it.
    scoreTargetPanel_->setPosition(0.0f, -frame.height / 2.0f);
    clip->addChild(scoreTargetPanel_, 1);
    engine::FontConfig font;
    font.fontFilePath = LocalizedMgr::getFont();
    font.fontSize = 24.0f;
    scoreTargetTitle_ =
        engine::Label::createWithFont(font, LocalizedMgr::getLocalizedString("finish_targetscore"));
    scoreTargetTitle_->setTextColor(kBrown);
    scoreTargetTitle_->setOutline(black_color, 1);
    ZTUtils::ScaleLabel(scoreTargetTitle_, frame.width * 0.9f);
    scoreTargetTitle_->setPosition(frame.width / 2.0f, frame.height * 0.74f);
    scoreTargetPanel_->addChild(scoreTargetTitle_);
    // A score-target stage takes its number from the table by the player's index, where an index
    // out of range shows 0. Otherwise the target is the challenge's own. When both tests hold, the
    // stage wins.
    const int target = game->getIsScoreTargetStage()
                           ? stageTarget(kStageScoreTargets, player()->getScoreTargetIndex())
                           : game->getChallengeTarget();
    engine::Label* number = UIResMgr::creatStringLabel(std::to_string(target), 36, 0, kDarkBrown, white_color,
                                                       0, engine::Color4B(0, 0, 0, 200), kShadowOffset);
    number->setShadow(engine::Color4B(0, 0, 0, 200), kShadowOffset, 0);
    number->setPosition(frame.width / 2.0f, frame.height * 0.27f);
    scoreTargetPanel_->addChild(number);

    // The effect is a child of the scene and not of the clip, so it can spread beyond the frame
    // without being cut off. It is placed at the clip's position, one level above it.
    scoreTargetEffect_ =
        engine::SkeletonNode::create("spines/kolibo/xx.json", "spines/kolibo/xx.atlas", 1.0f);
    scoreTargetEffect_->setPosition(clip->getPosition());
    scoreTargetEffect_->setVisible(false);
    addChild(scoreTargetEffect_, kButtonZ + 1);
}

void GameScene::initCollectTargetBar() {
    GameModel* game = model();
    if (!game->isCollectLeafOrBubble()) {
        return;
    }
    collectBar_ = gamePicture("dikuang.png");
    const engine::Size bar = collectBar_->getContentSize();
    collectBar_->setPosition(window_.width / 2.0f,
                             bars_->getTopUIRect().getMinY() - bar.height / 2.0f - 20.0f);
    addChild(collectBar_, kButtonZ);
    collectIcon_ = game->getChallengeIconAni(0);
    // A challenge without an icon animation gets an empty skeleton, so the steps below and later
    // users of the icon have a node to work on.
    if (!collectIcon_) {
        collectIcon_ = engine::SkeletonNode::create(nullptr);
    }
    collectIcon_->setPosition(bar.width / 2.0f, bar.height * 0.67f);
    collectIcon_->setScale(0.5f);
    collectBar_->addChild(collectIcon_);
    // Starts from nothing collected: a target of 20 reads "0/20".
    collectCount_ = UIResMgr::creatStringLabel(fmt::format("0/{}", game->getChallengeTarget()), 26, 0, kBrown,
                                               white_color, 0, shadow_color, kShadowOffset);
    collectCount_->setPosition(bar.width / 2.0f, bar.height * 0.22f);
    collectBar_->addChild(collectCount_);
}

void GameScene::initTopLeftStageProgress() {
    // Only stage-target games have it; it shows once their opening tip has closed.
    if (!model()->getIsStageTargetStage()) {
        return;
    }
    // Made empty and hidden at the place of the progress bar, which must exist by then. In games
    // without stage targets the field stays null.
    stageProgress_ = fontLabel("", 30, kBrown);
    stageProgress_->setPosition(progressBar_->getPosition());
    stageProgress_->setVisible(false);
    addChild(stageProgress_, kButtonZ);
}

void GameScene::initTestButtons(float bottomTop) {
    const struct {
        const char* text;
        float x;
        void (GameScene::*handler)(engine::Ref*, engine::ControlEvent);
    } buttons[] = {{"FastPass", 50.0f, &GameScene::onFastPassBtnClick},
                   {"NextLevel", 150.0f, &GameScene::onBtnNextLevel},
                   {"AllSet1", 250.0f, &GameScene::onBtnAllSetOne}};
    for (const auto& spec : buttons) {
        engine::Label* title = engine::Label::createWithSystemFont(spec.text, UIResMgr::kSystemFont, 18.0f);
        engine::ControlButton* button = engine::ControlButton::create(title, buttonPicture("blueBar.png"));
        button->setPosition(spec.x, bottomTop + 30.0f);
        // The member pointer is copied so that the lambda holds its own value: spec refers to the
        // local table, which is gone by the time a button is tapped.
        auto handler = spec.handler;
        button->addHandler(engine::ControlEvent::TouchUpInside,
                           [this, handler](engine::Ref* sender, engine::ControlEvent event) {
                               (this->*handler)(sender, event);
                           });
        addChild(button, kButtonZ);
        // The handler tells the buttons apart. Two of them are kept in fields, while the third
        // lives on only as a child of the scene.
        if (handler == &GameScene::onFastPassBtnClick) {
            fastPassButton_ = button;
        } else if (handler == &GameScene::onBtnNextLevel) {
            nextLevelButton_ = button;
        }
    }
}

// --- Entering and leaving ------------------------------------------------------------------------------

void GameScene::onEnter() {
    engine::Scene::onEnter();
    installObservers();
    scheduleUpdate();
    GameInterface::GetInstance()->setDelegate(this);
    if (!model()->getIsGameStart()) {
        gameStart();
    }
}

void GameScene::onExit() {
    unscheduleUpdate();
    GameInterface* game = GameInterface::GetInstance();
    // The delegate is cleared only while it is still this scene. Another scene may have registered
    // itself before this one exits, and its registration must survive.
    if (game->getDelegate() == static_cast<GameDelegate*>(this)) {
        game->setDelegate(nullptr);
    }
    // The observers and the custom listeners go with the subscriptions kept until this exit.
    engine::Scene::onExit();
}

// Called on every entry. Each subscription is handed to keepUntilExit(), so a scene that leaves
// and enters again has one observer for each name and not two.
void GameScene::installObservers() {
    using Handler = void (GameScene::*)(void*);
    const struct {
        const char* name;
        Handler handler;
    } observers[] = {
        {EVENT_DIALOG_POP, &GameScene::onDialogPopEvent},
        {EVENT_DIALOG_CLOSE, &GameScene::onDialogCloseEvent},
        {EVENT_CHANGE_BG, &GameScene::onChangeBgEvent},
        {NOTIFICATION_ALLTASKEND_CHANGE, &GameScene::allTaskDisplayFinish},
        {EVENT_CHANGE_LANGUAGE, &GameScene::onRefreshLanguageEvent},
        {boardnotifications::kMergeStart, &GameScene::onMergeNumberStart},
        {boardnotifications::kMergeEnd, &GameScene::onMergeNumberEnd},
        {boardnotifications::kInitMap, &GameScene::onInitMapNotice},
        {GAME_SCORE_FACTOR_RISE_NEW_CLOSE, &GameScene::onScoreFactorsRiseClosed},
        {GameScoreTargetTipLayer::kClosedNotification, &GameScene::onGameScoreTargetLayerColsed},
        {boardnotifications::kShakeAdd, &GameScene::onNoticeGameShakeAdd},
        {NOTICE_GAME_GUIDE_SKIP, &GameScene::onNoticeSkipGameGuide},
        {boardnotifications::kShakeTips, &GameScene::onNoticeGameTipsShake},
    };
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const auto& observer : observers) {
        // Copied out of the local table, because the subscription outlives this method.
        const Handler handler = observer.handler;
        keepUntilExit(observer.name, centre->subscribe(observer.name, [this, handler](void* object) {
            (this->*handler)(object);
        }));
    }
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    const struct {
        const char* name;
        void (GameScene::*handler)();
    } events[] = {
        {GAME_SHOW_BONUS_LAYER, &GameScene::onShowBonusEvent},
        {GAME_GIFT_CD_BOX_END, &GameScene::onGiftCDBoxEndEvent},
    };
    for (const auto& event : events) {
        const auto handler = event.handler;
        engine::CustomListener* listener = dispatcher->addCustomListener(
            event.name, [this, handler](engine::CustomEvent*) { (this->*handler)(); });
        // A custom listener does not end by itself, so it is wrapped in a subscription that
        // removes it. In this way both kinds of observer end by the same mechanism on exit.
        keepUntilExit(event.name,
                      engine::Subscription([dispatcher, listener] { dispatcher->removeListener(listener); }));
    }
}

void GameScene::update(float dt) {
    GameModel* game = model();
    secondAccumulator_ += dt;
    // The clock runs only after the player's first operation, and stands still while a dialog is
    // open or once the game is over.
    if (game->getIsOperateStart() && !game->getIsGameOver() && openDialogs_ <= 0) {
        game->setPlayTime(game->getPlayTime() + dt);
    }
    if (secondAccumulator_ >= 1.0f && !game->getIsGameOver()) {
        const double now = nimbo::Sta::getTimeSinceEpoch();
        const double stamped = game->getBreakTouchTimer();
        // A stamp of 0 means that no lock is being timed. With a stamp at 10.0, a test at 12.9
        // leaves the lock alone and the next one at 13.9 clears both the count and the stamp.
        if (stamped > 0.0 && now - stamped > kInputWatchdogSeconds) {
            game->setBreakTouchCount(0);
            game->setBreakTouchTimer(0.0);
        }
    }
    // The reset stands outside the watchdog's test, so the accumulator also starts again when the
    // game is over. It goes back to 0 and not down by 1, so the remainder of a long frame is
    // dropped.
    if (secondAccumulator_ >= 1.0f) {
        secondAccumulator_ = 0.0f;
    }
    // Only a value above 0 is a running countdown. With 0.010 left and a frame of 0.016 it falls
    // to -0.006, is set to -1 and the tip shows once. The field is reset before the call, so a new
    // countdown started from there would not be overwritten.
    if (addTipCountdown_ > 0.0f) {
        addTipCountdown_ -= dt;
        if (addTipCountdown_ < 0.0f) {
            addTipCountdown_ = -1.0f;
            showAddNumberTips();
        }
    }
}

// --- The start ---------------------------------------------------------------------------------------

void GameScene::gameStart() {
    model()->gameStart();
    board_->onGameStart();
    updateLeftPropCnt();
    // With a gift box the animation is started by the event of its end instead, through
    // onGiftCDBoxEndEvent(); scheduling it here as well would play it twice.
    if (tutorial_ || bars_->getIsGiftCDBox()) {
        return;
    }
    scheduleOnce([this](float) { showGameStartAnim(); }, 0.3f, "_ShowGameStartAnim");
}

void GameScene::showGameStartAnim() {
    GameModel* game = model();
    if (tutorial_) {
        showCellsIn(0.0f);
    } else if (game->getIsScoreTargetStage() || game->isCollectTargetScore() ||
               game->getIsStageTargetStage()) {
        // Games with a target open with its tip in place of the cells' entrance, so this branch
        // does not bring the cells in itself.
        showGameScoreTagetTip(true);
    } else {
        showMapStartAni();
    }
}

void GameScene::showMapStartAni() {
    if (challenge_ || !restored_) {
        showCellsIn(0.0f);
    }
}

void GameScene::onGameStartAniEnd() {
    showCellsIn(0.0f);
}

void GameScene::showCellsIn(float delay) {
    board_->showInitAni(board_->getAllCubes(1), delay);
}

void GameScene::refreshBg() {
    ZTUtilities::getInstance()->RefreshBg(background_, false);
}

// The more-games list is filled here for the result layer's row; a list not yet cached is fetched,
// and the result layer finds it once it has come.
void GameScene::initMoreGame() {
    ZTUtilities* utilities = ZTUtilities::getInstance();
    // A finished list is left as it is, so a later game neither copies nor fetches it again.
    if (utilities->getCachMoreFinish()) {
        return;
    }
    if (OcbMgr::hasMoreItems(true)) {
        // The list is stored before it is marked as finished, so whoever sees the mark finds the
        // items there.
        utilities->setMore(OcbMgr::getMoreItems());
        utilities->setCachMoreFinish(true);
    } else {
        utilities->cacheMoreItems();
    }
}

void GameScene::onChangeBgEvent(void*) {
    refreshBg();
    board_->onRefreshBg();
}

void GameScene::onInitMapNotice(void*) {
    progressBar_->updateProgress();
}
