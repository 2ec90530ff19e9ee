#include "postgame/UI_FinishLayer.h"

#include <fmt/format.h>
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ResultRules.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "remote/VoGameConfig.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kScoreColour(65, 217, 85, 255);

}  // namespace

UI_FinishLayer* UI_FinishLayer::create(int score, int target, bool allBest, bool dayBest, float playTime,
                                       double time, bool challenge, bool win, int /*year*/, int /*month*/,
                                       int /*day*/, int /*goal*/) {
    return engine::createObject<UI_FinishLayer>(score, target, allBest, dayBest, playTime, time, challenge,
                                                win);
}

bool UI_FinishLayer::init(int score, int, bool, bool, float, double, bool, bool) {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/upgrade.mp3");
    const engine::Size window = kSizeDevice;
    setContentSize(window);
    const bool collect = GameModel::getInstance()->isCollectMode();
    ZTUI::ZTPopLayer* pop = ZTUI::ZTPopLayer::create();
    pop->setIsSelfDismiss(false);
    addChild(pop, 0, "popLayer");

    engine::NineSliceSprite* background = engine::NineSliceSprite::create("finish/diban.png");
    background->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(background, 2);
    const engine::Size box = background->getContentSize();

    engine::Label* title = UIResMgr::creatFontLabel(getTitleString(), Title_FontSize, 0, white_color,
                                                    outline_color, 2, shadow_color, engine::Size(0, -1));
    ZTUtils::ScaleLabel(title, 370.0f);
    title->setPosition(box.width * 0.5f, box.height - 60.0f);
    background->addChild(title);

    engine::NineSliceSprite* panel = engine::NineSliceSprite::create("finish/diban1.png");
    panel->setPreferredSize(engine::Size(panel->getContentSize().width, 400.0f));
    panel->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    panel->setPosition(box.width * 0.5f, box.height * 0.85f);
    background->addChild(panel, 1);
    const engine::Size inner = panel->getContentSize();

    engine::Label* caption =
        UIResMgr::creatFontLabel(collect ? "target_title" : "finish_score1", 36, 0, dialog_text_color,
                                 outline_color, 0, shadow_color, engine::Size(0, -1));
    ZTUtils::ScaleLabel(caption, 230.0f);
    caption->setPosition(inner.width * 0.5f, inner.height * 0.5f + (collect ? 120.0f : 140.0f));
    panel->addChild(caption);

    const std::string shown =
        collect ? fmt::format("{}/{}", score, GameModel::getInstance()->getChallengeTarget())
                : ZTUtilities::getScoreString(score, false);
    engine::Label* points = UIResMgr::creatStringLabel(shown, 70, 0, kScoreColour, outline_color, 2,
                                                       shadow_color, engine::Size(0, -1));
    ZTUtils::ScaleLabel(points, 300.0f);
    points->setPosition(inner.width * 0.5f + 5.0f, inner.height * 0.5f + (collect ? -30.0f : 20.0f));
    panel->addChild(points, 2);

    ZTLockCtlButton* next =
        ZTLockCtlButton::createLockItem(engine::NineSliceSprite::create("UI/common/anniuBlue.png"));
    next->addHandler(engine::ControlEvent::TouchUpInside,
                     [this](engine::Ref* sender, engine::ControlEvent event) { OnContinue(sender, event); });
    next->setPosition(box.width * 0.5f, 120.0f);
    const engine::Size button = next->getContentSize();
    engine::Label* label =
        UIResMgr::creatTTFLabel("button_done", 38, white_color, static_cast<int>(button.width * 0.8f),
                                static_cast<int>(button.height * 0.8f), true, true, outline_color, 2, false,
                                shadow_color, engine::Size(0, -1));
    label->setPosition(button.width * 0.5f, button.height * textInbuttonPty_B);
    next->addChild(label, 2);
    background->addChild(next, 1);

    return true;
}

std::string UI_FinishLayer::getTitleString() {
    GameModel* game = GameModel::getInstance();
    return resultrules::drawTitle(game->getBreakBestScoreType(), game->getBreakBestShowString(),
                                  game->getIsChallenge(), game->getIsGameWin(), game->getStageLevel());
}

void UI_FinishLayer::OnContinue(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || !continueEnabled_) {
        return;
    }
    continueEnabled_ = false;
    ZTUtilities::playEffect("sound/button.mp3");
    PlayNextLevel();
}

void UI_FinishLayer::PlayNextLevel() {
    ZTUtilities::DoCloseDialogAnim(
        this, [this] { ExitFinishCall(5, "call"); }, 0.0f, true);
}

void UI_FinishLayer::ExitFinishCall(int, const std::string&) {
    if (!delegate_) {
        return;
    }
    bool showInterstitial = false;
    if (VoGameConfig::GetFinishInterDisplayType() == 1) {
        showInterstitial =
            ZTUtilities::canPlayInterAD(16, GameDataService::getGameInstance()->getPlayTimes() + 1, true);
        ZTUtilities::setShowInterAD(showInterstitial);
    }
    UI_FinishLayerDelegate* delegate = delegate_;
    delegate_ = nullptr;
    delegate->CloseCall(bonusOffered_, showInterstitial);
}
