/*
 * Gives the game one place to obtain its scenes, dialogs and skeletal animations, so callers need
 * not include each concrete class. The scene and dialog functions hand their arguments on
 * unchanged and mostly return the result as a plain node, which the caller has to put on screen;
 * the hall scene is the exception, as it is shown directly through the director. The skeleton
 * functions work in pairs in several cases: one builds the node from its files, and another later
 * starts an animation on it. Those animations share a single track, so starting one takes the
 * place of the one that was running.
 */
#include "toolkit/UI_Creator.h"

#include <string>

#include "daily/UI_ChallengeTableViewLayer.h"
#include "daily/UI_DailyBonusDialog.h"
#include "daily/UI_DailyBonusReward.h"
#include "daily/UI_DailyChallengeScene.h"
#include "daily/UI_FinishChallengeLayer.h"
#include "daily/UI_badgeTableViewScene.h"
#include "dialogs/UI_CommonTipDialog.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/widgets/SkeletonNode.h"
#include "gamescene/GameScene.h"
#include "hall/UI_ExitLayer.h"
#include "hall/UI_HallPageCollection.h"
#include "hall/UI_HallPageDaily.h"
#include "hall/UI_HallPageStart.h"
#include "hall/UI_HallScene.h"
#include "hall/UI_HallTabNode.h"
#include "hall/UI_RateDialog.h"
#include "hall/UI_SettingDialog.h"
#include "hall/UI_SettingLanguageDialog.h"
#include "hall/UI_StatisticsDialog.h"
#include "ingame/BuyChangeCntDialog.h"
#include "ingame/UI_LevelUpDialog.h"
#include "ingame/UI_PauseLayer.h"
#include "ingame/UI_PrizeDrawLayer.h"
#include "ingame/UI_PrizeReward.h"
#include "ingame/UI_ResueLayer.h"
#include "postgame/UI_EndShowReward.h"
#include "postgame/UI_FinishGetStarDialog.h"
#include "postgame/UI_FinishLayer.h"
#include "postgame/UI_ShareDialog.h"
#include "postgame/UI_StarBoxDialog.h"
#include "postgame/UI_UpdateReward.h"
#include "postgame/UI_UpdateTipDialog.h"
#include "postgame/UI_VideoReward.h"
#include "sdk/core/StringUtil.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "shopui/UI_GameCenterScene.h"
#include "shopui/ZTCountDownFlip.h"
#include "shopui/ZTCountDownFreeVideo.h"
#include "toolkit/UI_CommonSpineIcon.h"

namespace {

constexpr float kSceneFadeSeconds = 0.3f;
constexpr int kTrack = 0;

// The skeleton "spines/<name>" (its JSON and its atlas) at the scale.
engine::SkeletonNode* skeleton(const std::string& name, float scale) {
    return engine::SkeletonNode::create("spines/" + name + ".json", "spines/" + name + ".atlas", scale);
}

// With both flags false the icon neither starts stopped nor loops an idle animation: the action
// plays on creation and again after each interval the icon counts.
UI_CommonSpineIcon* spineIcon(const std::string& name, float scale, const std::string& action) {
    return UI_CommonSpineIcon::create("spines/" + name + ".json", "spines/" + name + ".atlas", scale, action,
                                      "", false, false);
}

// Returns the node it was given, so a creator can build, start and return a skeleton in one
// expression.
engine::SkeletonNode* looping(engine::SkeletonNode* skeleton, const std::string& animation) {
    skeleton->playAnimation(kTrack, animation, true);
    return skeleton;
}

// A null skeleton is ignored, so callers can ask for the animation without checking that the node
// was made.
void playOnce(engine::SkeletonNode* skeleton, const std::string& animation) {
    if (skeleton) {
        skeleton->playAnimation(kTrack, animation, false);
    }
}

// One animation, then the next looping with no delay.
void playThenLoop(engine::SkeletonNode* skeleton, const std::string& first, const std::string& then) {
    // The order matters: the play call takes over the track, and the queued animation then waits
    // behind it. Queued first, the loop would be waiting behind the old animation instead.
    if (skeleton) {
        skeleton->playAnimation(kTrack, first, false);
        skeleton->queueAnimation(kTrack, then, true, 0.0f);
    }
}

}  // namespace

// --- scenes and scene layers
// --------------------------------------------------------------------------------

void UI_Creator::createHallScene(int tab) {
    // Switches the running scene itself and returns nothing, so there is no node for the caller to
    // add. The old scene gives way over a fade of 0.3 seconds.
    engine::Director::getInstance()->replaceSceneWithFade(UI_HallScene::scene(tab), kSceneFadeSeconds);
}

TabNode* UI_Creator::createHallTabNode(int count, int chosen) {
    return UI_HallTabNode::create(count, chosen);
}

// Indices 0, 1 and 2 select the daily, start and collection pages. Any other index, such as -1 or
// 3, gives null, so a caller that computes the index has to be ready for that. A new page needs
// its own case here.
PageNode* UI_Creator::createHallPage(long index, const engine::Size& size) {
    switch (index) {
        case 0:
            return UI_HallPageDaily::create(size);
        case 1:
            return UI_HallPageStart::create(size);
        case 2:
            return UI_HallPageCollection::create(size);
        default:
            return nullptr;
    }
}

engine::Scene* UI_Creator::createGameScene() {
    return engine::createObject<GameScene>();
}

// Returned as a plain Node, unlike createGameScene, so a caller that needs a Scene has to convert
// the pointer.
engine::Node* UI_Creator::createDailyChallenge() {
    return UI_DailyChallengeScene::create();
}

engine::Node* UI_Creator::createChallengeTableViewLayer() {
    return UI_ChallengeTableViewLayer::create();
}

engine::Node* UI_Creator::createBadgeTableViewScene() {
    return UI_badgeTableViewScene::create();
}

engine::Node* UI_Creator::createExitLayer() {
    return engine::createObject<UI_ExitLayer>();
}

engine::Node* UI_Creator::createGameCenterScene(bool fromCoinBubble) {
    return UI_GameCenterScene::create(fromCoinBubble);
}

// --- dialogs
// ------------------------------------------------------------------------------------------------

engine::Node* UI_Creator::createLevelUpDialog(UI_LevelUpDelegate* delegate) {
    // The delegate is passed on as a raw pointer and no ownership is taken here; the same holds
    // for the other creators that accept one.
    return UI_LevelUpDialog::create(delegate);
}

engine::Node* UI_Creator::createRateDialog(UI_RateDelegate* delegate) {
    return UI_RateDialog::create(delegate);
}

engine::Node* UI_Creator::createFreeCoinsDialog(int source, int level, const engine::Vec2& flyTarget) {
    return UI_FreeCoinsDialog::create(source, level, flyTarget);
}

// Twelve positional arguments, many of the same type side by side. Swapping score with target,
// allBest with dayBest, or month with day still compiles, so check the order at each call. The two
// times differ in type as well: playTime is a float, time a double.
engine::Node* UI_Creator::createFinishLayer(int score, int target, bool allBest, bool dayBest, float playTime,
                                            double time, bool challenge, bool win, int year, int month,
                                            int day, int goal) {
    return UI_FinishLayer::create(score, target, allBest, dayBest, playTime, time, challenge, win, year,
                                  month, day, goal);
}

engine::Node* UI_Creator::createFinishGetStarDialog(UI_FinishGetStarDelegate* delegate) {
    return UI_FinishGetStarDialog::create(delegate);
}

// The coin icon's point comes before the launch point. Both are Vec2, so the compiler does not
// notice when they are exchanged.
engine::Node* UI_Creator::createPrizeDrawLayer(int source, int level, UI_PrizeDrawLayerDelegate* delegate,
                                               const engine::Vec2& coinIcon, const engine::Vec2& launch,
                                               bool guide) {
    return UI_PrizeDrawLayer::create(source, level, delegate, coinIcon, launch, guide);
}

engine::Node* UI_Creator::createPrizeRewardLayer(int type, int value, const engine::Vec2& target,
                                                 UI_PrizeRewardDelegate* delegate) {
    return UI_PrizeReward::create(type, value, target, delegate);
}

engine::Node* UI_Creator::createBuyChangeDialog(int purchases) {
    return BuyChangeCntDialog::create(purchases);
}

// The delegate sits in the middle here, between the date and the mode, while most dialogs with
// several arguments take it first or last.
engine::Node* UI_Creator::createFinishChallengeLayer(int year, int month, int day,
                                                     UI_FinishChallengeDelegate* delegate, int mode,
                                                     bool newCrown, int trophyTier) {
    return UI_FinishChallengeLayer::create(year, month, day, delegate, mode, newCrown, trophyTier);
}

engine::Node* UI_Creator::createDailyBonusDialog(UI_DailyBonusDelegate* delegate,
                                                 const engine::Vec2& flyTarget) {
    return UI_DailyBonusDialog::create(delegate, flyTarget);
}

// The three points are told apart by position alone: start, second, then the fly target.
engine::Node* UI_Creator::createDailyBonusReward(int kind, int amount, int day,
                                                 const engine::Vec2& startPoint,
                                                 const engine::Vec2& secondPoint,
                                                 const engine::Vec2& flyTarget) {
    return UI_DailyBonusReward::create(kind, amount, day, startPoint, secondPoint, flyTarget);
}

engine::Node* UI_Creator::createSettingDialog(bool inGame, float playTime) {
    return UI_SettingDialog::create(inGame, playTime);
}

engine::Node* UI_Creator::createStarBoxDialog(UI_StarBoxDelegate* delegate, bool rewardView) {
    return UI_StarBoxDialog::create(delegate, rewardView);
}

engine::Node* UI_Creator::createStatisticsDialog() {
    return UI_StatisticsDialog::create();
}

engine::Node* UI_Creator::createLanguageDialog() {
    return UI_SettingLanguageDialog::create();
}

engine::Node* UI_Creator::createShareDialog(const engine::Vec2& target, UI_ShareSuccessDelegate* delegate) {
    return UI_ShareDialog::create(target, delegate);
}

engine::Node* UI_Creator::createVideoReward(int kind, int amount, const engine::Vec2& target,
                                            UI_VideoRewardDelegate* delegate) {
    return UI_VideoReward::create(kind, amount, target, delegate);
}

engine::Node* UI_Creator::createEndShowReward() {
    return UI_EndShowReward::create();
}

engine::Node* UI_Creator::createCommonTipDialog(int type) {
    return UI_CommonTipDialog::create(type);
}

engine::Node* UI_Creator::createResueLayerLayer() {
    return UI_ResueLayer::create();
}

engine::Node* UI_Creator::createPauseLayer(bool withInterstitial) {
    return UI_PauseLayer::create(withInterstitial);
}

engine::Node* UI_Creator::createUpdateTipDialog(bool forced, const engine::Vec2& position,
                                                UI_UpdateTipDelegate* delegate) {
    return UI_UpdateTipDialog::create(forced, position, delegate);
}

engine::Node* UI_Creator::createUpdateReward(const engine::Vec2& target, UI_UpdateRewardDelegate* delegate) {
    return UI_UpdateReward::create(target, delegate);
}

// The handler, its target and the control event go on together; they describe one callback, so
// change them as a set.
engine::Node* UI_Creator::createCountDownFreeVideo(engine::Ref* target, const engine::ControlHandler& handler,
                                                   engine::ControlEvent event, bool inPropBar) {
    return ZTCountDownFreeVideo::create(target, handler, event, inPropBar);
}

engine::Node* UI_Creator::createZTCountDownFlip(engine::Ref* target, const engine::ControlHandler& handler,
                                                engine::ControlEvent event, bool sideBar) {
    // The fourth argument is fixed to true, so callers can choose only the side bar flag that
    // follows it.
    return ZTCountDownFlip::create(target, handler, event, true, sideBar);
}

// --- skeletal animations
// ------------------------------------------------------------------------------------

engine::SkeletonNode* UI_Creator::createCoinSpine(float scale, bool flash, float) {
    // With flash the skeleton loops "shanguang", otherwise "daiji". The unnamed last argument is
    // ignored.
    engine::SkeletonNode* coin = looping(skeleton("jinbi_1", scale), flash ? "shanguang" : "daiji");
    coin->scheduleUpdate();
    // A step of zero seconds uses up no animation time. It comes after the animation is set, so it
    // works on the chosen animation rather than on an empty track.
    coin->advance(0.0f);
    return coin;
}

// The scale is fixed at 0.65 and the "lihe1_A1" loop runs from the start. The shake and open
// functions below expect this skeleton, since they use animation names from the same set.
engine::SkeletonNode* UI_Creator::createCountBoxSpine() {
    return looping(skeleton("lihe_12", 0.65f), "lihe1_A1");
}

// Takes the place of the running loop and queues nothing after it, so "lihe1_A1" does not come
// back by itself once the shake ends.
void UI_Creator::shakeCountBoxSpine(engine::SkeletonNode* skeleton) {
    playOnce(skeleton, "lihe1_A2");
}

void UI_Creator::openCountBoxSpine(engine::SkeletonNode* skeleton) {
    playOnce(skeleton, "lihe1_A3");
}

// Comes back with no animation started; dialSpineDoAnim has to be called to set it moving. Only
// the first argument has an effect.
engine::SkeletonNode* UI_Creator::createDialSpine(float scale, float) {
    return skeleton("ui_1", scale);
}

void UI_Creator::dialSpineDoAnim(engine::SkeletonNode* skeleton, int n, bool loop) {
    if (skeleton) {
        // The number becomes part of the animation name: 3 gives "zhuanpan3". It is not checked
        // against a range, so it must match an animation in the skeleton's files.
        skeleton->playAnimation(kTrack, nimbo::StringUtil::format("zhuanpan%d", n), loop);
    }
}

// Shares the "ui_1" files with the dial, so a change to them affects both. The result replays
// "shipin2" on its own timer and needs no later call to animate.
UI_CommonSpineIcon* UI_Creator::createVideoSpine(float scale, float) {
    return spineIcon("ui_1", scale, "shipin2");
}

UI_CommonSpineIcon* UI_Creator::createStarBoxSpine(float scale, float) {
    return spineIcon("Box_1", scale, "Box4_A2");
}

// Uses the same files as createStarBoxSpine, but returns the bare skeleton with nothing playing
// and no replay timer. Pass it to setStarBoxAnimation to start it.
engine::SkeletonNode* UI_Creator::createStarBoxAnimation(float scale, float) {
    return skeleton("Box_1", scale);
}

// "Box4_A3" plays once, then "Box4_A4" repeats until another animation is started on the track.
// Null is ignored.
void UI_Creator::setStarBoxAnimation(engine::SkeletonNode* skeleton) {
    playThenLoop(skeleton, "Box4_A3", "Box4_A4");
}

// Builds the same thing as createStarBoxAnimation, from the same "Box_1" files, and likewise
// leaves the choice of animation to the caller.
engine::SkeletonNode* UI_Creator::createDailyBoxAnimation(float scale, float) {
    return skeleton("Box_1", scale);
}

// Here the second argument is the scale and the first is ignored, the reverse of the creators
// above. Called with (0.5, 0.8) this gives 0.8, where createStarBoxAnimation gives 0.5.
engine::SkeletonNode* UI_Creator::createEndRewardBoxAnimation(float, float scale) {
    return skeleton("RetainBonusChest_box", scale);
}

// Meant for the skeleton from createEndRewardBoxAnimation: the opening runs once and the idle
// animation loops after it.
void UI_Creator::setEndRewardBoxAnimation(engine::SkeletonNode* skeleton) {
    playThenLoop(skeleton, "BonusChestGameStart", "BonusChestIdle");
}

// Starts looping "gou3_1" at once, whereas createDogAnimation loads the same files and leaves the
// caller to start an animation.
engine::SkeletonNode* UI_Creator::createGardenDogSpine(float scale) {
    return looping(skeleton("gouzi1", scale), "gou3_1");
}

engine::SkeletonNode* UI_Creator::createDogAnimation(float scale, float) {
    engine::SkeletonNode* dog = skeleton("gouzi1", scale);
    dog->setVisible(true);
    return dog;
}
