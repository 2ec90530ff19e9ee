/*
 * Turns plain options into engine nodes for the challenge screens and keeps no state between
 * calls. buildGrid and buildTrophyPanel empty their parent first, so either can be run again to
 * refresh it, after which pointers from the earlier run must be dropped. dressFrame empties
 * nothing and would add a second set. Day cells come from challengerules, and the constants below
 * turn a cell's column and row into a position. The returned structs hold raw pointers that can be
 * null, which callers must test.
 */
#include "daily/ChallengeCalendarGrid.h"

#include <algorithm>

#include "app/ChallengeRules.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

namespace {

// Where the grid's columns and rows fall on the strip, and the header above them.
constexpr float kColumnStep = 83.0f;
constexpr float kRowStep = 69.0f;
// Three column steps left of the middle (3 * 83 = 249), so column 3 falls exactly on the centre
// line and column 6 at +249. Change it together with kColumnStep.
constexpr float kFirstColumn = -249.0f;
// Rows are counted downwards from the strip's top edge: row 0 lies 142 below it, row 1 lies 211
// below.
constexpr float kFirstRowBelowTop = 142.0f;
constexpr float kHeaderBelowTop = 80.0f;
// Indexed by column, so the order has to agree with the columns that challengerules gives the
// days.
constexpr const char* kWeekdays[7] = {"Su", "M", "Tu", "W", "Th", "F", "S"};

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// Adds a node that may be missing; the node, or null.
template <typename T>
T* place(engine::Node* parent, T* node, const engine::Vec2& at, int z, int tag = -1) {
    if (!node) {
        return nullptr;
    }
    node->setPosition(at);
    // Any negative tag means untagged; 0 and above are set on the node.
    if (tag >= 0) {
        parent->addChild(node, z, tag);
    } else {
        parent->addChild(node, z);
    }
    return node;
}

const char* crownPicture(bool sameDay) {
    return sameDay ? "UI/challenge/hglogo1.png" : "UI/challenge/hglogo2.png";
}

}  // namespace

std::string ChallengeCalendarGrid::countText(int count, int days) {
    return std::to_string(count) + "/" + std::to_string(days);
}

std::string ChallengeCalendarGrid::trophyPicture(int month, int image) {
    return "UI/challenge/jiangbei/" + std::to_string(month) + "/djiangbei" + std::to_string(image) + ".png";
}

engine::Sprite* ChallengeCalendarGrid::dressFrame(engine::Node* frame) {
    const engine::Size size = frame->getContentSize();
    // The rings mirror each other, 106 in from either side: on a frame 600 wide they hang at 106
    // and 494. Both pairs must have the same type for the braced list to compile, so keep the
    // offsets float.
    for (const auto& ring : {std::make_pair("UI/dailybonus/huan1.png", 106.0f),
                             std::make_pair("UI/dailybonus/huan2.png", size.width - 106.0f)}) {
        if (engine::Sprite* sprite = engine::Sprite::create(ring.first)) {
            sprite->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            sprite->setPosition(ring.second, size.height + 19.0f);
            frame->addChild(sprite, 0);
        }
    }
    engine::Sprite* tab = engine::Sprite::create("UI/challenge/yeqian.png");
    if (tab) {
        tab->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        // Starts fully transparent, so the caller has to raise the opacity of the returned tab to
        // show it.
        tab->setOpacity(0);
        tab->setPosition(4.0f, size.height - 82.0f);
        frame->addChild(tab, 3);
    }
    if (engine::Label* title = UIResMgr::creatLabel("daily_challenge", 50, title_color_1, 350, 60)) {
        title->setOutline(outline_color_b1, 2);
        title->setPosition(size.width / 2.0f, size.height - UI_TITLE_POSY_DIFF + 10.0f);
        frame->addChild(title);
    }
    return tab;
}

std::vector<ChallengeCalendarGrid::Day> ChallengeCalendarGrid::buildGrid(
    engine::Node* strip, const GridOptions& options, engine::RefVector<engine::ControlButton>& buttons) {
    strip->removeAllChildren();
    buttons.clear();
    const engine::Size size = strip->getContentSize();

    // Without the header picture the weekday letters are left out too, as they are its children;
    // the days are still built.
    if (engine::Sprite* header = place(strip, engine::Sprite::create("UI/challenge/heitiao.png"),
                                       engine::Vec2(size.width / 2.0f, size.height - kHeaderBelowTop), 0)) {
        const engine::Size bar = header->getContentSize();
        for (int k = 0; k < 7; ++k) {
            place(header, UIResMgr::creatLanguageLabel(kWeekdays[k], 30, 0, normalFont_color_B1),
                  engine::Vec2(bar.width / 2.0f + kFirstColumn + kColumnStep * static_cast<float>(k),
                               bar.height / 2.0f),
                  2);
        }
    }

    std::vector<Day> days;
    for (const challengerules::DayCell& cell :
         challengerules::monthCells(options.year, options.month, options.pastMonth, options.todayDay)) {
        Day day;
        day.day = cell.day;
        day.selectable = cell.selectable;
        day.won = cell.won;
        const bool played = cell.day == options.playedDay;
        // For a strip of 600 by 500, column 4 and row 2 give x = 300 + 332 - 249 = 383 and y = 500
        // - 142 - 138 = 220.
        const engine::Vec2 at(
            size.width / 2.0f + kColumnStep * static_cast<float>(cell.column) + kFirstColumn,
            size.height - kFirstRowBelowTop - kRowStep * static_cast<float>(cell.row));
        day.button = UIResMgr::createButton(
            cell.selectable ? "UI/challenge/rilik1.png" : "UI/challenge/rilik.png", options.onDay);
        // A day without a button is still returned, with null nodes, so the result keeps one entry
        // per cell. `buttons` gets no entry for it, so an index into one list need not fit the
        // other.
        if (!day.button) {
            days.push_back(day);
            continue;
        }
        // The day number is the button's tag, which lets a handler tell the days apart.
        place(strip, day.button, at, 2, cell.day);
        day.button->setEnabled(options.enabled && cell.selectable);
        buttons.pushBack(day.button);

        const engine::Vec2 middle = centreOf(day.button);
        // Built for each button and merely hidden when not selected, so the selection can move by
        // switching visibility.
        day.ring = place(day.button, engine::Sprite::create("UI/challenge/rilik2.png"), middle, 3, kRingTag);
        if (day.ring) {
            day.ring->setVisible(cell.day == options.selectedDay);
        }

        const std::string number = std::to_string(cell.day);
        // A selectable day's number is a child of its button, so it is placed at the button's
        // middle and follows it. Otherwise the number sits on the strip itself, at the cell's
        // position and above the button (3 over 2).
        if (cell.selectable) {
            day.number = place(day.button, UIResMgr::creatLabel(number, 28, white_color, 0, 0), middle, 2);
            if (day.number) {
                day.number->setOutline(outline_color, 2);
            }
        } else {
            day.number = place(strip, UIResMgr::creatLabel(number, 28, normalFont_color_B1, 0, 0), at, 3);
        }
        // The result layer keeps the played day's number until the flying crown lands on it.
        const bool crowned = cell.won && cell.selectable && !played;
        // Number and crown swap places: a won, selectable day 12 shows its crown and hides its
        // number, but with playedDay 12 the number shows and the crown is built hidden.
        if (day.number) {
            day.number->setVisible(!crowned);
        }
        day.crown = place(day.button, engine::Sprite::create(crownPicture(cell.wonSameDay)), middle, 3);
        if (day.crown) {
            day.crown->setScale(0.3f);
            day.crown->setVisible(crowned);
        }
        days.push_back(day);
    }
    return days;
}

ChallengeCalendarGrid::Panel ChallengeCalendarGrid::buildTrophyPanel(engine::Node* panel,
                                                                     const PanelOptions& options) {
    panel->removeAllChildren();
    Panel built;
    const engine::Size size = panel->getContentSize();
    // Raised to at least 1 only as the divisor of the progress bar; the texts and the trophy
    // choice use options.days as given.
    const int days = std::max(options.days, 1);
    const int shown = std::max(options.shownCount, 0);
    const engine::Vec2 trophyAt(77.0f, size.height / 2.0f);
    const std::string picture =
        trophyPicture(options.month, challengerules::trophyImageNumber(shown, options.days));

    // The two modes fill different fields: the result layer gets trophyFrame and leaves
    // trophyButton and redDot null, the calendar the reverse. The trophy is a child of the hidden
    // frame or button, so it appears only once that parent is shown.
    if (options.result) {
        built.trophyFrame =
            place(panel, engine::NineSliceSprite::create("UI/challenge/jiangbeik.png"), trophyAt, 0);
        if (built.trophyFrame) {
            built.trophyFrame->setVisible(false);
            built.trophy =
                place(built.trophyFrame, engine::Sprite::create(picture), centreOf(built.trophyFrame), 3);
        }
    } else {
        built.trophyButton = UIResMgr::createButton("UI/challenge/jiangbeik.png", options.onTrophy);
        if (place(panel, built.trophyButton, trophyAt, 2)) {
            built.trophyButton->setPreferredSize(engine::Size(109.0f, 166.0f));
            built.trophyButton->setZoomOnPress(1.0f);
            // Nothing shows it: no touch reaches the trophy list.
            built.trophyButton->setVisible(false);
            // Read after the preferred size is set, because the red dot is placed as a share of
            // the button's size.
            const engine::Size button = built.trophyButton->getContentSize();
            built.trophy =
                place(built.trophyButton, engine::Sprite::create(picture), centreOf(built.trophyButton), 3);
            built.redDot = place(built.trophyButton, engine::Sprite::create("UI/common/yuandian.png"),
                                 engine::Vec2(button.width * 0.9f, button.height * 0.95f), 4);
            if (built.redDot) {
                built.redDot->setVisible(options.redDot);
            }
        }
    }

    built.crownIcon = place(panel, engine::Sprite::create("UI/challenge/hglogo2.png"),
                            engine::Vec2(74.0f, size.height * 0.55f), 3);
    if (built.crownIcon) {
        built.crownIcon->setScale(options.result ? 0.3f : 0.35f);
    }
    built.count =
        place(panel, UIResMgr::creatLabel(countText(shown, options.days), 26, normalFont_color_B1, 0, 0),
              engine::Vec2(74.0f, size.height * 0.25f), 4);

    const engine::Vec2 trackAt(size.width * 0.3f, size.height * 0.3f);
    built.track = engine::Sprite::create("UI/challenge/jindutiao.png");
    if (built.track) {
        // Anchored at its left end, so trackAt.x is where the bar begins and the milestones below
        // can be measured from it.
        built.track->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        place(panel, built.track, trackAt, 0);
        if (engine::Sprite* fill = engine::Sprite::create("UI/challenge/jindutiao1.png")) {
            built.progress = engine::ProgressTimer::create(fill);
            built.progress->setType(engine::ProgressTimer::Type::Bar);
            // Only the width changes, and the midpoint's x of 0 keeps the left edge fixed, so the
            // bar fills from left to right.
            built.progress->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
            built.progress->setMidpoint(engine::Vec2(0.0f, 1.0f));
            // Converted to float before dividing, so fractions survive: 15 of 30 days gives 50, 10
            // of 31 about 32.26.
            built.progress->setPercentage(static_cast<float>(shown) * 100.0f / static_cast<float>(days));
            place(built.track, built.progress, centreOf(built.track), 2);
        }
    }

    // Runs parallel to numbers: image 3 marks 10 days, image 2 marks 20, and image 1 the full
    // month.
    const int images[3] = {3, 2, 1};
    const std::string numbers[3] = {"10", "20", std::to_string(options.days)};
    for (int i = 0; i < 3; ++i) {
        // On a panel 600 wide the track starts at 180, so the milestones stand at 284, 388 and
        // 492.
        const float x = trackAt.x + 104.0f * static_cast<float>(i + 1);
        built.milestones[i] =
            place(panel, engine::Sprite::create(trophyPicture(options.month, images[i])),
                  engine::Vec2(x, size.height * 0.68f), 0, options.result ? kFirstMilestoneTag + i : -1);
        if (built.milestones[i]) {
            built.milestones[i]->setScale(0.44f);
        }
        // The last name follows the month's length, so a 30-day month asks for 30.png; a missing
        // picture just leaves the mark out.
        if (engine::Sprite* mark = engine::Sprite::create("UI/challenge/" + numbers[i] + ".png")) {
            mark->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            place(panel, mark, engine::Vec2(x, size.height * 0.35f), 2);
            mark->setVisible(false);
        }
        place(panel, UIResMgr::creatLabel(numbers[i], 28, normalFont_color_B1, 0, 0),
              engine::Vec2(x, size.height * 0.14f), 2);
    }
    return built;
}
