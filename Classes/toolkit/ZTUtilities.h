#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "IntVec2.h"
#include "app/DirectStoreKeys.h"
#include "app/SkinShopRules.h"
#include "app/TestSwitches.h"
#include "engine/base/RefVector.h"
#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/stats/Sta.h"
#include "toolkit/ADRewardType.h"
#include "toolkit/ADType.h"
#include "toolkit/OVImageLabelSprite.h"
#include "toolkit/UIConstants.h"

class OVImageLabelSpriteFormated;
class PointLightSprite;
class RainSprite;
class UI_CommonSpineIcon;
class ZTBgLayer;

namespace engine {
class ColorLayer;
class Sprite;
class Label;
class Node;
class RichText;
class Touch;
}  // namespace engine

// The shared helper singleton of the game. Nearly all members are static: UI helpers, time, text and
// price helpers. The developer switches, the calendar helpers and the progress rules are plain code
// below the screens (app/TestSwitches.h, app/Calendar.h, app/ProgressRules.h); the members of those
// names here forward to them. The members are defined by concern: ZTUtilities.cpp (labels, texts,
// numbers, times, the store), ZTUtilitiesLayout.cpp (sizes and positions), ZTUtilitiesProgress.cpp
// (switches, resources' path, progress rules), ZTUtilitiesBackgrounds.cpp, ZTUtilitiesResources.cpp
// (resources, drawings, audio), ZTUtilitiesDialogs.cpp (dialogs and their animations),
// ZTUtilitiesFlights.cpp, and ZTUtilitiesAds.cpp (the ad gating and the more-games list: they stand on
// the ad managers, whose loading overlay stands on this toolkit, and a unit of their own keeps the
// includes free of a circle). Engine thread only.
class ZTUtilities {
public:
    // Made on first use and kept for the life of the process.
    static ZTUtilities* getInstance();
    // Fades out and lets go of the background decorations.
    ~ZTUtilities();

    // --- Image-font labels -------------------------------------------------------------------------
    // Formatted image-font labels with their digit and extra-character pictures mapped; nothing when
    // the label cannot be made. The two-argument ones pass maximum length and remainder 0.
    using FileType = OVImageLabelSpriteFileType;
    using Alignment = OVImageLabelSpriteTextAlignment;
    static OVImageLabelSpriteFormated* font_white(FileType fileType, Alignment alignment);
    static OVImageLabelSpriteFormated* font_green(FileType fileType, Alignment alignment);
    static OVImageLabelSpriteFormated* font_score(FileType fileType, Alignment alignment);
    static OVImageLabelSpriteFormated* font_white_L(FileType fileType, Alignment alignment);
    static OVImageLabelSpriteFormated* font_fly_score(FileType fileType, Alignment alignment);
    // clang-format off
    static OVImageLabelSpriteFormated* font_promotion_gens_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* font_game_gems_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* font_win_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* font_scoreFactors_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* font_gk_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* font_coins_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* font_promotion_time_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* font_promotion_num_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* font_iap_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* toolReward_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* font_big_white_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* font_finish_Lwhite_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    static OVImageLabelSpriteFormated* button_green_number(FileType, Alignment, unsigned maxLength, unsigned remainder);
    // clang-format on

    // --- Texts and languages -------------------------------------------------------------------------
    // A centred rich text of one element (tag 1, white, "RichText") in the interface font, outlined in
    // black as wide as outlineSize, formatted at once; callers replace the text.
    static engine::RichText* PresetRichText(float fontSize, int outlineSize);
    static void setOutline(engine::Label* label, const engine::Color4B& color, int width);
    static bool isFontHasOutline() { return true; }
    // The language codes that have title pictures of their own; start-up passes "".
    static void setTitleLanguages(const std::string& languages);
    // Whether the interface language has its own title picture: never with no title languages,
    // else when its code occurs in the list.
    static bool checkUsePic();
    static int getAchievementFontSize();
    static int getCurrentLanguage() { return 0; }

    // --- Sizes and positions (design units) ----------------------------------------------------------
    // The cut-out's insets at the top and the bottom; 0 on a device without one.
    static float GetSafeHeightTop();
    static float GetSafeHeightBottom();
    static float GetBannerHeight();
    // The banner with the top inset (top set) or the bottom one.
    static float GetBannerAndSafeHeight(bool top);
    // The scale at which a picture of that size covers the window.
    static float calculateFillScaleTimes(const engine::Size& size);
    static engine::Vec2 getPointInParentNode(const engine::Touch* touch, const engine::Node* node);
    // Fits the node into width × height, never enlarging it; nothing for a null node or a box that is
    // not positive.
    static void ScaleNodeHV(engine::Node* node, float width, float height);
    // A value for the window's aspect (height ÷ width), interpolated from those at 4:3, 16:9 and
    // 2436:1125, and clamped beyond them.
    static float GetRatioFactor(float at4x3, float at16x9, float atTall);
    // The product of the scales of the node and its ancestors.
    static float getNodeScale(const engine::Node* node);
    // What the platform offers: on this platform, no high-resolution pictures, no tablet layout, and
    // the GPU check always answers false.
    static bool isShowHighRetinaImages() { return false; }
    static bool shouldShowHighRetinaImages() { return false; }
    static bool isIpadShow() { return false; }
    static bool isGlVersionCorrect() { return false; }
    static void doWithTiLiNotEnough() {}

    // --- Developer switches, A/B index and resources ---------------------------------------------
    // testswitch::IsTestMode.
    static bool IsTestMode(const std::string& name);
    // The A/B index 0 or 1: drawn once, then stored.
    static int getAndSetABIndex();
    // The title scale of the large-screen resources, and "ipad" as the only search path.
    static void SetResourcePath();
    // Whether a saved game exists that can be continued; a damaged one is dropped (SavedGame::load).
    static bool CanContinueGame();
    // The picture of the player's background theme.
    static std::string getBgName();
    // The background of the loading scene, hall and pop-up layers.
    static std::string getUIBgName(bool flag);

    // --- Backgrounds -------------------------------------------------------------------------------
    // The picture of the player's theme on the layer (a missing one keeps the current picture), and in
    // place of the decorations shown before, those of the theme: leaves (1), rain (2), glows (3), a
    // night sky with meteors (4), a swaying light (5); none for other themes or with "SpecialVideo" on.
    // The flag has no effect.
    void RefreshBg(ZTBgLayer* layer, bool flag);
    // The decorations shown fade out and go.
    void RemoveBgAnims();
    // A streak of rain of kind 1 to 3 (faster with the kind), tilted by degrees.
    static RainSprite* CreateRain(int kind, float tilt);
    // The loading background, setting the player's interface background to 1.
    static std::string getLoadingBgName();
    // Snow falling forever over the layer ("trailPS").
    static void CreateUIBgAnimtion(engine::Node* layer);
    // A rising point of light; the argument has no effect.
    static PointLightSprite* CreatePointLight(int unused);
    const engine::RefVector<engine::Node>& getBgAnimations() const { return bgAnimations_; }

    // --- Resources and drawings ----------------------------------------------------------------------
    // The full paths of the files below the folder, sorted; none when it does not resolve.
    static std::vector<std::string> getAllFileNameByPath(const std::string& directory);
    // Loads every picture (".png") below "kolibo", "finish" and "merge" into the texture cache, and
    // preloads every sound (".mp3", ".wav") below "sound".
    static void PreloadResources();
    // Draws the nodes into a window-sized picture and saves it as a PNG under that name in the
    // writable folder; the callback gets the saved file's full path in a later frame. Nothing, with an
    // error line, when it cannot be saved.
    using SavedCallback = std::function<void(const std::string& fullPath)>;
    static void saveScreenToFile(const std::string& fileName, const std::vector<engine::Node*>& nodes,
                                 SavedCallback callback);
    // ZTUtils::ShowReflection.
    static void ShowReflection(engine::Sprite* sprite, float offsetY);
    // The bobbing finger with its top-left corner at the point, z-order 12 and tag 100 on the node.
    static engine::Sprite* addfingerTip(engine::Node* node, const engine::Vec2& point, float scale);
    // The dog, 60 below the point, at z-order 1 on the node.
    static UI_CommonSpineIcon* addDog(engine::Node* node, const engine::Vec2& point);

    // --- Dialogs and their animations ----------------------------------------------------------------
    // A window-sized black layer added to the node (default z-order and tag) at the integer part of the
    // opacity, or fading in to it over 0.25 s.
    static engine::ColorLayer* AddSemiBlackBg(engine::Node* node, bool fade, float opacity);
    // The node's descendants in depth-first pre-order (the node first when asked), each held while it
    // is in the list; a node's children are copied before they are visited.
    static engine::RefVector<engine::Node> GetAllChildren(engine::Node* node, bool includeSelf);
    // The dialog pop-in: every descendant fades from 0 back to its opacity (control buttons and their
    // direct children to full) over 0.3 s while the node shrinks from 1.1 × its scale back to it; then
    // the callback.
    static void DoPopDialogAnim(engine::Node* node, std::function<void()> callback);
    // The dialog close: every descendant fades out over 0.3 s; with scaleUp the node grows by 10 % over
    // 0.3 s first; then the delay, the callback, and the node leaves its parent. Nothing for null.
    static void DoCloseDialogAnim(engine::Node* node, std::function<void()> callback, float delay,
                                  bool scaleUp);
    // After the delay, the node and its descendants fade from 0 back to their opacity (buttons to full)
    // over the duration while the node grows from the start scale to its own.
    static void DoAppearAnim(engine::Node* node, float delay, float duration, float startScale);
    // After the delay, the node and its descendants fade out over the duration while the node scales to
    // the end scale; then it leaves its parent, or only hides.
    static void DoVanishAnim(engine::Node* node, float delay, float duration, float endScale, bool remove);
    // Forever: to the scale over the duration and back to the node's own.
    static void DoBreathAnim(engine::Node* node, float duration, float scale);
    // The tutorial cover: a window-sized black layer fading in to the opacity over 0.3 s, added to the
    // parent at z (the point is not used), that blocks every tap until removeColorPopLayer.
    static engine::ColorLayer* addColorPopLayer(engine::Node* parent, float opacity,
                                                const engine::Vec2& point, int z);
    // Taps pass again at once; the cover fades out over 0.3 s and leaves. Nothing for null.
    static void removeColorPopLayer(engine::ColorLayer* colorLayer);
    // Opacity cascading on the node and every descendant.
    static void recourseCascadeOpacityEnabled(engine::Node* node, bool enabled);
    // Every descendant fades in as in the pop-in, over the duration, or fades out; the callback is not
    // run.
    static void NodeFadeAnim(float duration, engine::Node* node, bool fadeIn, std::function<void()> callback);
    // Every descendant from 0 back to its opacity over the duration; or out.
    static void NodePlayFadeIn(engine::Node* node, float duration);
    static void NodePlayFadeOut(engine::Node* node, float duration);
    // The z-order of the dialogs and screens opened over the running scene.
    static constexpr int kDialogZOrder = 198;
    // Adds the node to the running scene, at the dialog z-order unless told otherwise; false, and the
    // node left alone, without a node or a running scene.
    static bool addToRunningScene(engine::Node* node, int z = kDialogZOrder);
    // Opens the common tip dialog of that type on the running scene at the dialog z-order.
    static void ShowTipDialog(int type);

    // --- Flights --------------------------------------------------------------------------------------
    // Everything flies on the running scene; nothing waits for it.
    // A stream of count icons of the image scattered by the spreads about `from`, each appearing, dropping
    // and flying to `to` (0.8 × scale, z-order 199), and a "+amount" label under the start that plays the
    // collect sound as they arrive. Coins (the coin image) post NOTIFICATION_COINS_NUM_CHANGE as each
    // lands when asked; experience shows its icon beside the label.
    static void flyGemsToTop(int amount, const engine::Vec2& from, const engine::Vec2& to,
                             const std::string& image, float delay, float extraDelay, float scale,
                             bool notifyCoins, int count, float spreadX, float spreadY);
    // A reward dialog's coins: 15 coin icons from `from` to `to` (the top bar's coin icon when `to` is
    // (0, 0)), then `then` runs on the dialog 0.9 s later, as the last of them lands.
    static void flyRewardCoins(engine::Node* dialog, int amount, const engine::Vec2& from,
                               const engine::Vec2& to, std::function<void()> then);
    // 15 coins that add the amount to the player's coins as they land (money flow 99/99), a share each.
    static void CollectGemsAnim(int amount, const engine::Vec2& from, const engine::Vec2& to);
    // What icon 0 to 14 of CollectGemsAnim pays: above 15, amount ÷ 15 each and the rest on the last;
    // else 1 for the first `amount` icons. The shares add up to the amount.
    static int collectShare(int amount, int icon);
    // Sparks that fly from one point to another at scales between the two; the callback runs once, when
    // the first arrives. Nothing for a count below 1.
    static void flySpriteToTarget(int count, const engine::Vec2& from, const engine::Vec2& to,
                                  const std::string& image, float delay, float minScale, float maxScale,
                                  std::function<void()> callback);
    // A prize spinning and shrinking along a curve into the bag, then the callback.
    static void flyBgToBag(const engine::Vec2& from, const engine::Vec2& to, const std::string& image,
                           float delay, float scale, std::function<void()> callback);
    // Where coin flights land, in world space: the game's coin icon while a game runs, else the
    // more-games screen's, else the hall's, else (0, 0).
    static engine::Vec2 getTopGemsIconPtW();

    // --- Audio ---------------------------------------------------------------------------------------
    // The switches in the engine's store; a missing one reads true.
    static constexpr const char* kPlaySoundKey = directkeys::kPlaySound.text;
    static constexpr const char* kPlayMusicKey = directkeys::kPlayMusic.text;
    // Plays a sound effect once; silent, returning 0, while "PLAY_SOUND" is off.
    static int playEffect(const std::string& file);
    // Stops the effect whatever the switches.
    static void stopEffect(int id);
    // While "PLAY_MUSIC" is on (always, unless written): starts the music, mutes it, or sets it back to
    // its volume of 0.2.
    static void playBgMusic(const std::string& file, bool loop);
    static void pauseBgMusic();
    static void resumeBgMusic();

    // --- Times and dates ---------------------------------------------------------------------------
    // Seconds since the epoch from the time service, or -1 while it has no valid time.
    static double getServerTime();
    // localDateToUtcTime, DateAddDays and getMonthAllDay: the calendar:: helpers of the same names.
    static long localDateToUtcTime(long epoch, int hour, int minute, int second);
    static std::string GetTimeString(int seconds, bool withHours);
    static bool bSameDayWithUnixTimestamp(double a, double b);
    static nimbo::Sta::Date DateAddDays(const nimbo::Sta::Date& date, int days);
    static int getMonthAllDay(int year, int month);

    // --- Versions and the store ----------------------------------------------------------------------
    // progress::ConvertVersionStringToNumber.
    static int ConvertVersionStringToNumber(const std::string& version);
    // Opens this app's page in the store.
    static void GoToUpdate();
    static bool bDisplayRate() { return false; }
    // The store's price text, "" while the store has given none for the product.
    static std::string getIapPrice(const std::string& productId);
    // The currency of a price text ("$", "￥", "€", "￡"), as an image-font glyph key when asked.
    static std::string getContryText(const std::string& price, bool asLetter);
    // The price text from its first digit on.
    static std::string getContryPriceText(const std::string& price);

    // --- Numbers and texts ---------------------------------------------------------------------------
    // Plain below 10,000, else in thousands ("%.2fK"), millions ("%.3fM") or billions ("%.3fB") of a
    // single-precision quotient, or their whole numbers.
    static std::string getScoreString(int score, bool integerOnly);
    static std::string convertIntToString(int value);
    static void SplitString(const std::string& text, std::vector<std::string>& out,
                            const std::string& separator);
    // Every occurrence replaced, searching again from the start after each replacement; unchanged
    // when the replacement would contain what it replaces.
    static std::string ReplaceString(const std::string& text, const std::string& from, const std::string& to);
    static float GetLinearValue(float x1, float y1, float x2, float y2, float x, bool clamp);
    // The icon of a prop id 1 to 8; "" for any other id.
    static std::string getToolResouseStr(int propId);

    // --- Board-cell lists ----------------------------------------------------------------------------
    static void sortIntVec2Vector(std::vector<IntVec2>& cells);
    // Sorts both lists, then compares them.
    static bool isIntVec2VectorSame(std::vector<IntVec2>& a, std::vector<IntVec2>& b);

    // --- Progress rules and interstitial allowances --------------------------------------------------
    // The progress:: rules of the same names (bPastDays is calendar::bPastDays).
    static int getMaxUnlockStage();
    static int GetCollectPuzzleNumInLevels(int from, int to);
    static bool DailyGoalGetIsNewday();
    static void DailyGoalClearData();
    static void ClearDailyData();
    static bool bPastDays(double first, double second);
    static int getUpgradeNeedEx(int level);
    static void aotuoLevelUp();
    static int getOpenBoxFullStar();
    static void DailyGiftGetDayTimes(int& day, int& play);
    static int getTodayPlayTimes();
    static void sendGiftPreGoGame();
    // What every button that starts a game does: the gift before a game, then the game scene.
    static void GoToGame();
    static bool isShowShopSign();
    static int getAchievementNum(int index);
    static bool isShowAchievementSign();
    static bool bUpdateUser();
    static bool bNeedAutoPopDaily();
    static bool flipIsNewday();
    static bool OcbInterIsNewday();

    // --- Skin shop and other rules no screen uses --------------------------------------------------------
    // GameDataService::getMaterUnlockBlocksNum, progress::getAchievementCoins, and the skinshop:: rules
    // of the same names; the block display order is the one list this instance holds.
    static int getMaterUnlockBlocksNum(int material);
    static constexpr int BagPack_Matiral_TIP_LEVEL = skinshop::BagPack_Matiral_TIP_LEVEL;
    static int getCurrentMaterialId();
    static int getBuyIndex(int material);
    static int getPrice(int material, int block);
    static void initBlockIdVector(int material);
    static std::vector<int32_t> getMaterialVe(int material);
    static int getAnimationBuyIndex();
    static int getAnimationPrice(int animation);
    static std::vector<int> getAnimationSelected();
    static bool isShowMaterialSign();
    static bool isShowMaterialOpenSign();
    static bool isShowAnimationSign();
    static int getAchievementCoins(int index);
    static bool bShareGetCoins();
    static bool NeedPopDailyGift();
    static bool bStarFull();
    static bool bNeedBackToStart();
    static int defaultDay(int year, int month, int days, int day);

    // --- Ad gating (ZTUtilitiesAds.cpp) --------------------------------------------------------------
    // Whether an ad may be offered at all and which one. The rules read readiness from the ad bridge,
    // thresholds from the remote settings and counters and stamps from the player data; P below is the
    // play count (finished games). A "missed opportunity" is reported to the statistics with the token
    // of (tokenId, level), and the interstitial placement is requested.
    //
    // False for every type while no-ads is owned or the switch "VideoTest" or "Publicity" is on;
    // else interstitials from P of "06_fullScreenAdStartLevel", the banners and native ads from P of
    // "06_bannerStartLevel", any other type always.
    static bool ShouldShowAD(ADType type);
    // An interstitial after a game (or, for the tool form, a tool use): not within
    // "05_MiniGameTimeForFinishInter" (or "05_MiniUseTooolsForInter") seconds of the last full-screen
    // ad; true when one is ready, or (with allowCross) when a cross-promotion interstitial is and
    // some of today's remain; else a missed opportunity.
    static bool canPlayInterAD(int tokenId, int level, bool allowCross);
    static bool canUseToolPlayInterAD(int tokenId, int level, bool allowCross);
    // The interstitial as a game starts from a screen (level P + 2, no cross-promotion): shown when
    // canPlayInterAD allows it, which stamps the last full-screen ad and the interstitial level; the
    // outcome is recorded with setShowInterAD either way. True when shown.
    static bool playStartInterAd(int tokenId);
    // The bottom banner with the token's placement (level P + 2) where banners may show, else hidden.
    static void showBannerOrHide(int tokenId);
    // At a game over: not when an interstitial came with this game or the one before and this game
    // was shorter than "05_MiniGameTimeForFinishInter"; true when one is ready, else a missed
    // opportunity (id 16, level P + 1).
    static bool canPlayGameOverInterAD(float gameSeconds, double ignored);
    // Whether the reward button of that rule can be paid now; below two finished games (or with
    // noInter) no interstitial counts.
    static bool hasAdReward(ADRewardType type, bool noInter);
    // Which ad pays it: the caller clears both outputs first; they stay untouched when nothing can.
    // A ready video wins ties; an interstitial wins when its level is strictly higher.
    static void sholdPlayRewardAdType(ADRewardType type, bool& playVideo, bool& playInter, bool noInter);
    // Within 120 s of the last interstitial used as a reward; reward buttons pass it as noInter.
    static bool bInterVideoCountDown();
    static void setInterVideoPlayTime();
    // 0 while a native ad of any grade is ready, else 3, 2 or 1 for a big banner of grade mask 1, 2 or
    // 4, else -1.
    static int getBigBannerType();
    // The end-of-game bonus video (or with prize, the prize wheel's): not within its games to wait
    // after it last showed; then when the ready video's level reaches "currentBounsVideoType".
    static bool shouldShowBouns(bool prize);
    // After a reward the next offer again needs a grade-1 video.
    static void resetBounsPara();
    // No flow calls these: the flip-card offer and the refills of today's allowances.
    static bool shouldFlipBouns(bool force);
    static void flipClearData();
    static void OcbInterClearData();
    static void setShowInterAD(bool show) { showInterAd = show; }
    // Stored only.
    static bool showInterAd;

    // --- More-games list (ZTUtilitiesAds.cpp) --------------------------------------------------------
    // Posted (no payload) once a refresh has filled the list.
    static constexpr const char* kMoreLoadFinish = "EVENT_MORE_LOADFINISH";
    std::vector<nimbo::AppMoreItem> getMore() const { return more_; }
    // An empty list leaves the cache as it is.
    void setMore(std::vector<nimbo::AppMoreItem> items);
    bool getCachMoreFinish() const { return cachMoreFinish_; }
    void setCachMoreFinish(bool finished) { cachMoreFinish_ = finished; }
    // Asks the cross-promotion SDK for the list and listens for its refresh.
    void cacheMoreItems();
    // The host's refresh report: acts only when both counts agree; equal non-zero counts fill the
    // list and post kMoreLoadFinish, equal zeros finish with an empty list and post nothing.
    void loadMoreGameCall(std::uint64_t first, std::uint64_t second);
    // From "06_MoreStartLevel" games on (never with 0), on every start or, with "06_MoreStartDay" other
    // than 1, on the first start of a new day.
    static bool bShouldCacheMore();
    // While the server time is known: when the bonus was never taken or last taken on an earlier date.
    static bool bShouldDisplayMoreCoin();

    ZTUtilities(const ZTUtilities&) = delete;
    ZTUtilities& operator=(const ZTUtilities&) = delete;

private:
    ZTUtilities() = default;

    static std::string sTitleLanguages;
    // Its reset with the process state (the instance's own is beside its getInstance).
    static const bool kProcessState;

    // The developer-switch document lives with the switches (app/TestSwitches.cpp).
    // The decorations RefreshBg put on the current background.
    engine::RefVector<engine::Node> bgAnimations_;
    // The cached promoted apps in the SDK's order, and whether they were fetched (possibly none).
    std::vector<nimbo::AppMoreItem> more_;
    bool cachMoreFinish_ = false;
    // The skin shop's block display order, one list for every material.
    std::vector<int32_t> blockIdVector_;
};
