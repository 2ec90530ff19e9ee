#pragma once

#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/widgets/ControlButton.h"

namespace engine {
class Label;
class NineSliceSprite;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

// What the challenge calendar and its result layer build alike: a month's grid of day buttons on the
// weekday strip, and the trophy panel with the month's count, progress bar and milestone trophies.
// The day rules (where a day sits, whether it can be chosen, whether it was won) are the
// challenge rules'; this only lays them out.
class ChallengeCalendarGrid {
public:
    static constexpr int kRingTag = 100;
    // The milestone trophies' tags in the result layer: bronze, silver, gold.
    static constexpr int kFirstMilestoneTag = 100;

    struct Day {
        int day = 0;
        bool selectable = false;
        bool won = false;
        engine::ControlButton* button = nullptr;
        engine::Sprite* ring = nullptr;
        engine::Label* number = nullptr;
        engine::Sprite* crown = nullptr;  // null when its picture is missing
    };
    struct GridOptions {
        int year = 0;
        int month = 0;
        // Every day of a month before the current one can be chosen; else those up to today's day.
        bool pastMonth = false;
        int todayDay = 0;
        // The calendar's selected day (its ring shows); 0 for none.
        int selectedDay = 0;
        // The result layer's played day: its number stays until its crown lands; 0 for none.
        int playedDay = 0;
        // Whether a selectable day's button takes taps.
        bool enabled = true;
        engine::ControlHandler onDay;
    };
    // Dresses the calendar's frame as both screens show it: the two rings over its top edge, the
    // hidden year tab and the title. Returns the tab (null when its picture is missing).
    static engine::Sprite* dressFrame(engine::Node* frame);

    // Empties the strip and builds the header of weekday letters and the month's days on it, in day
    // order, each button also appended to `buttons` (emptied first).
    static std::vector<Day> buildGrid(engine::Node* strip, const GridOptions& options,
                                      engine::RefVector<engine::ControlButton>& buttons);

    struct Panel {
        engine::NineSliceSprite* trophyFrame = nullptr;  // the calendar's hidden trophy button's picture
        engine::ControlButton* trophyButton = nullptr;
        engine::Sprite* trophy = nullptr;
        engine::Sprite* redDot = nullptr;
        engine::Sprite* crownIcon = nullptr;
        engine::Label* count = nullptr;
        engine::Sprite* track = nullptr;
        engine::ProgressTimer* progress = nullptr;
        engine::Sprite* milestones[3] = {};
    };
    struct PanelOptions {
        int year = 0;
        int month = 0;
        int shownCount = 0;
        int days = 0;
        // The result layer's panel: a hidden trophy frame in place of the button, a smaller crown
        // icon and tagged milestones.
        bool result = false;
        bool redDot = false;
        engine::ControlHandler onTrophy;
    };
    // Empties the panel and builds the trophy panel for the shown count.
    static Panel buildTrophyPanel(engine::Node* panel, const PanelOptions& options);

    // "%d/%d".
    static std::string countText(int count, int days);
    // "UI/challenge/jiangbei/{month}/djiangbei{image}.png".
    static std::string trophyPicture(int month, int image);
};
