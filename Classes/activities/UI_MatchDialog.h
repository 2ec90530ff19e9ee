#pragma once

#include <string>
#include <vector>

#include "activity/MatchPlayerData.h"
#include "app/MatchScreenRules.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "toolkit/DialogShell.h"

class UI_MatchTableViewCell;

namespace engine {
class ImageMenuItem;
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The running ranking match: the table of the player and the simulated players on two tabs, by total
// and by best score, the player's row highlighted. When the player's place on the shown tab differs
// from the one stored the last time, a copy of the own row slides from the old place to the new one
// while the table follows, and the new place is stored. It shows the time left, opens the match's
// guide, and its OK button starts a game.
class UI_MatchDialog : public engine::Layer,
                       private engine::TableViewDataSource,
                       public engine::TableViewDelegate {
public:
    static constexpr int kTotalTab = 1;
    static constexpr int kBestTab = 2;

    // The last dialog made; the dialog never clears it.
    static UI_MatchDialog* instance;

    UI_MatchDialog();
    // Null when init fails.
    static UI_MatchDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_MatchDialog"; }
    void update(float dt) override;

    // The interstitial offered after a game is started from the dialog.
    static void playInterAd();

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}

    void toTotalMenuItem(engine::Ref* sender);
    void toBestMenuItem(engine::Ref* sender);
    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toGuideMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // The end of the close animation; the arguments have no effect.
    void exitFinishCall(int, const std::string&) {}

    // No flow calls these: the rest slot of a place, a move of the table to a row's middle offset and
    // that offset.
    engine::Vec2 getMoveCellPos(int place) const;
    void scrollToRow(int row, bool animated);
    float getCellPos(int row) const;

    int getTab() const { return tab_; }
    bool isMoving() const { return moving_; }
    // The places of the tab (1 total, 2 best): the current one (0 while not found) and the previous.
    int getPlace(int tab) const;
    int getPreviousPlace(int tab) const;
    int getTimeLeft() const { return timeLeft_; }

private:
    long numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;

    void intData();
    void loadScrollView();
    void createTableView();
    void refreshUI();
    void showTab(int tab);
    void createActionCell(int from, int to);
    engine::Sprite* createMoveCell(int place, const engine::Vec2& start);
    void finishMove(int to);
    void setControlsEnabled(bool enabled);
    void openGuide();
    int rows() const { return static_cast<int>(shown_.size()); }

    int activityId_ = 0;
    std::string activityName_;
    int resId_ = 0;
    int tab_ = kTotalTab;
    int timeLeft_ = 0;
    float secondAccumulator_ = 0.0f;
    std::vector<MatchPlayerData> byTotal_;
    std::vector<MatchPlayerData> byBest_;
    std::vector<MatchPlayerData> shown_;
    // Index 0 by best score, 1 by total (the sort types).
    matchscreen::Places places_[2];
    int moveFromRow_ = 0;
    bool moving_ = false;
    engine::Vec2 target_;
    bool redDot_ = false;

    engine::Size visibleSize_;
    DialogShell shell_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::ImageMenuItem* totalItem_ = nullptr;
    engine::ImageMenuItem* bestItem_ = nullptr;
    engine::Sprite* totalHighlight_ = nullptr;
    engine::Sprite* bestHighlight_ = nullptr;
    engine::Label* totalLabel_ = nullptr;
    engine::Label* bestLabel_ = nullptr;
    engine::Sprite* redDotSprite_ = nullptr;
    engine::NineSliceSprite* listPanel_ = nullptr;
    engine::TableView* table_ = nullptr;
};
