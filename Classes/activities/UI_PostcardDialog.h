#pragma once

#include <array>
#include <string>

#include "activities/PostcardPieceChooser.h"
#include "app/PostcardData.h"
#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "toolkit/DialogShell.h"
#include "toolkit/PageSnapTableView.h"

class PostcardTableView;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The screen of a running postcard collection: three postcards of pieces, one per level, which the
// player swipes between; the postcard in progress starts its chosen level as an activity game, a
// locked one jumps back to it, a completed one moves on. It shows the activity's time left, opens the
// activity guide (by itself once) and, after the game that completed a postcard, its reward. Opened
// from the hall, it only closes; opened from a game, closing returns to the hall.
class UI_PostcardDialog : public engine::Layer,
                          private engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public PostcardPieceChooser,
                          private PageSnapper {
public:
    static constexpr int kPostcards = 3;
    static constexpr float kPageWidth = 596.0f;
    static constexpr float kPageHeight = 597.0f;
    static constexpr int kRewardZ = 594;
    static constexpr const char* kRewardKey = "postcardReward";
    static constexpr const char* kGuideKey = "postcardGuide";

    UI_PostcardDialog();
    // Null when init fails.
    static UI_PostcardDialog* create(bool showReward, bool returnToHall);
    using engine::Layer::init;
    virtual bool init(bool showReward, bool returnToHall);
    const char* kindName() const override { return "UI_PostcardDialog"; }
    void update(float dt) override;

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableCell*) override {}

    // A piece was chosen: that level is the one the start button plays.
    void refreshSelectedState(int levelIndex) override;
    // Snaps the pages to a postcard after a drag.
    void checkTableViewPos() override;
    // The interstitial offered once a level is started.
    static void playInterAd();
    // No flow calls it: moves to a postcard 0 to 2, in 0.2 s when animated.
    void scrollToRow(int page, bool animated);

    void toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toGuideMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toTestMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void exitFinishCall(int, const std::string&);

    int getPageIndex() const { return pageIndex_; }
    int getNextLevel() const { return nextLevel_; }

private:
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;
    long numberOfCellsInTableView(engine::TableView* table) override;

    void buildFrame();
    void createTableView();
    void refreshUI();
    void moveToPage(int page);

    bool showReward_ = false;
    bool returnToHall_ = false;
    int activityId_ = -1;
    int timeLeft_ = 0;
    float elapsed_ = 0.0f;
    int pageIndex_ = 3;
    float pageOffset_ = 0.0f;
    int currentIndex_ = 0;
    int nextLevel_ = -1;
    std::array<PostcardData, kPostcards> records_{};
    engine::Size visibleSize_;
    DialogShell shell_;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::Label* progressLabel_ = nullptr;
    engine::Sprite* holder_ = nullptr;
    std::array<engine::Sprite*, kPostcards> markers_{};
    engine::Label* actionLabel_ = nullptr;
    PostcardTableView* pages_ = nullptr;
};
