/*
 * Builds a panel of test buttons from one table and sends each tap to a member function named in
 * that table. Init lays out the frame, the close button and the table's buttons, then starts the
 * pop-in. The handlers work on shared state outside the panel: they raise values in
 * GameDataService, set static flags, call into the bridge, or put another dialog on the running
 * scene. The panel keeps a pointer to one label, the one that shows the openings count, because
 * that text has to be written again after a simulated run.
 */
#include "hall/UI_TestButtonDialog.h"

#include <fmt/format.h>
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/GameToolsMgr.h"
#include "app/ResultRules.h"
#include "bridge/QXAD.h"
#include "bridge/QXIAP.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "services/VoPush.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The ten buttons: the title (none for the openings' button, whose title counts the openings), the
// place (a share of the frame's width, rows of 120 below the top row), the font size and the handler.
using Handler = void (UI_TestButtonDialog::*)(engine::Ref*, engine::ControlEvent);
// A null title does double duty: it makes init ask openingsTitle() for the text, and it marks the
// label that init keeps in openBoxLabel_. A second entry with a null title would take over that
// pointer, and the first label would no longer be refreshed.
struct PanelButton {
    const char* title;
    float x;
    float rowsDown;
    int fontSize;
    Handler handler;
};
// The order of the entries sets the order of creation, not the place: x and rowsDown alone decide
// where a button stands. Two entries with the same pair would lie on top of each other.
const PanelButton kButtons[] = {
    {"Exit ", 0.25f, 0, 30, &UI_TestButtonDialog::onExitCallBack},
    {"Add1000EXP ", 0.25f, 1, 30, &UI_TestButtonDialog::toAddExpMenuItem},
    {"Add9Star ", 0.25f, 2, 30, &UI_TestButtonDialog::toAddStarCallBack},
    {"VoPush ", 0.25f, 3, 30, &UI_TestButtonDialog::toVoPushCallBack},
    {nullptr, 0.25f, 4, 30, &UI_TestButtonDialog::toOpenStarBox10TimesCallBack},
    {"skipBuyAnimation ", 0.25f, 5, 30, &UI_TestButtonDialog::toSkipBuyMaterialAnimationCallBack},
    {"Add500Coins ", 0.75f, 1, 30, &UI_TestButtonDialog::toAddCoin500CallBack},
    {"update ", 0.75f, 2, 30, &UI_TestButtonDialog::toUpdateCallBack},
    {"updateReward ", 0.75f, 3, 30, &UI_TestButtonDialog::toUpdateRewardCallBack},
    {"ClearNoAd ", 0.75f, 0, 36, &UI_TestButtonDialog::toNoAdMenuItem},
};
// Measured in the frame's own units, so row 5 lies 600 below the top row.
constexpr float kRowStep = 120.0f;
constexpr int kSimulatedOpenings = 10;
// Passed as both the reason and the second reason argument of setCurrentCoins.
constexpr int kCoinReason = 99;

// The count is read at the moment of the call, so a label made from it is a snapshot. With a count
// of 20 the text is "20-openbox10Times".
std::string openingsTitle() {
    return fmt::format("{}-openbox10Times", GameDataService::getGameInstance()->getOpenStarBoxTimes());
}

// The buttons register for this event alone, but the handlers are public and take the event as an
// argument, so each one checks it again before it acts.
bool tapped(engine::ControlEvent event) {
    return event == engine::ControlEvent::TouchUpInside;
}

}  // namespace

bool UI_TestButtonDialog::isSkipMaterialBuyAn = false;

namespace {
// The bool exists so that the call to add has a place to run at namespace scope, during static
// initialisation. What it registers is a callback that puts the flag back to false; a new static
// flag in this class would need a callback of its own.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "UI_TestButtonDialog::isSkipMaterialBuyAn", engine::ProcessState::Stage::Managers,
    [] { UI_TestButtonDialog::isSkipMaterialBuyAn = false; });
}  // namespace

UI_TestButtonDialog* UI_TestButtonDialog::create() {
    return engine::createObject<UI_TestButtonDialog>();
}

bool UI_TestButtonDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    // The size is kept in the member because the frame is centred from it below.
    size_ = kSizeDevice;
    setContentSize(size_);
    DialogShell::open(this);

    frame_ = engine::NineSliceSprite::create(UI_RES_DIALOG);
    frame_->setPreferredSize(engine::Size(696.0f, 975.0f));
    frame_->setPosition(size_.width * 0.5f, size_.height * 0.5f);
    addChild(frame_, 2);
    // Read after setPreferredSize, since the close button and the rows are all placed as shares of
    // this size.
    const engine::Size fs = frame_->getContentSize();

    engine::NineSliceSprite* cross = engine::NineSliceSprite::create(UI_RES_CLOSE);
    auto* close = engine::ControlButton::create(cross);
    close->setPreferredSize(cross->getContentSize());
    // The starting point is the frame's top right corner, moved by the shared offset for close
    // buttons.
    close->setPosition(engine::Vec2(fs.width, fs.height) + UI_POS_CLOSE_DIFF_B);
    close->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
    frame_->addChild(close, 3);

    // For a frame 975 high the top row is at 780. "Add1000EXP " with rowsDown 1 then stands at 780
    // - 120 = 660, and row 5 at 780 - 600 = 180.
    const float top = fs.height * 0.8f;
    for (const PanelButton& entry : kButtons) {
        auto* button =
            engine::ControlButton::create(engine::NineSliceSprite::create("UI/common/anniuGreen.png"));
        // Copied into a local so that the lambda can capture the member pointer by value; the call
        // then goes through this->*handler on the panel itself.
        const Handler handler = entry.handler;
        button->addHandler(engine::ControlEvent::TouchUpInside,
                           [this, handler](engine::Ref* sender, engine::ControlEvent event) {
                               (this->*handler)(sender, event);
                           });
        button->setPosition(fs.width * entry.x, top - kRowStep * entry.rowsDown);
        button->setScale(1.0f);
        frame_->addChild(button, 2);
        const std::string title = entry.title ? entry.title : openingsTitle();
        engine::Label* label =
            engine::Label::createWithSystemFont(title, "Arial", static_cast<float>(entry.fontSize));
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size bs = button->getContentSize();
        // The label is a child of the button, so its centre is given in the button's coordinates,
        // not the frame's.
        label->setPosition(bs.width * 0.5f, bs.height * 0.5f);
        button->addChild(label);
        if (!entry.title) {
            openBoxLabel_ = label;
        }
    }

    // Comes last, so that the whole panel is already built when the animation starts.
    DialogShell::popIn(this);
    return true;
}

void UI_TestButtonDialog::onExitCallBack(engine::Ref*, engine::ControlEvent event) {
    // The pause check stands before the sound, so a tap while the app has paused the game has no
    // effect at all.
    if (!tapped(event) || QXAD::getIsPausedByApp()) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // The dialog becomes a child of the running scene rather than of this panel, so kStarsEarnedZ
    // is weighed against the scene's other children.
    ZTUtilities::addToRunningScene(UI_Creator::createFinishGetStarDialog(nullptr), kStarsEarnedZ);
}

void UI_TestButtonDialog::toAddExpMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (tapped(event)) {
        GameDataService* data = GameDataService::getGameInstance();
        // A read followed by a write, so repeated taps add up: from 200, two taps give 2200.
        data->setExperUpdateNum(data->getExperUpdateNum() + 1000);
    }
}

void UI_TestButtonDialog::toAddStarCallBack(engine::Ref*, engine::ControlEvent event) {
    if (tapped(event)) {
        GameDataService* data = GameDataService::getGameInstance();
        data->setStarPreNum(data->getStarPreNum() + 9);
    }
}

void UI_TestButtonDialog::toVoPushCallBack(engine::Ref*, engine::ControlEvent event) {
    if (tapped(event)) {
        // Sets the flag and does not toggle it: a second tap changes nothing, and the panel has no
        // button that turns it off.
        VoPush::isTestOn = true;
    }
}

void UI_TestButtonDialog::toOpenStarBox10TimesCallBack(engine::Ref*, engine::ControlEvent event) {
    if (!tapped(event)) {
        return;
    }
    // Works directly on the shared game data and tools objects, so the openings act on the
    // player's real state.
    resultrules::simulateStarBoxOpenings(*GameDataService::getGameInstance(),
                                         *GameToolsMgr::getGameInstance(), kSimulatedOpenings);
    // Null until init has built the button with the null title.
    if (openBoxLabel_) {
        openBoxLabel_->setText(openingsTitle());
    }
}

void UI_TestButtonDialog::toSkipBuyMaterialAnimationCallBack(engine::Ref*, engine::ControlEvent event) {
    if (tapped(event)) {
        // A toggle, unlike the VoPush flag: two taps bring back the first state.
        isSkipMaterialBuyAn = !isSkipMaterialBuyAn;
    }
}

void UI_TestButtonDialog::toAddCoin500CallBack(engine::Ref*, engine::ControlEvent event) {
    if (tapped(event)) {
        GameDataService* data = GameDataService::getGameInstance();
        // The setter takes the new balance, not the difference, so the current coins are read
        // first: 120 becomes 620.
        data->setCurrentCoins(data->getCurrentCoins() + 500, true, kCoinReason, kCoinReason);
    }
}

void UI_TestButtonDialog::toUpdateCallBack(engine::Ref*, engine::ControlEvent event) {
    if (tapped(event)) {
        ZTUtilities::addToRunningScene(UI_Creator::createUpdateTipDialog(false, engine::Vec2(), nullptr));
    }
}

void UI_TestButtonDialog::toUpdateRewardCallBack(engine::Ref*, engine::ControlEvent event) {
    if (tapped(event)) {
        ZTUtilities::addToRunningScene(UI_Creator::createUpdateReward(engine::Vec2(), nullptr));
    }
}

void UI_TestButtonDialog::toNoAdMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (tapped(event)) {
        QXIAP::testClearNoAd();
    }
}

void UI_TestButtonDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (tapped(event)) {
        // ExitFinishCall has an empty body, so the 5 and the "call" given here have no effect; the
        // hook only marks the end of the closing.
        shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
    }
}

void UI_TestButtonDialog::removeSp(engine::Ref*) {
    // Goes round shell_, so there is neither a closing sound nor an animation.
    removeFromParentAndCleanup(true);
}
