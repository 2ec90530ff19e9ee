/*
 * Shows the more-games list under a top bar with the coin count, and pays a bonus when it was
 * opened from the coin bubble. init fixes the row count, builds the bar and slides it in; the
 * table is made only after the scene's transition, with the size that initTopUI worked out, and
 * moveInFinish then pays the bonus. The scene function moves the bar into the scene itself, so bar
 * and screen are siblings there. Coin changes arrive as a notification and redraw the count after
 * a delay.
 */
#include "shopui/UI_GameCenterScene.h"

#include <algorithm>
#include <string>

#include "app/BrProp.h"
#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "app/GameToolsMgr.h"
#include "app/MoreGameSlots.h"
#include "bridge/QXAD.h"
#include "bridge/QXPlugin.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "sdk/stats/Sta.h"
#include "sdk/stats/TimeServer.h"
#include "shopui/UI_GameCenterTableViewCell.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

UI_GameCenterScene* UI_GameCenterScene::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_GameCenterScene::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_GameCenterScene::instance = nullptr; });

// The top layer, above the list.
constexpr int kTopLayerZ = 4;
constexpr float kBarButtonsY = 89.0f;
constexpr float kLeaveSeconds = 0.3f;
constexpr int kSmallCoinsFrom = 100000;
constexpr const char* kOutSound = "sound/badgeIOut.mp3";
constexpr int kFreeCoinsSource = 8;
constexpr int kDialogZ = 198;

// A longer number is drawn smaller to fit the coin box: 99999 gets 0.8 and 100000 gets 0.7.
float coinScale(int coins) {
    return coins < kSmallCoinsFrom ? 0.8f : 0.7f;
}

// The server's time, else the last one synchronised, else the device's clock.
double bonusTime() {
    // Zero or less counts as no answer, here and for the last synchronised time below.
    const double server = ZTUtilities::getServerTime();
    if (server > 0.0) {
        return server;
    }
    const double last = static_cast<double>(nimbo::TimeServer::getInstance()->last());
    return last > 0.0 ? last : nimbo::Sta::getTimeSinceEpoch();
}

}  // namespace

UI_GameCenterScene::UI_GameCenterScene() {
    instance = this;
}

UI_GameCenterScene::~UI_GameCenterScene() {
    // A newer screen sets the pointer in its constructor, possibly before the older one is
    // destroyed, which must then not clear it.
    if (instance == this) {
        instance = nullptr;
    }
}

UI_GameCenterScene* UI_GameCenterScene::create(bool fromCoinBubble) {
    // The flag is the screen's before its init builds it.
    return engine::createObjectBuiltBy<UI_GameCenterScene>([fromCoinBubble](UI_GameCenterScene& screen) {
        screen.fromCoinBubble_ = fromCoinBubble;
        return screen.init();
    });
}

engine::Scene* UI_GameCenterScene::scene(bool fromCoinBubble) {
    engine::Scene* scene = engine::Scene::create();
    if (ZTBgLayer* background = ZTBgLayer::layerWithFile(ZTUtilities::getUIBgName(false))) {
        scene->addChild(background, -1);
    }
    if (auto* layer = dynamic_cast<UI_GameCenterScene*>(UI_Creator::createGameCenterScene(fromCoinBubble))) {
        scene->addChild(layer, 0);
        // The bar leaves the screen for the scene, over the list and anything the screen opens.
        engine::RefPtr<engine::Layer> top = layer->topLayer_;
        // The local reference keeps the layer alive while it has no parent. Cleanup is off because
        // init has already started the bar's slide: cleaning up would stop it and leave the bar at
        // its raised starting position.
        top->removeFromParentAndCleanup(false);
        scene->addChild(top.get(), kTopLayerZ);
    }
    return scene;
}

bool UI_GameCenterScene::init() {
    if (!Layer::init()) {
        return false;
    }
    window_ = engine::Director::getInstance()->getWinSize();
    setContentSize(window_);
    // Counted once for the screen's life. The rows and every cell made later rest on this number,
    // so a list refreshed meanwhile does not change the table under the player.
    appCount_ = static_cast<int>(ZTUtilities::getInstance()->getMore().size());
    rows_ = moregameslots::rows(appCount_);
    cellSize_ = engine::Size(window_.width, kCellHeight);
    topLayer_ = engine::Layer::create();
    addChild(topLayer_.get(), kTopLayerZ);
    scheduleUpdate();
    // Needs window_ and topLayer_ from above, and must come before DoTopUIAnim, which moves the
    // nodes it puts into topNodes_.
    initTopUI();
    DoTopUIAnim(true);
    QXAD::hideBanner();
    // The callback holds this screen's plain pointer, so the subscription is tied to the screen's
    // exit.
    keepUntilExit(engine::NotificationCenter::getInstance()->subscribe(gamenotifications::kCoinsChanged,
                                                                       [this](void*) { RefreshTopGem(); }));
    return true;
}

// Besides the bar it works out tableSize_, since the list gets the height that the bar leaves
// free.
void UI_GameCenterScene::initTopUI() {
    const float safeTop = ZTUtilities::GetSafeHeightTop();
    engine::NineSliceSprite* bar = engine::NineSliceSprite::create("UI/common/dingbar.png");
    if (!bar) {
        return;
    }
    const float barHeight = bar->getContentSize().height;
    ZTUI::ZTPopLayer* guard = ZTUI::ZTPopLayer::create();
    if (guard) {
        guard->setIsSelfDismiss(false);
        guard->setPosition(engine::Vec2(0.0f, window_.height - barHeight));
        guard->setContentSize(engine::Size(window_.width, barHeight));
        topLayer_->addChild(guard, 0);
    }
    // The two ends, 370 wide each, and the edges, 6 high above and 106 below, keep their size;
    // just the middle is stretched when the bar is widened to the window.
    bar->setInsetTop(6.0f);
    bar->setInsetBottom(106.0f);
    bar->setInsetLeft(370.0f);
    bar->setInsetRight(370.0f);
    bar->setPreferredSize(engine::Size(window_.width, barHeight));
    bar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // Anchored at its top edge and lowered by the safe area: in a window 1920 high with a safe top
    // of 60, the bar hangs from 1860.
    bar->setPosition(engine::Vec2(window_.width * 0.5f, window_.height - safeTop));
    topLayer_->addChild(bar, 0);
    // Only the bar itself is listed; its buttons and the coin box are its children and slide along
    // with it.
    topNodes_.emplace_back(bar);
    const float barWidth = bar->getContentSize().width;

    if (engine::Sprite* plate = engine::Sprite::create("UI/start/tiao1.png")) {
        // The plate is not seen; it gives the title its place and its greatest width.
        plate->setOpacity(0);
        plate->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        plate->setPosition(engine::Vec2(20.0f, kBarButtonsY));
        bar->addChild(plate, 0);
        const engine::Size size = plate->getContentSize();
        engine::Label* title = UIResMgr::creatLabel("games_moregames", 44, normalFont_color_B1,
                                                    static_cast<int>(size.width * 0.8f), 0);
        title->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        plate->addChild(title, 0);
    }

    backButton_ = UIResMgr::createButton(
        "UI/prize/guanbi.png",
        [this](engine::Ref* sender, engine::ControlEvent event) { toBcakMenuItem(sender, event); });
    if (backButton_) {
        backButton_->setPosition(engine::Vec2(barWidth - 70.0f, kBarButtonsY));
        bar->addChild(backButton_, 1);
    }

    engine::NineSliceSprite* coinBox = engine::NineSliceSprite::create("UI/start/jb_ditiao.png");
    if (!coinBox) {
        return;
    }
    coinBox->setInsetLeft(40.0f);
    coinBox->setInsetRight(40.0f);
    coinBox->setPreferredSize(engine::Size(244.0f, coinBox->getContentSize().height));
    coinBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    coinBox->setPosition(engine::Vec2(barWidth * 0.62f, kBarButtonsY));
    bar->addChild(coinBox, 0);
    const engine::Size box = coinBox->getContentSize();
    const float iconY = box.height * 0.5f - 1.5f;

    coinIcon_ = engine::Sprite::create("UI/start/jinbi.png");
    if (coinIcon_) {
        coinIcon_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        coinIcon_->setPosition(engine::Vec2(32.0f, iconY));
        coinBox->addChild(coinIcon_, 0);
    }
    coinCount_ = ZTUtilities::font_game_gems_number(kOVImageLabelFiles, kOVImageLabelCenter, 0, 0);
    if (coinCount_) {
        const int coins = GameDataService::getGameInstance()->getCurrentCoins();
        coinCount_->setTextWithSpace(std::to_string(coins).c_str(), -2.0f, kOVImageLabelFiles,
                                     kOVImageLabelCenter);
        coinCount_->setScale(coinScale(coins));
        coinCount_->setPosition(engine::Vec2(box.width * 0.5f, iconY));
        coinBox->addChild(coinCount_, 1);
    }
    if (engine::ControlButton* plus = UIResMgr::createButton(
            "UI/start/home_btn_jiahao.png",
            [this](engine::Ref* sender, engine::ControlEvent event) { toAddGemsMenuItem(sender, event); })) {
        plus->setPosition(engine::Vec2(box.width - 15.0f, iconY + 1.0f));
        coinBox->addChild(plus, 0);
    }
    // What is left under the bar, less a gap of 10: with a window of 1920, a safe top of 60 and a
    // bar of 150, the list is 1700 high.
    tableSize_ = engine::Size(window_.width, window_.height - safeTop - barHeight - 10.0f);
}

// Moving in, the nodes are first raised by the offset and then brought down by the same amount, so
// they end exactly where initTopUI put them. Moving out, they rise from where they stand and are
// not brought back.
void UI_GameCenterScene::DoTopUIAnim(bool moveIn) {
    // A longer way where the safe area sets the bar lower, so that it still starts beyond the
    // screen's edge.
    const float offset = QXPlugin::isIphoneX() ? 200.0f : 120.0f;
    for (const engine::RefPtr<engine::Node>& node : topNodes_) {
        if (moveIn) {
            node->setPositionY(node->getPosition().y + offset);
            node->runAction(engine::Sequence::create(
                {engine::Delay::create(0.05f), engine::MoveBy::create(0.3f, engine::Vec2(0.0f, -offset))}));
        } else {
            node->runAction(engine::Sequence::create(
                {engine::Delay::create(0.2f), engine::MoveBy::create(0.3f, engine::Vec2(0.0f, offset))}));
        }
    }
}

void UI_GameCenterScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Once: a scene back from under a pushed one keeps its list.
    if (!table_) {
        createTableView();
    }
}

void UI_GameCenterScene::createTableView() {
    table_ = engine::TableView::create(this, tableSize_);
    if (!table_) {
        return;
    }
    // The delegate, direction and fill order are set before reload, which fills the table by
    // asking this screen for the number, size and content of its cells.
    table_->setTableDelegate(this);
    table_->setDirection(engine::ScrollView::Direction::Vertical);
    table_->setPosition(engine::Vec2());
    table_->setSwallowsTouches(false);
    table_->setFillOrder(engine::TableView::FillOrder::TopDown);
    addChild(table_, 0);
    table_->reload();
    table_->getContainer()->setLocalZOrder(-1);
    // Loaded ahead, so that its first playing, on leaving, does not wait for the file.
    engine::AudioPlayer::getInstance()->preloadSound(kOutSound);
    // The action belongs to the table, which is this screen's child, so the captured pointer is
    // not used once the screen has been cleaned up.
    table_->runAction(engine::Sequence::create(
        {engine::Delay::create(0.3f), engine::Call::create([this] { moveInFinish(); })}));
}

void UI_GameCenterScene::moveInFinish() {
    if (!fromCoinBubble_) {
        return;
    }
    // One bonus an opening.
    fromCoinBubble_ = false;
    // The coins are booked before they are shown flying; the flight is only a picture, and leaving
    // during it costs the player nothing.
    GameToolsMgr::getGameInstance()->SaveLocalRewardProp(BrProp{kPropCoins, kBubbleCoins}, false, true);
    // The time of this bonus is kept, by the server's clock where one is known, so that changing
    // the device's clock matters as little as possible.
    GameDataService::getGameInstance()->setGameMoreGetCoinsTime(bonusTime());
    if (coinIcon_ && coinIcon_->getParent()) {
        // From the middle of the window to the coin icon. The icon's position is relative to the
        // coin box, so the box converts it to world space.
        ZTUtilities::flyGemsToTop(kBubbleCoins, engine::Vec2(window_.width * 0.5f, window_.height * 0.5f),
                                  coinIcon_->getParent()->convertToWorldSpace(coinIcon_->getPosition()),
                                  "UI/start/jinbi.png", 0.0f, 0.0f, 1.0f, false, 15, 50.0f, 30.0f);
    }
}

void UI_GameCenterScene::toBcakMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    // leaving_ stays set after the first tap: the scene is popped only after a wait, and a second
    // tap in that time would pop the scene below as well.
    if (event != engine::ControlEvent::TouchUpInside || leaving_) {
        return;
    }
    leaving_ = true;
    ZTUtilities::playEffect("sound/close_button.mp3");
    ZTUtilities::playEffect(kOutSound);
    UIResMgr::disableButton(sender);
    DoTopUIAnim(false);
    engine::Director* director = engine::Director::getInstance();
    // Run by the scene, with a call that captures nothing, so it does not depend on this layer or
    // its members.
    director->getRunningScene()->runAction(engine::Sequence::create(
        {engine::Delay::create(kLeaveSeconds),
         engine::Call::create([] { engine::Director::getInstance()->popScene(); })}));
}

void UI_GameCenterScene::toAddGemsMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // The dialog replaces a level below 1 by the games played + 2, so -1 stands for no particular
    // level.
    ZTUtilities::addToRunningScene(UI_Creator::createFreeCoinsDialog(kFreeCoinsSource, -1, engine::Vec2()),
                                   kDialogZ);
}

// The count is read when the delay ends, not when the notification arrives. If coins go from 100
// to 150 and then to 200 within the 0.8 seconds, the refresh shows 200.
void UI_GameCenterScene::RefreshTopGem() {
    scheduleOnce([this](float dt) { RefreshTopGemWithDelay(dt); }, 0.8f, "RefreshTopGemWithDelay");
}

void UI_GameCenterScene::RefreshTopGemWithDelay(float) {
    if (!coinCount_) {
        return;
    }
    const int coins = GameDataService::getGameInstance()->getCurrentCoins();
    coinCount_->setText(std::to_string(coins).c_str(), 0.3f);
    // Set again with each new count, as the number may have crossed the limit in either direction.
    coinCount_->setScale(coinScale(coins));
}

engine::Size UI_GameCenterScene::tableCellSizeForIndex(engine::TableView*, long) {
    return cellSize_;
}

long UI_GameCenterScene::numberOfCellsInTableView(engine::TableView*) {
    return rows_;
}

engine::TableCell* UI_GameCenterScene::tableCellAtIndex(engine::TableView* table, long index) {
    // Null when the table has no cell to spare, or one of another type; then a new one is made. A
    // reused cell needs just its new row, because the app count it was created with does not
    // change while the screen lives.
    if (auto* reused = dynamic_cast<UI_GameCenterTableViewCell*>(table->takeReusableCell())) {
        reused->SetData(static_cast<int>(index));
        return reused;
    }
    return UI_GameCenterTableViewCell::create(static_cast<int>(index), appCount_);
}

// Brings the row, counted from 1, to the lower edge of the view. With a height of 1000 and 10 rows
// of 300, lowest is -2000 and shows the top of the list, while 0 shows its end. Row 5 gives -2000
// + 300 * (5 - 3.33) = -1500, so rows 1 to 5 end at the lower edge. Row 2 would give -2400 and is
// held at -2000; row 10 gives 0.
void UI_GameCenterScene::ScrollToRow(int row) {
    if (!table_ || rows_ <= 0) {
        return;
    }
    const float cell = cellSize_.height;
    const float height = tableSize_.height;
    const float lowest = height - cell * static_cast<float>(rows_);
    const float visible = height / cell;
    const float target = visible < static_cast<float>(rows_) ? static_cast<float>(row) : 1.0f;
    float y = lowest + cell * (target - visible);
    y = std::min(0.0f, std::max(lowest, y));
    table_->setContentOffsetOverTime(engine::Vec2(0.0f, y), 0.3f);
}

// Slides the bar out without popping the scene, and returns the same 0.3 seconds that the back
// button waits before its pop.
float UI_GameCenterScene::DoMoveOutAnim() {
    DoTopUIAnim(false);
    return 0.3f;
}
