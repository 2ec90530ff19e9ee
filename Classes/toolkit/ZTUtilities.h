#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "IntVec2.h"
#include "sdk/stats/Sta.h"

// The developer switches of "test.json" (each reader's rules say what it changes).
namespace testswitch {
constexpr const char* kGiftGems = "GiftGems";
constexpr const char* kChangeMapSize = "ChangeMapSize";
constexpr const char* kVideoTest = "VideoTest";
constexpr const char* kPublicity = "Publicity";
constexpr const char* kFaceShop = "FaceShop";
constexpr const char* kPlayDaily5Sec = "PlayDaily5Sec";
constexpr const char* kGameTest = "GameTest";
constexpr const char* kSpecialVideo = "SpecialVideo";
constexpr const char* kServerTimeUseLocalTime = "ServerTimeUseLoacalTime";
constexpr const char* kTestButton = "testButton";
constexpr const char* kTestAchieve = "TestAchieve";
constexpr const char* kServerTime2MinForOneDay = "ServerTime2MinForOneDay";
}  // namespace testswitch

// Scale of dialog title pictures: 0.64, and 0.79 once start-up has chosen the resources.
inline float title_scale = 0.64f;

// The shared helper singleton of the game. Nearly all members are static: UI helpers, time, text and
// price helpers, the progress rules that turn the player's stored counters into progress, and the
// developer switches. Engine thread only.
class ZTUtilities {
public:
    static ZTUtilities* getInstance();

    // --- Developer switches, A/B index and resources ---------------------------------------------
    // Whether the developer switch of that name is on: "test.json" is found through the engine's file
    // search, and a switch is on only when its member is the boolean true. Only builds whose settings
    // allow test switches read the file.
    static bool IsTestMode(const std::string& name);
    // The A/B index 0 or 1: drawn once, then stored.
    static int getAndSetABIndex();
    // The title scale of the large-screen resources, and "ipad" as the only search path.
    static void SetResourcePath();
    // Whether a saved game exists.
    static bool CanContinueGame();
    // The picture of the player's background theme.
    static std::string getBgName();
    // The background of the loading scene, hall and pop-up layers.
    static std::string getUIBgName(bool flag);

    // --- Audio ---------------------------------------------------------------------------------------
    // Plays a sound effect once; silent, returning 0, while "PLAY_SOUND" is off.
    static int playEffect(const std::string& file);
    static void stopEffect(int id);

    // --- Times and dates ---------------------------------------------------------------------------
    // Seconds since the epoch from the time service, or -1 while it has no valid time.
    static double getServerTime();
    // The local date of the epoch time at the given time of day, as seconds since the epoch.
    static long localDateToUtcTime(long epoch, int hour, int minute, int second);
    static std::string GetTimeString(int seconds, bool withHours);
    static bool bSameDayWithUnixTimestamp(double a, double b);
    // The date n days later, rolling over into the next month at most once.
    static nimbo::Sta::Date DateAddDays(const nimbo::Sta::Date& date, int days);
    static int getMonthAllDay(int year, int month);

    // --- Versions and the store ----------------------------------------------------------------------
    // a.b.c as a × 10000 + b × 100 + c; 0 for any other number of parts.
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

    // Stages 1 to 13: the one that holds the highest unlocked level.
    static int getMaxUnlockStage();
    // How many levels from `from` to `to` complete a postcard piece.
    static int GetCollectPuzzleNumInLevels(int from, int to);

    // --- Progress rules ------------------------------------------------------------------------------
    // Dates are local calendar dates of the game clock.
    static bool DailyGoalGetIsNewday();
    static void DailyGoalClearData();
    // Every reset of a new day: the interstitial allowances, then the daily goals.
    static void ClearDailyData();
    // Whether the second time lies on a later local calendar day than the first.
    static bool bPastDays(double first, double second);
    // Experience needed to reach a level (the next one for a level below 1).
    static int getUpgradeNeedEx(int level);
    // Grants the next level when the gathered experience covers it (at most one per call outside test
    // mode); 800 is the top level.
    static void aotuoLevelUp();
    // Stars that open the star box: 2 the first time, 4 ever after.
    static int getOpenBoxFullStar();
    // The gift day (1 while the player is new, else 2) and the number of the game about to start.
    static void DailyGiftGetDayTimes(int& day, int& play);
    static int getTodayPlayTimes();
    // The gift a player gets before a game.
    static void sendGiftPreGoGame();
    static bool isShowShopSign();
    // What the achievement's running counter must reach for its next stage.
    static int getAchievementNum(int index);
    static bool isShowAchievementSign();
    // Whether the app runs a version other than the one recorded (never before one was recorded).
    static bool bUpdateUser();
    // Whether a daily challenge of this month up to today, or of the month before, is still unwon.
    static bool bNeedAutoPopDaily();

    // --- Interstitial allowances -----------------------------------------------------------------------
    // Whether no such interstitial was played yet, or the last one on another day.
    static bool flipIsNewday();
    static bool OcbInterIsNewday();

    // --- Skin shop -----------------------------------------------------------------------------------
    // How many of a tile material's 15 blocks are unlocked (material 0 counts as complete).
    static int getMaterUnlockBlocksNum(int material);

    ZTUtilities(const ZTUtilities&) = delete;
    ZTUtilities& operator=(const ZTUtilities&) = delete;

private:
    ZTUtilities() = default;

    rapidjson::Document testSwitches_;
};
