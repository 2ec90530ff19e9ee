#pragma once

#include <array>

#include "app/BrProp.h"

class GameDataService;
class GameToolsMgr;

// The rules of the in-game prize wheel: its six sectors, the weighted draw of the prize and the plan
// of the slowing spin that stops the drawn sector under the pointer, and what the wheel and its prize
// record in the player data. Angles are the disc's rotation in degrees (clockwise), speeds in degrees
// per second. Plain rules, but for the records and the payment, which apply themselves to the player
// data; the wheel (ingame/UI_PrizeDrawLayer) turns its disc by them and its prize (ingame/UI_PrizeReward)
// pays through them.
namespace prizewheel {

// The prize types: coins, and the hint prop.
constexpr int kCoins = kPropCoins;
constexpr int kHints = kPropHints;

struct Sector {
    int type;
    int value;
    int weight;
    const char* icon;
};

constexpr int kSectorCount = 6;
constexpr std::array<Sector, kSectorCount> kSectors = {{
    {kCoins, 120, 10, "UI/prize/jinbi.png"},
    {kHints, 3, 10, "UI/prize/tishi.png"},
    {kCoins, 150, 20, "UI/prize/jinbi.png"},
    {kHints, 4, 20, "UI/prize/tishi.png"},
    {kCoins, 180, 20, "UI/prize/jinbi.png"},
    {kHints, 5, 20, "UI/prize/tishi.png"},
}};
// The sector the tutorial of the wheel always stops on.
constexpr int kGuideIndex = 5;

// The idle turn, and the speed at which the slowing spin starts.
constexpr float kIdleSpeed = 1500.0f / 7.0f;
constexpr float kStopSpeed = 750.0f / 7.0f;

// The drawn sector: kGuideIndex with the guide flag (nothing drawn), else one draw of
// ZTUtils::randomIndex over the weights.
int drawIndex(bool guide);

// The hints a sector pays; 0 for coins.
int hintsOf(int index);

// The disc's rotation that brings the sector's icon under the pointer: 330 − 60 × index.
float targetAngle(int index);

// The slowing spin from a rotation to a sector. It starts from the rotation less whole turns and
// travels at least half a turn and less than one and a half (180 ≤ travel < 540), slowing evenly
// from kStopSpeed to 0, so that it ends exactly on the target.
struct StopPlan {
    float start;   // 0 ≤ start < 360
    float target;  // start + travel
    float travel;
    float deceleration;  // below 0
    float duration;      // seconds: 2 × travel ÷ kStopSpeed
};
StopPlan planStop(float rotation, int index);

// The wheel's rewarded video was watched: the bonus video's grade and failures reset, and the day's
// watched videos counted.
void recordVideo(GameDataService& player);
// The wheel was opened: the time of its opening and today's count of openings.
void recordOpening(GameDataService& player);
// Its prize was claimed: the opening as above, then the time of the prize and today's count of prizes,
// `gotBefore` (the count as the wheel was built) + 1.
void recordClaim(GameDataService& player, int gotBefore);
// The prize paid: coins credited (reason and sub-reason 1 and 2 for a rewarded video's prize, else 99),
// any other prop saved through the tool manager, and hints also made playable.
void payPrize(GameDataService& player, GameToolsMgr& tools, int type, int value, bool ofVideo);

}  // namespace prizewheel
