#pragma once

#include "daily/UI_DailyBonusDelegate.h"
#include "daily/UI_DailyBonusRewardDelegate.h"
#include "daily/UI_DailyGoalsRewardDelegate.h"
#include "daily/UI_FinishChallengeDelegate.h"
#include "dialogs/UI_CommonTipDelegate.h"
#include "engine/widgets/ControlButton.h"
#include "hall/UI_RateDelegate.h"
#include "hall/UI_SettingLanguageDelegate.h"
#include "ingame/UI_LevelUpDelegate.h"
#include "ingame/UI_PrizeDrawLayerDelegate.h"
#include "ingame/UI_PrizeRewardDelegate.h"
#include "postgame/UI_BestLayerDelegate.h"
#include "postgame/UI_EndShowRewardDelegate.h"
#include "postgame/UI_FinishGetStarDelegate.h"
#include "postgame/UI_FinishLayerDelegate.h"
#include "postgame/UI_ShareSuccessDelegate.h"
#include "postgame/UI_StarBoxDelegate.h"
#include "postgame/UI_UpdateRewardDelegate.h"
#include "postgame/UI_UpdateTipDelegate.h"
#include "postgame/UI_VideoRewardDelegate.h"

class PageNode;
class TabNode;
class UI_CommonSpineIcon;

namespace engine {
struct Size;
class Node;
class Scene;
class SkeletonNode;
struct Vec2;
}  // namespace engine

// The factory through which code outside a screen builds that screen, so that it depends on this
// class (and the screens' delegate interfaces) instead of the screen's. It keeps no state: each
// dialog operation calls the screen's own create with the same arguments and hands back the node
// (nothing when create fails); the caller adds it to the scene graph (dialogs: the running scene at
// z-order 198). A caller on the screens' own floor that needs a screen's own members includes that
// screen's header and casts the node. Delegates may be null.
class UI_Creator {
public:
    // --- Scenes and scene layers --------------------------------------------------------------------
    // Replaces the running scene by the hall opened on that page, in a 0.3 s cross-fade.
    static void createHallScene(int tab);
    // The hall's tab bar and its pages (0 daily goals, 1 start, 2 collection; nothing for another
    // index), which the hall builds through here since they reach back to the live hall.
    static TabNode* createHallTabNode(int count, int chosen);
    static PageNode* createHallPage(long index, const engine::Size& size);
    // A new game scene, which its caller runs.
    static engine::Scene* createGameScene();
    static engine::Node* createDailyChallenge();
    static engine::Node* createChallengeTableViewLayer();
    static engine::Node* createBadgeTableViewScene();
    static engine::Node* createExitLayer();
    static engine::Node* createGameCenterScene(bool fromCoinBubble);

    // --- Dialogs ------------------------------------------------------------------------------------
    static engine::Node* createLevelUpDialog(UI_LevelUpDelegate* delegate);
    static engine::Node* createRateDialog(UI_RateDelegate* delegate);
    static engine::Node* createFreeCoinsDialog(int source, int level, const engine::Vec2& flyTarget);
    static engine::Node* createFinishLayer(int score, int target, bool allBest, bool dayBest, float playTime,
                                           double time, bool challenge, bool win, int year, int month,
                                           int day, int goal);
    static engine::Node* createFinishGetStarDialog(UI_FinishGetStarDelegate* delegate);
    static engine::Node* createPrizeDrawLayer(int source, int level, UI_PrizeDrawLayerDelegate* delegate,
                                              const engine::Vec2& coinIcon, const engine::Vec2& launch,
                                              bool guide);
    static engine::Node* createPrizeRewardLayer(int type, int value, const engine::Vec2& target,
                                                UI_PrizeRewardDelegate* delegate);
    static engine::Node* createBuyChangeDialog(int purchases);
    static engine::Node* createFinishChallengeLayer(int year, int month, int day,
                                                    UI_FinishChallengeDelegate* delegate, int mode,
                                                    bool newCrown, int trophyTier);
    static engine::Node* createDailyBonusDialog(UI_DailyBonusDelegate* delegate,
                                                const engine::Vec2& flyTarget);
    static engine::Node* createDailyBonusReward(int kind, int amount, int day, const engine::Vec2& startPoint,
                                                const engine::Vec2& secondPoint,
                                                const engine::Vec2& flyTarget);
    static engine::Node* createSettingDialog(bool inGame, float playTime);
    static engine::Node* createStarBoxDialog(UI_StarBoxDelegate* delegate, bool rewardView);
    static engine::Node* createStatisticsDialog();
    static engine::Node* createLanguageDialog();
    static engine::Node* createShareDialog(const engine::Vec2& target, UI_ShareSuccessDelegate* delegate);
    static engine::Node* createVideoReward(int kind, int amount, const engine::Vec2& target,
                                           UI_VideoRewardDelegate* delegate);
    static engine::Node* createEndShowReward();
    // The common tip dialog: 1 how to play, 0 no rewarded video.
    static engine::Node* createCommonTipDialog(int type);
    static engine::Node* createResueLayerLayer();
    static engine::Node* createPauseLayer(bool withInterstitial);
    static engine::Node* createUpdateTipDialog(bool forced, const engine::Vec2& position,
                                               UI_UpdateTipDelegate* delegate);
    static engine::Node* createUpdateReward(const engine::Vec2& target, UI_UpdateRewardDelegate* delegate);
    // Side buttons that call the handler for the event.
    static engine::Node* createCountDownFreeVideo(engine::Ref* target, const engine::ControlHandler& handler,
                                                  engine::ControlEvent event, bool inPropBar);
    // Always from the left edge.
    static engine::Node* createZTCountDownFlip(engine::Ref* target, const engine::ControlHandler& handler,
                                               engine::ControlEvent event, bool sideBar);

    // --- Skeletal animations ------------------------------------------------------------------------
    // Skeletons of "spines/" at a scale; an animation named here plays on track 0, and one that follows
    // another is queued after it, looping. Arguments the Parts keep but do not use have no name.
    // The coin, glinting or idling forever, in its first pose before any frame.
    static engine::SkeletonNode* createCoinSpine(float scale, bool flash, float);
    // The count-down gift box at rest, and its shake and opening.
    static engine::SkeletonNode* createCountBoxSpine();
    static void shakeCountBoxSpine(engine::SkeletonNode* skeleton);
    static void openCountBoxSpine(engine::SkeletonNode* skeleton);
    // The prize wheel, and its turn "zhuanpan<n>".
    static engine::SkeletonNode* createDialSpine(float scale, float);
    static void dialSpineDoAnim(engine::SkeletonNode* skeleton, int n, bool loop);
    // Icons that replay their action every 4 to 5 s: the rewarded video and the star box.
    static UI_CommonSpineIcon* createVideoSpine(float scale, float);
    static UI_CommonSpineIcon* createStarBoxSpine(float scale, float);
    // The star box, and its opening followed by its glow.
    static engine::SkeletonNode* createStarBoxAnimation(float scale, float);
    static void setStarBoxAnimation(engine::SkeletonNode* skeleton);
    static engine::SkeletonNode* createDailyBoxAnimation(float scale, float);
    // The end-of-game bonus chest (its scale is the second argument), and its arrival followed by its
    // idling.
    static engine::SkeletonNode* createEndRewardBoxAnimation(float, float scale);
    static void setEndRewardBoxAnimation(engine::SkeletonNode* skeleton);
    // The dog: walking in the garden, or still and shown.
    static engine::SkeletonNode* createGardenDogSpine(float scale);
    static engine::SkeletonNode* createDogAnimation(float scale, float);
};
