/*
 * Shows five best scores on a board, each as a name on the left and a number on the right. The
 * table kRows drives it all: initBg reads one score for each entry, then places the labels by the
 * entry's index, except for the all-time row, which has a fixed place. The scores are not read
 * again while the dialog is open. Both ways of closing go through shell_ and end in an
 * ExitFinishCall that has nothing to apply.
 */
#include "hall/UI_StatisticsDialog.h"

#include <array>

#include <fmt/format.h>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The brown of the rows on the light board.
constexpr engine::Color4B kRowColour(135, 69, 21, 255);
constexpr int kRowFontSize = 40;
// Rows above the all-time one: below 0.91 of the board's height, 112 apart; the all-time row sits on
// its strip at a fixed height.
constexpr float kFirstRowShare = 0.91f;
// On a board 650 high the first four rows stand at 591.5, 479.5, 367.5 and 255.5, each 0.91 * 650
// less 112 times its index.
constexpr float kRowSpacing = 112.0f;
constexpr float kAllTimeY = 80.0f;

// Ties the text key of a row's name to the period whose score stands beside it.
struct Row {
    const char* key;
    GameBestScoreType period;
};
// The order here is the order on the board from top to bottom. A row added before the all-time one
// takes the next step down, so the space above the strip at 80 must be checked.
constexpr std::array<Row, 5> kRows = {{
    {"sta_score_besttoday", kBestScoreToday},
    {"sta_score_bestweek", kBestScoreWeek},
    {"sta_score_bestmonth", kBestScoreMonth},
    {"sta_score_bestyear1", kBestScoreYear},
    {"sta_score_bestall", kBestScoreAllTime},
}};

// A best score as its row shows it: truncated to a whole number, after one space.
std::string scoreText(float best) {
    // A best of 1234.9 is passed on for formatting as 1234.
    return fmt::format(" {0}", ZTUtilities::getScoreString(safenumbers::toInt(best), false));
}

}  // namespace

UI_StatisticsDialog* UI_StatisticsDialog::create() {
    return engine::createObject<UI_StatisticsDialog>();
}

// The size must be set before initBg, which centres the frame by it, and the dialog pops in only
// after its content has been added. Missing pictures do not make init fail.
bool UI_StatisticsDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    size_ = kSizeDevice;
    setContentSize(size_);
    DialogShell::open(this);
    initBg();
    DialogShell::popIn(this);
    return true;
}

void UI_StatisticsDialog::initBg() {
    frame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_MID);
    // Everything else hangs on the frame, so without its picture there is no title, no board and
    // no close button.
    if (!frame_) {
        return;
    }
    frame_->setPosition(engine::Vec2(size_.width * 0.5f, size_.height * 0.5f));
    addChild(frame_, 1);
    const engine::Size frame = frame_->getContentSize();

    title_ = UIResMgr::creatLabel("activity_title7", Title_FontSize, title_color_1,
                                  static_cast<int>(frame.width * 0.5f), 0);
    if (title_) {
        title_->setOutline(outline_color_b1, 2);
        title_->setPosition(engine::Vec2(frame.width * 0.5f, frame.height - 60.0f));
        frame_->addChild(title_);
    }

    closeButton_ = UIResMgr::createButton(
        "UI/prize/guanbi.png",
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
    if (closeButton_) {
        closeButton_->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
        // Order 6 keeps the button above the board, which is added at 5.
        frame_->addChild(closeButton_, 6);
    }

    panel_ = engine::NineSliceSprite::create("UI/statistics/diban.png");
    if (!panel_) {
        return;
    }
    // Hung by its top edge, the board stays 140 below the top of the frame whatever the height of
    // its picture.
    panel_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    panel_->setPosition(engine::Vec2(frame.width * 0.5f, frame.height - 140.0f));
    frame_->addChild(panel_, 5);
    const engine::Size board = panel_->getContentSize();

    // Every score is read before the first row is built.
    std::array<float, kRows.size()> best{};
    // best and kRows share their index, so best[i] belongs to the period of kRows[i].
    for (size_t i = 0; i < kRows.size(); ++i) {
        best[i] = GameDataService::getGameInstance()->getGameBestScoreByType(kRows[i].period);
    }
    for (size_t i = 0; i < kRows.size(); ++i) {
        // The all-time row is known by its period, not by being last, so its index has no effect
        // on its height.
        const bool allTime = kRows[i].period == kBestScoreAllTime;
        const float y =
            allTime ? kAllTimeY : board.height * kFirstRowShare - kRowSpacing * static_cast<float>(i);
        if (allTime) {
            // The strip goes under the all-time labels.
            if (engine::Sprite* strip = engine::Sprite::create("UI/statistics/ditiao.png")) {
                strip->setPosition(engine::Vec2(board.width * 0.5f, kAllTimeY));
                panel_->addChild(strip);
            }
        }
        if (engine::Label* name = UIResMgr::creatLabel(kRows[i].key, kRowFontSize, kRowColour, 0, 0)) {
            name->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
            // Names are anchored at their left edge and scores at their right, so both columns
            // stay aligned at any text length; on a board 600 wide the names start at 60 and the
            // scores end at 528.
            name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            name->setPosition(engine::Vec2(board.width * 0.1f, y));
            panel_->addChild(name);
        }
        if (engine::Label* value = UIResMgr::creatLabel(scoreText(best[i]), kRowFontSize, kRowColour, 0, 0)) {
            value->setAlignment(engine::TextHAlignment::Right, engine::TextVAlignment::Center);
            value->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
            value->setPosition(engine::Vec2(board.width * 0.88f, y));
            panel_->addChild(value);
        }
    }
}

// Only a touch released inside the button closes the dialog; the other control events are ignored.
void UI_StatisticsDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

// The same close without a button: no sender and no sound are passed.
void UI_StatisticsDialog::removeSp(engine::Ref*) {
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}

// Empty because the dialog only displays scores and has no choice to store when it closes.
void UI_StatisticsDialog::ExitFinishCall(int, const std::string&) {}
