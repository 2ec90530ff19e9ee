// The local statistics document in the writable directory the Java side names: the daily-challenge
// records by JSON pointer, the file's exact form, atomic saves, and damaged files kept aside.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>

#include "app/StatisticsMgr.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "sdk/stats/Sta.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempDir.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using testsupport::TempDir;

// 17 May 2024, 12:00:00 UTC (the tests run with TZ=UTC).
constexpr int64_t kMay17Noon = 1715947200;

class StatisticsMgrTest : public ::testing::Test {
protected:
    void SetUp() override { setClock(kMay17Noon); }

    static void setClock(int64_t seconds) {
        nimbo::Sta::setClockSource([seconds] { return seconds * 1000000; });
    }
    static void writeFile(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string path() { return jvm::writableDir() + "/statisticsdata.json"; }
    static std::string aside(int n) { return path() + ".damaged-" + std::to_string(n); }
};

TEST_F(StatisticsMgrTest, WonChallengesAreCountedOncePerDateAndSavedPrettyPrinted) {
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    EXPECT_FALSE(stats->getIsChallenge(2024, 5, 17));
    EXPECT_EQ(stats->getChallengeCount(2024, 5), 0);

    stats->setChallengeData(2024, 5, 17, true);
    EXPECT_TRUE(stats->getIsChallenge(2024, 5, 17));
    EXPECT_TRUE(stats->getSameDayChallenge(2024, 5, 17));
    EXPECT_EQ(stats->getChallengeCount(2024, 5), 1);
    EXPECT_EQ(TempDir::read(path()),
              "{\n"
              "    \"2024\": {\n"
              "        \"5\": {\n"
              "            \"17\": {\n"
              "                \"isChallenge\": 1,\n"
              "                \"sameDay\": 1\n"
              "            },\n"
              "            \"challengeCount\": 1\n"
              "        }\n"
              "    }\n"
              "}");

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->clearWrittenFiles();
    stats->setChallengeData(2024, 5, 17, true);
    EXPECT_EQ(stats->getChallengeCount(2024, 5), 1);
    EXPECT_TRUE(files->writtenFiles().empty()) << "a date counts once and is not saved again";

    // Won a day late, and kept in memory until some later save.
    stats->setChallengeData(2024, 5, 16, false);
    EXPECT_TRUE(stats->getIsChallenge(2024, 5, 16));
    EXPECT_FALSE(stats->getSameDayChallenge(2024, 5, 16));
    EXPECT_EQ(stats->getChallengeCount(2024, 5), 2);
    EXPECT_TRUE(files->writtenFiles().empty());
    EXPECT_EQ(stats->getChallengeCount(2024, 4), 0);
    EXPECT_FALSE(stats->getIsChallenge(2023, 5, 16));
    EXPECT_EQ(StatisticsMgr::getFormatString(2024, 5, 17), "/2024/5/17");
    EXPECT_EQ(StatisticsMgr::getFormatString(2024, 0, 3), "/2024/3");
}

// What an earlier process saved, hand-edited in places: values of another type read as absent.
TEST_F(StatisticsMgrTest, SavedDocumentIsReadBackAndMistypedValuesReadAsAbsent) {
    writeFile(path(), R"({"2024": {"4": {"2": {"isChallenge": 1, "sameDay": 0}, "3": {"isChallenge": "1"},
                                  "challengeCount": 2.0},
                            "5": {"challengeCount": "7"}},
                   "2023": 5})");
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    EXPECT_TRUE(stats->getIsChallenge(2024, 4, 2));
    EXPECT_FALSE(stats->getSameDayChallenge(2024, 4, 2));
    EXPECT_FALSE(stats->getIsChallenge(2024, 4, 3));
    EXPECT_EQ(stats->getChallengeCount(2024, 4), 2);
    EXPECT_EQ(stats->getChallengeCount(2024, 5), 0);

    // A mistyped record does not stop the date from being recorded.
    stats->setChallengeData(2024, 4, 3, false);
    EXPECT_TRUE(stats->getIsChallenge(2024, 4, 3));
    EXPECT_EQ(stats->getChallengeCount(2024, 4), 3);
    stats->setChallengeData(2024, 5, 1, false);
    EXPECT_EQ(stats->getChallengeCount(2024, 5), 1);
    stats->setChallengeData(2023, 1, 1, false);
    EXPECT_TRUE(stats->getIsChallenge(2023, 1, 1));
}

TEST_F(StatisticsMgrTest, FailedSaveLeavesTheOldFileAsItWas) {
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    stats->setChallengeData(2024, 5, 17, true);
    const std::string before = TempDir::read(path());
    stats->setChallengeData(2024, 5, 10, false);
    engine::AtomicFile::failNextWriteAfter(before.size() / 2);
    EXPECT_FALSE(stats->saveData());
    EXPECT_EQ(TempDir::read(path()), before);
    EXPECT_TRUE(engine::AtomicFile::temporariesOf(path()).empty());
    EXPECT_TRUE(stats->saveData());
    EXPECT_NE(TempDir::read(path()).find("\"10\""), std::string::npos);
}

struct StoredFile {
    const char* name;
    const char* text;
    bool damaged;  // false: too short to count as a file
};

void PrintTo(const StoredFile& stored, std::ostream* out) {
    *out << stored.name;
}

class StatisticsFileTest : public StatisticsMgrTest, public ::testing::WithParamInterface<StoredFile> {};

// Each stored file in a process of its own: the document is loaded once per process.
TEST_P(StatisticsFileTest, UnreadableFileIsKeptAsideNotReplaced) {
    const StoredFile& stored = GetParam();
    writeFile(path(), stored.text);

    StatisticsMgr* stats = StatisticsMgr::getInstance();
    EXPECT_FALSE(stats->getIsChallenge(2024, 5, 2));
    EXPECT_EQ(TempDir::exists(aside(1)), stored.damaged);
    if (stored.damaged) {
        EXPECT_EQ(TempDir::read(aside(1)), stored.text);
        EXPECT_EQ(testsupport::logLinesWith("kept as " + aside(1)), 1u);
    }

    // The next win starts a fresh file; the old history stays where it was put.
    stats->setChallengeData(2024, 5, 17, true);
    EXPECT_EQ(stats->getChallengeCount(2024, 5), 1);
    EXPECT_NE(TempDir::read(path()).find("\"17\""), std::string::npos);
    if (stored.damaged) {
        EXPECT_EQ(TempDir::read(aside(1)), stored.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stored, StatisticsFileTest,
    ::testing::Values(StoredFile{"truncated", "{\n    \"2024\": {\n        \"5\": {\n            \"2\": {\n",
                                 true},
                      StoredFile{"array", "[]", true}, StoredFile{"number", "17", true},
                      // A number beyond a double has no JSON form to write back: the file counts as damaged.
                      StoredFile{"a_number_beyond_a_double",
                                 "{\"2024\": {\"times\": 1, \"total\": 2e308, \"max\": 1}}", true},
                      StoredFile{"empty", "", false}, StoredFile{"one_character", "{", false}),
    [](const ::testing::TestParamInfo<StoredFile>& stored) { return std::string(stored.param.name); });

// A file that is there but cannot be read is kept aside like one that does not parse, and the next
// record never writes over it. Each in a process of its own.
class StatisticsUnreadableTest : public StatisticsMgrTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(StatisticsUnreadableTest, IsKeptAsideNeverWrittenOver) {
    const std::string kind = GetParam();
    if (kind == "folder") {
        std::filesystem::create_directories(path() + "/inside");
    } else {
        // Reading this file fails with an I/O error.
        std::filesystem::create_symlink("/proc/self/mem", path());
    }
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    EXPECT_EQ(testsupport::logLinesWith("kept as " + aside(1)), 1u);
    if (kind == "folder") {
        EXPECT_TRUE(std::filesystem::is_directory(aside(1) + "/inside"));
    } else {
        EXPECT_EQ(std::filesystem::read_symlink(aside(1)), "/proc/self/mem");
    }
    stats->setChallengeData(2024, 5, 17, true);
    EXPECT_EQ(stats->getChallengeCount(2024, 5), 1);
    EXPECT_NE(TempDir::read(path()).find("\"17\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Unreadable, StatisticsUnreadableTest, ::testing::Values("folder", "io_error"),
                         [](const ::testing::TestParamInfo<const char*>& kind) {
                             return std::string(kind.param);
                         });

// RapidJSON's writer cannot write an infinity: the save is refused whole instead of leaving cut-off
// JSON such as {"total": .
TEST_F(StatisticsMgrTest, ADocumentHoldingANumberThatIsNotFiniteIsNotWritten) {
    const std::string stored = "{\"2024\": {\"times\": 1, \"total\": 10.0, \"max\": 10.0}}";
    writeFile(path(), stored);
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    stats->setStatisticsDataNew(2024, 5, 17, std::numeric_limits<float>::infinity(), false);
    EXPECT_FALSE(stats->saveData());
    EXPECT_EQ(TempDir::read(path()), stored);
    EXPECT_EQ(testsupport::logLinesWith("not finite"), 1u);
}

TEST_F(StatisticsMgrTest, SecondDamagedFileGetsTheNextNameAside) {
    writeFile(aside(1), "older");
    writeFile(path(), "{\"2024\"");
    StatisticsMgr::getInstance();
    EXPECT_EQ(TempDir::read(aside(1)), "older");
    EXPECT_EQ(TempDir::read(aside(2)), "{\"2024\"");
    EXPECT_FALSE(TempDir::exists(path()));
}

// The records no screen reads or writes yet.
TEST_F(StatisticsMgrTest, ScoreRecordsSumPerYearMonthAndDay) {
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    stats->setStatisticsData(300);
    stats->setStatisticsData(2024, 5, 3, 120.9f, false);
    stats->setStatisticsData(2024, 4, 30, 500.0f, false);
    EXPECT_EQ(stats->getTimesNum(2024, 0, 0), 3);
    EXPECT_EQ(stats->getTotalScore(2024, 0, 0), 920);
    EXPECT_EQ(stats->getMaxScore(2024, 0, 0), 500);
    EXPECT_EQ(stats->getTimesNum(2024, 5, 0), 2);
    EXPECT_EQ(stats->getTotalScore(2024, 5, 0), 420);
    EXPECT_EQ(stats->getMaxScore(2024, 5, 17), 300);
    EXPECT_EQ(stats->getTotalScore(2024, 5, 3), 120);

    stats->setStatisticsDataNew(2023, 1, 1, 2.5f, false);
    stats->setStatisticsDataNew(2023, 1, 2, 1.25f, false);
    EXPECT_FLOAT_EQ(stats->getTotalScoreNew(2023, 1, 0), 3.75f);
    EXPECT_FLOAT_EQ(stats->getMaxScoreNew(2023, 0, 0), 2.5f);

    stats->setIsGetTrophy(2024, 5, 1, 3);
    stats->setIsGetTrophy(2024, 5, 1, 9);
    EXPECT_EQ(stats->getIsGetTrophy(2024, 5, 1), 3);
}

TEST_F(StatisticsMgrTest, WeeklyActivitiesStartOnTheStoredWeekday) {
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    // Friday 17 May 2024: the first activity starts at that midnight and runs a week.
    const double friday = 1715904000.0;
    stats->setActivityStart(kMay17Noon);
    EXPECT_EQ(stats->getActivityAllCount(), 1);
    EXPECT_EQ(stats->getActivityId(1), 1);
    EXPECT_DOUBLE_EQ(stats->getActivityEndTime(1), friday + 604800.0);
    EXPECT_DOUBLE_EQ(stats->getLastActivityStartTime(), friday + 604800.0);
    EXPECT_TRUE(stats->getIsShowStartTips(1));
    EXPECT_EQ(stats->getActivityCount(), 1);

    stats->setActivityStart(kMay17Noon + 3600);
    EXPECT_EQ(stats->getActivityAllCount(), 1) << "not before the week is over";

    // Ten days later, a Monday: the next one starts on the Friday before.
    setClock(kMay17Noon + 10 * 86400);
    stats->setActivityStart(kMay17Noon + 10 * 86400);
    EXPECT_EQ(stats->getActivityAllCount(), 2);
    EXPECT_EQ(stats->getActivityId(2), 2);
    EXPECT_DOUBLE_EQ(stats->getActivityEndTime(2), friday + 2 * 604800.0);
    EXPECT_EQ(stats->getActivityCount(), 2);

    stats->setActivityLevel(2, 4);
    stats->setIsShowEndTips(2);
    EXPECT_EQ(stats->getActivityLevel(2), 4);
    EXPECT_FALSE(stats->getIsShowEndTips(2));
    EXPECT_TRUE(stats->getIsShowMiddleTips(2));

    EXPECT_TRUE(stats->cleanData());
    EXPECT_EQ(TempDir::read(path()), "{}");
    EXPECT_EQ(stats->getActivityAllCount(), 0);
}

TEST_F(StatisticsMgrTest, LocalDateAtATimeOfDay) {
    EXPECT_EQ(StatisticsMgr::localDateToUtcTime(static_cast<long>(kMay17Noon), 20, 30, 0), 1715977800L);
}

}  // namespace
