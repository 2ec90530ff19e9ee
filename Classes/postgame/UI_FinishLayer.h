#pragma once

#include <string>

#include "bridge/AdTypes.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "gameflow/ResultSettlement.h"
#include "postgame/UI_FinishLayerDelegate.h"
#include "postgame/UI_StarBoxDelegate.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class NineSliceSprite;
class ProgressTimer;
class Sprite;
}  // namespace engine
class ZTLockCtlButton;

// The result layer of every finished game: the title, the score (or the collected count against the
// target) and the best, a stamp for a new best or a crown for a won challenge, the statistics button,
// the star flying into the star bar (and the star box when the bar is full), the video bonus, the
// end-of-game ad under the panel, the row of other games and the continue button, which closes the
// layer and tells the delegate whether the bonus was offered and whether the interstitial is due. As
// it is built it settles the game end through ResultSettlement (the activity result, the ad-load
// failure counters, the coins earned, the star), once per game end however often it is built.
class UI_FinishLayer : public engine::Layer,
                       private engine::TableViewDataSource,
                       public engine::TableViewDelegate,
                       public UI_StarBoxDelegate {
public:
    UI_FinishLayer() = default;
    ~UI_FinishLayer() override;
    // Null when init fails. The last four are the challenge's date and target.
    static UI_FinishLayer* create(int score, int coins, bool allBest, bool dayBest, float playTime,
                                  double time, bool challenge, bool win, int year, int month, int day,
                                  int goal);
    using Layer::init;
    virtual bool init(int score, int coins, bool allBest, bool dayBest, float playTime, double time,
                      bool challenge, bool win);
    virtual void initParam();
    const char* kindName() const override { return "UI_FinishLayer"; }
    // Stores the challenge's values; create stores them itself.
    bool initChallengeInfo(int year, int month, int day, int goal);

    UI_FinishLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(UI_FinishLayerDelegate* delegate) { delegate_ = delegate; }

    // A new best of a period names it; otherwise one of the end texts for how the game went.
    static std::string getTitleString();
    void OnContinue(engine::Ref* sender, engine::ControlEvent event);
    void PlayNextLevel();
    void ExitFinishCall(int, const std::string&);
    void onBtnStaClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBtnStaClickedNew(engine::Ref* sender);
    void playGaiZhang();
    void flyGems();

    // The continue button's guide; nothing switches it on.
    void showGudieLayer();
    void initGuide();
    void ShowGuideCover(bool show);

    // --- The star progress ------------------------------------------------------------------------
    void createStarProgress();
    void starMove(const engine::Vec2& from, const engine::Vec2& to, const engine::Vec2& end);
    void StartBoxCloseCall() override;
    void showButton();
    void StarProgressMoveEnd();

    // --- The video bonus and the end-of-game ad ---------------------------------------------------
    void OnFreeVideo(engine::Ref* sender, engine::ControlEvent event);
    void OnVideoDidReward(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnVideoDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnInterstitialDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    void ShowAD();
    // The interstitial mode and the video coins by the rules the layer is built with.
    int canPlayInterAD() const;
    int getRewardFactor() const;
    // What the layer decided and showed: 0 not yet, 1 interstitial, 2 big banner, 3 none, 4 native ad.
    int getAdKind() const { return adKind_; }
    bool getBonusOffered() const { return bonusOffered_; }

    // --- The more-games row ----------------------------------------------------------------------
    void createTableView();
    void moveInFinish();
    void ScrollToRow(int row);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

private:
    long numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;

    void decideAds();
    void buildVideoButton();
    void payVideoBonus();
    void hideShownAdThroughBridge();
    int level() const { return gamesPlayed_ + 1; }

    UI_FinishLayerDelegate* delegate_ = nullptr;
    DialogShell shell_;
    bool videoRewarded_ = false;
    bool interAtOpening_ = false;
    bool interAtClosing_ = false;
    bool showBigBanner_ = false;
    int bigBannerType_ = -1;
    engine::Size window_;
    int gamesPlayed_ = 0;
    bool continueEnabled_ = true;
    int adKind_ = 0;
    int videoCoins_ = 1;
    float panelBottom_ = 0.0f;
    float playTime_ = 0.0f;
    int coinsEarned_ = 0;
    int score_ = 0;
    bool allBest_ = false;
    bool dayBest_ = false;
    double time_ = 0.0;
    bool guide_ = false;
    engine::Sprite* stamp_ = nullptr;
    bool videoShown_ = false;
    bool bonusOffered_ = false;
    bool hasMore_ = false;
    int moreCount_ = 0;
    engine::Size cellSize_;
    engine::Size tableSize_;
    bool challenge_ = false;
    bool win_ = false;
    // The game end's grants; none when another layer was built for the same end first.
    ResultSettlement settlement_;
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
    int goal_ = 0;
    int interMode_ = 0;
    bool boxDue_ = false;
    float textRatio_ = 0.0f;

    engine::NineSliceSprite* background_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::NineSliceSprite* panel_ = nullptr;
    engine::Label* scoreLabel_ = nullptr;
    engine::ControlButton* statisticsButton_ = nullptr;
    ZTLockCtlButton* continueButton_ = nullptr;
    ZTLockCtlButton* videoButton_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    engine::Sprite* barBack_ = nullptr;
    engine::ProgressTimer* barFill_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    engine::Sprite* barStar_ = nullptr;
    engine::Sprite* bigStar_ = nullptr;
    engine::NineSliceSprite* morePanel_ = nullptr;
    engine::TableView* table_ = nullptr;
};
