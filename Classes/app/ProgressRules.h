#pragma once

#include <string>

// The progress rules: plain rules that turn the player's stored counters into progress (daily resets,
// experience and levels, the star box, the daily gift, achievements, stages, the interstitial
// allowances). They read and write the player data and the static tables, and draw nothing. Dates
// are local calendar dates of the game clock. Engine thread only.
namespace progress {

// --- Daily resets --------------------------------------------------------------------------------
bool DailyGoalGetIsNewday();
void DailyGoalClearData();
// Every reset of a new day: the interstitial allowances, then the daily goals.
void ClearDailyData();
// Whether no such interstitial was played yet, or the last one on another day.
bool flipIsNewday();
bool OcbInterIsNewday();
// A flip-card interstitial was played at `now`: its time, one fewer left for today, and its grade and
// load failures reset.
void recordFlipInterstitial(double now);

// --- The launch ----------------------------------------------------------------------------------
// The launch as the player data counts it: today's load and the total, and on the first launch the
// time of the last load (a returning player who meets no tutorial counts as having last played a day
// ago) and the start of the challenge history, both at `now`.
void recordLaunch(double now);
// The daily level's switch as the first run finds it: off while the tutorial is due, else on; a
// stored switch stays.
void initDailyLevelSwitch();

// --- Experience and levels -----------------------------------------------------------------------
// Experience needed to reach a level (the next one for a level below 1).
int getUpgradeNeedEx(int level);
// The level a level-up reaches from a level: the next one, 800 at most.
int levelAfter(int level);
// The level-up the level-up dialog shows: the experience of the next level is taken off the stored
// experience, then `level` is stored (which sends the level-up analytics and tells the host), even at
// the top level.
void applyLevelUp(int level);
// Grants the next level when the gathered experience covers it (at most one per call outside test
// mode); 800 is the top level.
void aotuoLevelUp();
// Stages 1 to 13: the one that holds the highest unlocked level.
int getMaxUnlockStage();
// How many levels from `from` to `to` complete a postcard piece.
int GetCollectPuzzleNumInLevels(int from, int to);

// --- Boxes, gifts and signs ----------------------------------------------------------------------
// Stars that open the star box: 2 the first time, 4 ever after.
int getOpenBoxFullStar();
// The gift day (1 while the player is new, else 2) and the number of the game about to start.
void DailyGiftGetDayTimes(int& day, int& play);
int getTodayPlayTimes();
// The gift a player gets before a game.
void sendGiftPreGoGame();
bool isShowShopSign();
// What the achievement's running counter must reach for its next stage.
int getAchievementNum(int index);
// The coins achievement 0..9 pays; 0 for any other index.
int getAchievementCoins(int index);
bool isShowAchievementSign();

// --- Versions and the daily challenge -------------------------------------------------------------
// a.b.c as a × 10000 + b × 100 + c; 0 for any other number of parts.
int ConvertVersionStringToNumber(const std::string& version);
// Whether the app runs a version other than the one recorded (never before one was recorded).
bool bUpdateUser();
// Whether a daily challenge of this month up to today, or of the month before, is still unwon.
bool bNeedAutoPopDaily();

}  // namespace progress
