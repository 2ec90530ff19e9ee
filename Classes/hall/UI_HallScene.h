#pragma once

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/TabViewDataSource.h"
#include "toolkit/TabViewDelegate.h"

class OVImageLabelSpriteFormated;
class TabView;
class ZTBgLayer;

namespace engine {
class ColorLayer;
class NineSliceSprite;
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace engine

// The hall, between games: a top bar (level badge and experience, coins with a plus button, settings)
// over a tab view of three pages (0 daily goals, 1 start, 2 collection) switched by its tab bar, the
// bottom banner, the hall interstitial the pages ask for, and the timed-activity tips on entering.
// `instance` is the live hall layer (set by the constructor, cleared by the destructor).
class UI_HallScene : public engine::Layer, private TabViewDataSource, private TabViewDelegate {
public:
    // The tip steps of entering the hall, each run once per hall.
    enum EActivityEndTask { kEndTipNext = 0, kEndDialogShown = 1, kStartTipDone = 2, kNothingLeft = 3 };

    static UI_HallScene* instance;

    UI_HallScene();
    ~UI_HallScene() override;

    // A new scene holding the hall opened on that page at z 2 over the hall background at -1.
    static engine::Scene* scene(int tab);
    // Null when init fails.
    static UI_HallScene* create(int tab);
    using Layer::init;
    virtual bool init(int tab);
    virtual void CreatTopUI();
    virtual void CreateTabView();
    const char* kindName() const override { return "UI_HallScene"; }
    void onEnter() override;

    // The tab geometry, as the tab view is built with it.
    void initData();
    // Slides the pages to that tab in 0.25 s; the tab bar calls it.
    void chooseTab(int tab);
    // The hall interstitial, when the ad rules allow one.
    void playInterAd();
    // A transparent layer that swallows every touch, at most one; and its removal.
    void showColorLayer();
    void hideColorLayer();
    // The activity tips: a step runs only when it is the one due.
    void checkTask(int step);
    void checkTaskFinish();

    // Handlers.
    void RefreshBg();
    void RefreshTopGem();
    void RefreshTopGemWithDelay(float);
    void RefreshLanguageEventCall();
    void activityDialogTipClose();
    void activityEndTip();
    void activityStartTip();
    void onLevelTaskEvent();
    void activityDialogTipFinish();
    void toSetBagSp(engine::Sprite* sprite) { bagSprite_ = sprite; }
    void toStageMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toAddGemsMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toSettingMenuItem(engine::Ref* sender, engine::ControlEvent event);

    int getCurrentTab() const { return currentTab_; }
    int getTipStep() const { return tipStep_; }
    float getPageHeight() const { return pageHeight_; }
    TabView* getTabView() const { return tabView_; }
    engine::ColorLayer* getColorLayer() const { return colorLayer_; }
    OVImageLabelSpriteFormated* getCoinCounter() const { return coinCounter_; }
    // The coin icon of the top bar; null when its picture could not be loaded.
    engine::Sprite* getTopCoinIcon() const { return coinIcon_; }

private:
    // The tab view's source.
    long numberOfPageInTabView(TabView* view) override;
    TabNode* createTabNode(TabView* view) override;
    PageNode* createPageNode(TabView* view, long index, const engine::Size& size) override;
    engine::Size pageSizeForTab(TabView* view) override;

    void showEndDialog();
    void observe(const char* name, void (UI_HallScene::*handler)());

    int currentTab_ = 1;
    int tipStep_ = kEndTipNext;
    ZTBgLayer* background_ = nullptr;  // the scene's, beside this layer
    engine::Size design_;
    engine::NineSliceSprite* topBar_ = nullptr;
    engine::ProgressTimer* experienceFill_ = nullptr;
    engine::Sprite* coinIcon_ = nullptr;  // in the coin bar of the top bar
    OVImageLabelSpriteFormated* coinCounter_ = nullptr;
    engine::Sprite* bagSprite_ = nullptr;  // not used by the hall itself
    float topInset_ = 0.0f;
    float bottomHeight_ = 0.0f;
    int pageCount_ = 3;
    float pageWidth_ = 0.0f;
    float tabHeight_ = 155.0f;
    float pageHeight_ = 0.0f;
    TabView* tabView_ = nullptr;
    engine::ColorLayer* colorLayer_ = nullptr;
};
