#pragma once

#include <string>
#include <vector>

#include "IntVec2.h"
#include "app/TestSwitches.h"
#include "sdk/stats/Sta.h"

// Scale of dialog title pictures: 0.64, and 0.79 once start-up has chosen the resources.
inline float title_scale = 0.64f;

// The shared helper singleton of the game. Nearly all members are static: UI helpers, time, text and
// price helpers. The developer switches, the calendar helpers and the progress rules are plain code
// below the screens (app/TestSwitches.h, app/Calendar.h, app/ProgressRules.h); the members of those
// names here forward to them. Engine thread only.
class ZTUtilities {
public:
    static ZTUtilities* getInstance();

    // --- Developer switches, A/B index and resources ---------------------------------------------
    // testswitch::IsTestMode.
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
    static bool isShowShopSign();
    static int getAchievementNum(int index);
    static bool isShowAchievementSign();
    static bool bUpdateUser();
    static bool bNeedAutoPopDaily();
    static bool flipIsNewday();
    static bool OcbInterIsNewday();

    // --- Skin shop -----------------------------------------------------------------------------------
    // GameDataService::getMaterUnlockBlocksNum.
    static int getMaterUnlockBlocksNum(int material);

    ZTUtilities(const ZTUtilities&) = delete;
    ZTUtilities& operator=(const ZTUtilities&) = delete;

private:
    ZTUtilities() = default;
};
