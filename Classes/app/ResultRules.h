#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "app/BrProp.h"

class GameDataService;
class GameToolsMgr;

// The rules of the result screen of a finished game: its title draw, the star progress toward the star
// box, the box's rewards, the decisions about the video bonus and the end-of-game ads, and the layout
// of the more-games row. Plain rules over plain values, and beside them the effects they decide (the
// star box's opening and tripling, the video payments, the records of the end-of-game interstitials),
// which apply themselves to the player data; the result layer (postgame/UI_FinishLayer), the star box
// (postgame/UI_StarBoxDialog), the end chest and the finish interstitial's popup task call these and
// draw what they answer. Random draws use the engine's random engine.
namespace resultrules {

// --- Title -----------------------------------------------------------------------------------------
// The ids of the end texts "end_percent_new_<id>" a game may be titled with: a challenge by its
// outcome, any other game by the round it reached.
const std::vector<int>& titleIds(bool challenge, bool win, int round);
// The title's key: the key of a broken period best when one was broken and named, else an end text
// drawn uniformly from titleIds.
std::string drawTitle(int breakType, const std::string& breakKey, bool challenge, bool win, int round);

// --- Star progress ---------------------------------------------------------------------------------
// The stars the bar shows before this game's star lands: the stored count less the stars still to be
// shown flying, never below 0.
int starsBefore(int stored, int flying, bool collecting);
// The bar's percentage: stored against full, at most 100; 0 when full is below 1.
int fillPercent(int stored, int full);
// Where along a fill `width` wide the flight ends: the stored count clamped to [0, full].
float fillEnd(int stored, int full, float width);
// "stored/full", the bar's count.
std::string countText(int stored, int full);

// --- Star box --------------------------------------------------------------------------------------
constexpr int kCoinSlot = kPropCoins;
constexpr int kHintSlot = kPropHints;
struct RewardSlot {
    int type = kCoinSlot;
    int amount = 0;
};
using RewardSlots = std::array<RewardSlot, 3>;
// Three coin slots of 15 to 25 each, drawn in slot order; on the first opening one slot, drawn after
// them, becomes a single hint.
RewardSlots drawStarBox(bool firstOpening);
int coinsOf(const RewardSlots& slots);
int hintsOf(const RewardSlots& slots);
// The tool tip of the star box: the box has been opened once when it is marked seen.
constexpr int kStarBoxTipTool = 3;
// Opens the star box: draws its slots (drawStarBox), credits their hints and their coins at once (coin
// reason 4), marks the box's tool tip seen, takes the stars the box needs (never below 0) and counts
// the opening, with the treasure analytics. The slots drawn.
RewardSlots openStarBox(GameDataService& player, bool firstOpening);
// The video's tripling of an opened box: every slot twice more through the tool manager, and the
// playable hints as much.
void tripleStarBox(GameDataService& player, GameToolsMgr& tools, const RewardSlots& slots);
// The shop backgrounds a star box may hold, 1 to 5.
constexpr int kShopBackgrounds = 5;
// The opening from which a simulated opening may award each of them.
constexpr std::array<int, kShopBackgrounds> kBackgroundFromOpening = {1, 3, 6, 10, 15};
// The test panel's openings of the star box, one after the other: each awards the first background not
// owned whose opening it has reached (else the one of the opening before, if any) in place of one of
// three coin prizes of 30 to 49, whose three amounts otherwise make 100; it takes the stars the box
// needs (never below 0) and counts the opening. What each opening paid, in order.
struct SimulatedOpening {
    int background = -1;        // the background awarded, -1 or 0 for none
    std::array<int, 3> prizes;  // coin amounts, 0 where the background went
};
std::vector<SimulatedOpening> simulateStarBoxOpenings(GameDataService& player, GameToolsMgr& tools,
                                                      int times);

// --- Video bonus and end-of-game ads ---------------------------------------------------------------
// The interstitial mode: 0 none allowed, 2 the ad network's interstitial is ready, 3 only the
// cross-promotion one can serve.
int interstitialMode(bool allowed, bool networkReady);
// Whether the layer asks the ads at all for a video button: from the remote start on.
bool offersVideoButton(int played, int startLevel);
// The coins of the video bonus by the grade of the ready rewarded video.
int videoBonusCoins(int grade);
// The result layer's video bonus paid: the day's watched videos counted, then the coins credited
// (reason 1, sub-reason 3) with the counters of the bars and the hall told at once.
void payVideoBonus(GameDataService& player, int coins);
// The end-of-game chest's video paid: its coins credited at once (reason 1, sub-reason 4), the day's
// watched videos counted, the bonus video's level stored and its grade and failures reset.
void payEndChest(GameDataService& player, int coins);
// An end-of-game interstitial was shown at `now`: its time, and the game it came at.
void recordFinishInterstitial(GameDataService& player, double now);
// A cross-promotion interstitial is shown at `now`: its time, and one fewer left for today.
void recordCrossPromotionInterstitial(GameDataService& player, double now);
// Whether the big banner (or native ad) takes the space under the panel.
bool showsBigBanner(int played, int bannerStart, bool interstitialAtOpening, bool bannerAllowed,
                    int bannerType);
// The height of the big banner's placeholder under the panel; its width is height × 300 / 250.
float bigBannerHeight(float panelBottom, float safeBottom);

// --- More-games row --------------------------------------------------------------------------------
constexpr float kRowWidth = 600.0f;
constexpr float kCellWidth = 150.0f;
constexpr float kCellHeight = 177.0f;
// Whether the row shows: from the remote start on (never with a start below 1), with a list to show.
bool showsMoreGames(int start, int played, size_t listSize);
// The list entry a cell shows: its own index, or the last of the row's count past it.
int moreItemIndex(int index, int count);
// Whether the list still holds that entry.
bool hasMoreItem(int itemIndex, size_t listSize);
// The x of a cell's content within its cell: a short row (fewer than four) is centred in the view.
float moreContainerX(int count);

}  // namespace resultrules
