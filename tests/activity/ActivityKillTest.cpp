// The progress and match files survive a kill at any instant: a child wins levels, completes
// postcards, ends matches and adds match scores, one save each, and is killed with SIGKILL at random
// moments, round after round, until kills have cut into writes of every length of the progress file.
// After every kill the files must hold what the child last reported saved or what it was saving, byte
// for byte, and the next open of each leaves no temporary file behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ActivityTestSupport.h"
#include "app/ActivityRecords.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

namespace {

using activitytest::ActivityFixture;

constexpr int kPostcards = 12;
constexpr int kLevels = 34;
constexpr int kLengthBuckets = 8;

// Match 0 runs at the test's clock; postcards 1 to 12 are in the calendar for the test aid to win.
std::string calendar() {
    std::string text = R"({"0": {"startTime": "2024-03-12 00:00:00", "day": 3, "type": 1, "resId": 99})";
    for (int id = 1; id <= kPostcards; ++id) {
        text += ", \"" + std::to_string(id) +
                R"(": {"startTime": "2024-04-01 00:00:00", "day": 7, "type": 0, "levels": )" +
                activitytest::levelList(kLevels) + "}";
    }
    return text + "}";
}

// Simulated players that never play: after the table is built, nothing in the match draws.
std::string quietTable() {
    std::string text = "[";
    for (int id = 1; id <= 99; ++id) {
        text +=
            (id > 1 ? "," : "") + std::string("{\"id\": ") + std::to_string(id) +
            R"(, "start_min": 10, "start_max": 90, "time_cd": 10, "if_play": 0, "score_min": 1, "score_max": 2})";
    }
    return text + "]";
}

// Step k of the player's play, each one save of one file: mostly a won level (postcards in turn, their
// levels in order, so the file grows as postcards complete), every 7th the end of a match with new
// places, every 5th other a finished game's match score.
void play(int k) {
    if (k % 7 == 0) {
        const int m = k / 7;
        ActivityManager::instance()->setMatchGameReword(1 + m % 4, (m + 1) % 5);
    } else if (k % 5 == 0) {
        MatchGameManager::getInstance()->addSelfScore(static_cast<float>(k));
    } else {
        const int won = k - k / 7 - (k / 5 - k / 35) - 1;  // the won levels before this one
        ActivityManager::instance()->addTestData(1 + won / kLevels, 1 + won % kLevels);
    }
}

int steps() {
    const int levels = kPostcards * kLevels;
    int k = 0;
    for (int won = 0; won < levels; ++k) {
        if ((k + 1) % 7 != 0 && (k + 1) % 5 != 0) {
            ++won;
        }
    }
    return k;
}

bool writeAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

class ActivityKillTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        writeScrambledAsset("jsons/robotrank.txt", quietTable());
        installCalendar(calendar());
        stored(0, true, false);
        // A minute into the match: no initial scores, no chances, ever.
        setClock(utc(2024, 3, 12, 8, 1));
        manager()->initData();
        ASSERT_EQ(manager()->getType(), 1);
        ASSERT_EQ(match()->getPlayerDatas(kMatchSortTotal).size(), 100u);
    }

    // The files after each step, as the child of a clean run leaves them: entry 0 is the start.
    struct Snapshot {
        std::string progress;
        std::string match;
    };
    std::vector<Snapshot> cleanRun(int count) {
        testsupport::TempDir out;
        const std::string listing = out.file("snapshots");
        const pid_t child = ::fork();
        if (child == 0) {
            restartOnFiles();
            std::ofstream file(listing, std::ios::binary);
            auto record = [&] {
                for (const std::string& text : {progress(), testsupport::TempDir::read(matchPath(0))}) {
                    file << text.size() << ' ' << text;
                }
            };
            record();
            for (int k = 1; k <= count; ++k) {
                play(k);
                record();
            }
            file.close();
            ::_exit(file ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::vector<Snapshot> snapshots;
        std::istringstream in(testsupport::TempDir::read(listing));
        for (size_t size; in >> size;) {
            Snapshot s;
            in.get();
            s.progress.resize(size);
            in.read(&s.progress[0], static_cast<std::streamsize>(size));
            in >> size;
            in.get();
            s.match.resize(size);
            in.read(&s.match[0], static_cast<std::streamsize>(size));
            snapshots.push_back(std::move(s));
        }
        // The clean run's files are the start of every killed one.
        writeFile(progressPath(), snapshots.front().progress);
        writeFile(matchPath(0), snapshots.front().match);
        return snapshots;
    }

    // A new run of the app on the files as the last one left them: the activity chosen again at
    // start-up, the match table read from its file.
    static void restartOnFiles() {
        match()->reset();
        manager()->initData();
    }

    // What a new open finds: the whole file, with no temporary left beside it afterwards.
    static std::string openFile(const std::string& path, bool& temporaryLeft) {
        std::string text;
        engine::FileUtils::getInstance()->readFile(path, text);
        temporaryLeft = temporaryLeft || !engine::AtomicFile::temporariesOf(path).empty();
        return text;
    }
};

TEST_F(ActivityKillTest, AKilledSaveLeavesTheLastSavedFilesOrTheOnesBeingSaved) {
    const int count = steps();
    const std::vector<Snapshot> expected = cleanRun(count);
    ASSERT_EQ(expected.size(), static_cast<size_t>(count) + 1);
    const size_t longest = expected.back().progress.size();
    ASSERT_GT(longest, 1200u);

    std::mt19937 delays(20240312);
    std::set<size_t> lengthsCut;  // buckets of the progress file's length at the save a kill fell in
    int next = 1;
    int rounds = 0;
    for (; next <= count && (rounds < 40 || lengthsCut.size() < kLengthBuckets) && rounds < 800; ++rounds) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            restartOnFiles();
            for (int k = next; k <= count; ++k) {
                play(k);
                if (!writeAll(fds[1], &k, sizeof k)) {
                    ::_exit(1);
                }
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        // A drawn number of ended steps, then a drawn instant into the next: counted in steps rather
        // than in time, so that a slow build cuts into as many saves as a fast one.
        int reported = next - 1;
        int k = 0;
        for (unsigned wait = delays() % 8; wait > 0 && ::read(fds[0], &k, sizeof k) == sizeof k; --wait) {
            reported = k;
        }
        ::usleep(delays() % 2500);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(fds[0], &k, sizeof k) == sizeof k) {
            reported = k;
        }
        ::close(fds[0]);
        if (!WIFSIGNALED(status)) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << rounds;
            ASSERT_EQ(reported, count);
        }

        bool temporaryLeft = false;
        const std::string progressFound = openFile(progressPath(), temporaryLeft);
        const std::string matchFound = openFile(matchPath(0), temporaryLeft);
        ASSERT_FALSE(temporaryLeft) << "round " << rounds << ": a temporary outlived the next open";
        const Snapshot& last = expected[static_cast<size_t>(reported)];
        const Snapshot& saving = expected[static_cast<size_t>(std::min(reported + 1, count))];
        ASSERT_TRUE(progressFound == last.progress || progressFound == saving.progress)
            << "round " << rounds << ": the progress file holds neither step " << reported
            << " nor the next: " << progressFound.substr(0, 200);
        ASSERT_TRUE(matchFound == last.match || matchFound == saving.match)
            << "round " << rounds << ": the match file holds neither step " << reported << " nor the next";
        ASSERT_TRUE(activityrecords::readFile(progressFound).sound);
        const bool savedNext = progressFound == saving.progress && matchFound == saving.match &&
                               (saving.progress != last.progress || saving.match != last.match);
        if (WIFSIGNALED(status) && saving.progress != last.progress) {
            lengthsCut.insert(saving.progress.size() * kLengthBuckets / (longest + 1));
        }
        next = (savedNext ? reported + 1 : reported) + 1;
    }
    EXPECT_EQ(lengthsCut.size(), static_cast<size_t>(kLengthBuckets))
        << "kills fell into saves of only some lengths of the progress file";
    RecordProperty("rounds", rounds);
    RecordProperty("steps", next - 1);
}

}  // namespace
