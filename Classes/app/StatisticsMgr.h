#pragma once

#include <string>

#include <rapidjson/document.h>

// The local statistics document: one JSON object by year, month and day ("/2024/5/17"), kept in
// memory and in "statisticsdata.json" of the writable directory. The game records there which daily
// challenges were won. Every save rewrites the file whole and atomically. A file that exists but does
// not read as an object is moved aside as "statisticsdata.json.damaged-<n>" and reported, so that the
// next save cannot replace the player's history with a document of one day. Engine thread only.
class StatisticsMgr {
public:
    static constexpr const char* kFileName = "statisticsdata.json";

    static StatisticsMgr* getInstance();

    // Loads the file once per process; later calls do nothing.
    void initData();

    // Daily challenges.
    // Records a won challenge of that date once ("sameDay" when won on the date itself); writes the
    // file when save is set.
    void setChallengeData(int year, int month, int day, bool save);
    int getChallengeCount(int year, int month);
    bool getIsChallenge(int year, int month, int day);
    bool getSameDayChallenge(int year, int month, int day);
    // "/<year>", then "/<month>" when month > 0 and "/<day>" when day > 0.
    static std::string getFormatString(int year, int month, int day);

    // Score records of a date, its month and its year (no screen records them).
    void setStatisticsData(int score);
    void setStatisticsData(int year, int month, int day, float score, bool save);
    void setStatisticsDataNew(float score);
    void setStatisticsDataNew(int year, int month, int day, float score, bool save);
    int getTimesNum(int year, int month, int day);
    int getTotalScore(int year, int month, int day);
    int getMaxScore(int year, int month, int day);
    float getTotalScoreNew(int year, int month, int day);
    float getMaxScoreNew(int year, int month, int day);

    // Weekly activity records under "/activity" (no screen uses them).
    void setActivityStart(double now);
    double getLastActivityStartTime();
    int getActivityAllCount();
    int getActivityId(int n);
    int getActivityLevel(int n);
    double getActivityEndTime(int n);
    void setActivityLevel(int n, int level);
    // The first activity running at the game clock's now, 0 when none.
    int getActivityCount();
    void setIsShowStartTips(int n);
    void setIsShowMiddleTips(int n);
    void setIsShowEndTips(int n);
    bool getIsShowStartTips(int n);
    bool getIsShowMiddleTips(int n);
    bool getIsShowEndTips(int n);

    // Trophy flags: set once.
    void setIsGetTrophy(int year, int month, int day, int value);
    int getIsGetTrophy(int year, int month, int day);

    // The local date of t at the given time of day, as seconds since the epoch.
    static long localDateToUtcTime(long t, int hour, int minute, int second);

    // False when the file could not be written (the old one stays as it was).
    bool saveData();
    // Empties the document and the file.
    bool cleanData();

    StatisticsMgr(const StatisticsMgr&) = delete;
    StatisticsMgr& operator=(const StatisticsMgr&) = delete;

private:
    StatisticsMgr() = default;

    static std::string filePath();
    void keepAside(const std::string& path, const char* why);
    void recordScore(int year, int month, int day, double score, bool asReal, bool save);
    void setBool(const std::string& pointer, bool value, bool save);

    static StatisticsMgr* sInstance;
    static rapidjson::Document m_localizeDoc;
    static bool sLoaded;
    // Set when a damaged file could not be moved aside: saving would destroy it.
    static bool sSaveBlocked;
    // Its reset with the process state: the file is read again at the first use after it.
    static const bool kProcessState;
};
