#pragma once

class GameDataService;
class GameToolsMgr;

// The rules of the seven-day sign-in: which day of the cycle is due, what each day gives, and the
// claim of a day's reward. Plain rules over the last claim and the server time, and the claim, which
// applies itself to the player data; the sign-in dialogs show their answer.
namespace dailybonus {

constexpr int kDays = 7;

// One day's reward: its kind (a BrPropId value: 1 coins, 8 the hint prop) and amount.
struct Reward {
    int kind = 0;
    int amount = 0;
};
constexpr Reward kRewards[kDays] = {{8, 2}, {1, 100}, {8, 3}, {1, 120}, {8, 3}, {1, 150}, {8, 4}};

// The reward of a day 1 to 7; false (and zeros) for any other day.
bool rewardOfDay(int day, Reward& reward);

struct DayDue {
    int day = 1;  // 1 to 7
    bool claimedToday = false;
};
// The day due after a claim of `storedDay` at `lastClaim` (epoch seconds; 0 or less: never claimed),
// read at `serverTime` (0 or less: unknown, which counts as the same day). A stored day outside 1..7
// counts as the nearest day of the cycle. With `twoMinuteDays` every gap of more than 120 s is a day.
DayDue dayDue(double lastClaim, int storedDay, double serverTime, bool twoMinuteDays);

// The claim of a day's reward: coins (reason 3, sub-reason 99) or hints credited, any other prop
// saved through the tool manager; the sign-in analytics; and the claim stored with its day and its time:
// the server time, else the time server's last answer, else the game clock. The time stored.
double claim(GameDataService& player, GameToolsMgr& tools, int day, const Reward& reward);

}  // namespace dailybonus
