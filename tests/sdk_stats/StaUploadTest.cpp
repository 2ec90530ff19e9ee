// The queue in "sta.db" and its batch upload against the loopback server: batches of the 30 oldest
// rows by path, the acceptance rule, retries, pausing, and database files that do not work.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/core/Schedule.h"
#include "sdk/stats/Sta.h"
#include "tests/sdk_stats/StatsTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::Sta;
using statstest::answer;
using statstest::batches;
using statstest::kBatchRoute;
using statstest::StatsTest;

// Both ends are included: range(1, 30) holds thirty keys, a full batch.
std::vector<int> range(int first, int last) {
    std::vector<int> keys;
    for (int k = first; k <= last; ++k) {
        keys.push_back(k);
    }
    return keys;
}

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, not an error.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A "sta.db" as an earlier run left it, with rows whose texts are {"n":<i>}.
void writeEarlierRun(const std::string& file, int rows) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves just this function, which is why it returns void; the calling test
    // carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The recorder has to work with this table, so the columns must be the ones it uses. In a new
    // file AUTOINCREMENT counts from 1, so row i has key i, and the tests rely on that.
    std::string sql =
        "CREATE TABLE IF NOT EXISTS sta_track(key INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT, data TEXT);";
    for (int i = 1; i <= rows; ++i) {
        sql +=
            "insert into sta_track (url, data) values ('/sta/bonus', '{\"n\":" + std::to_string(i) + "}');";
    }
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Runs the queue against the loopback server. Keys follow the order of the inserts, which lets a
// test name the records it expects in each batch.
class StaUploadTest : public StatsTest {
protected:
    static Sta* sta() { return Sta::getInstance(); }

    // Starts the recorder and queues `count` records before the loop first ticks, so that the first
    // check, which `start` posts to the loop, finds them all committed.
    void startWithRecords(int count) {
        sta()->start("app-1", "dev-1", "1");
        for (int i = 0; i < count; ++i) {
            sta()->onBonus("coin", i);
        }
        // Waits for the inserts without running the loop. Pumping here would let the first check
        // run before the rows are in.
        statstest::drainWorker();
    }

    // Waits until the server has answered `n` batches, and the last answer has reached the loop.
    void waitForAnswers(size_t n) {
        ASSERT_TRUE(statstest::pump([this, n] {
            // The zero timeout makes this a mere look at the server. The waiting is left to pump,
            // which keeps the loop running; blocking here would hold up the very loop that sends
            // the batch.
            return server().waitFor("POST", kBatchRoute, n, std::chrono::milliseconds(0));
        })) << "batch "
            << n << " never came";
        // The server has answered, but the recorder still has to take in the reply and delete the
        // rows or set the retry timer. 300 ms leaves time for that.
        statstest::pumpFor(std::chrono::milliseconds(300));
    }

    // Steps the SDK loop clock: the retry timer counts loop time.
    static void step(float seconds) { nimbo::Schedule::getInstance()->update(seconds); }
};

TEST_F(StaUploadTest, RowsLeaveInBatchesOfThirtyOldestFirstOneInFlightAtATime) {
    // Keeps the first batch in flight for 100 ms, so that a second one sent too early would
    // overlap it and be seen by noOverlap.
    loopback::Answer slow = answer(200, "{}");
    slow.delayBeforeStatus = std::chrono::milliseconds(100);
    server().script("POST", kBatchRoute, {slow});
    // Has to be written before start, which opens the file. The 20 old rows and the 11 new records
    // make 31, one more than a batch holds, so the keys split into 1 to 30 and a lone 31.
    writeEarlierRun(databaseFile(), 20);
    startWithRecords(11);

    ASSERT_TRUE(statstest::pump([] { return batches().size() == 2; }));
    waitForAnswers(2);
    const std::vector<statstest::Batch> sent = batches();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].allKeys, range(1, 30));
    EXPECT_EQ(sent[1].allKeys, std::vector<int>{31});
    EXPECT_TRUE(loopback::noOverlap(server().requests("POST", kBatchRoute)));
    EXPECT_TRUE(statstest::storedRows(databaseFile()).empty()) << "accepted rows are deleted";
    // Key 20 is the last old row and key 21 the first new record, so this one piece of text shows
    // both the order and the key spliced in front.
    EXPECT_NE(sent[0].body.find(R"({"key":20,"n":20},{"key":21,"app_id":"app-1",)"), std::string::npos)
        << "rows of the earlier run go first";
    EXPECT_TRUE(errors().empty());
}

TEST_F(StaUploadTest, ABatchIsOneGzipObjectOfPathsInByteOrderWithTheKeySplicedFirst) {
    sta()->start("app-1", "dev-1", "1");
    // The records go in as start, level, start and get the keys 1, 2 and 3. Grouping by path puts
    // "/sta/level" first, since 'l' sorts before 's', so the order of insertion holds only within
    // a path.
    sta()->onEventStart(true, false);
    sta()->onEventLevel(1, Sta::LevelWin, false, false, 0, 0, 0, 0, nullptr);
    sta()->onEventStart(false, false);
    statstest::drainWorker();
    ASSERT_TRUE(statstest::pump([] { return !batches().empty(); }));

    const loopback::Request request = server().requests("POST", kBatchRoute).front();
    const statstest::Batch batch = statstest::readBatch(request);
    ASSERT_TRUE(batch.parsed) << batch.body;
    EXPECT_EQ(batch.paths, (std::vector<std::string>{"/sta/level", "/sta/start"}));
    EXPECT_EQ(batch.keys.at("/sta/level"), std::vector<int>{2});
    EXPECT_EQ(batch.keys.at("/sta/start"), (std::vector<int>{1, 3}));
    // A search backwards from position 0 can match nowhere but at the start, so a result of 0
    // means that the body begins with this text.
    EXPECT_EQ(batch.body.rfind(R"({"/sta/level":[{"key":2,"app_id":"app-1","country":)", 0), 0u)
        << batch.body;
    EXPECT_EQ(batch.body.find(' '), std::string::npos) << "compact";

    EXPECT_EQ(request.listener, loopback::Listener::Tls);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/sta/batch2");
    ASSERT_TRUE(request.inflated.has_value()) << "a gzip stream";
    EXPECT_FALSE(request.header("Content-Type").has_value());
    EXPECT_EQ(request.header("Content-Encoding"), std::optional<std::string>("gzip"));
    // The length counts the compressed bytes on the wire, which request.body holds; the unpacked
    // text is in request.inflated.
    EXPECT_EQ(request.header("Content-Length"),
              std::optional<std::string>(std::to_string(request.body.size())));
    // -1 stands for a header that was not found. The two checks after the loop cover both headers:
    // encoding must be at least 0 and length greater still, so a length of -1 fails as well.
    int encoding = -1;
    int length = -1;
    for (size_t i = 0; i < request.headers.size(); ++i) {
        if (request.headers[i].first == "Content-Encoding") {
            encoding = static_cast<int>(i);
        }
        if (request.headers[i].first == "Content-Length") {
            length = static_cast<int>(i);
        }
    }
    EXPECT_GE(encoding, 0);
    EXPECT_LT(encoding, length) << "Content-Encoding, then Content-Length";
}

TEST_F(StaUploadTest, AFailedReplyKeepsTheBatchAndSendsItAgainSixSecondsLater) {
    loopback::Answer dropped;
    dropped.close = loopback::Answer::Close::NoAnswer;
    // Six of these eight replies have status 200, so the status alone does not make a reply good.
    // The body must parse to something other than null, and an "err" member refuses the batch by
    // being there, even if its value is null.
    const std::vector<std::pair<const char*, loopback::Answer>> failures = {
        {"an err member", answer(200, R"({"err":1})")},
        {"an empty body", answer(200, "")},
        {"status 500", answer(500, "{}")},
        {"a dropped connection", dropped},
        {"a null root", answer(200, "null")},
        {"a body that is not JSON", answer(200, "ok")},
        {"an err member that is null", answer(200, R"({"ok":1,"err":null})")},
        {"nested deeper than the parser allows",
         answer(200, std::string(100000, '[') + std::string(100000, ']'))},
    };
    std::vector<loopback::Answer> answers;
    for (const auto& failure : failures) {
        answers.push_back(failure.second);
    }
    // Accepts the batch at last, after one refusal for each failure.
    answers.push_back(answer(200, "{}"));
    server().script("POST", kBatchRoute, answers);
    startWithRecords(2);

    for (size_t i = 0; i < failures.size(); ++i) {
        waitForAnswers(i + 1);
        // Adds no time. The 5.9 that follows leaves the timer just short of six seconds, and the
        // 0.2 further down takes it to 6.1.
        step(0.0f);
        step(5.9f);
        // Gives a batch sent too early the time to reach the server. Without it the count could
        // look right while a request was still on its way.
        statstest::pumpFor(std::chrono::milliseconds(50));
        EXPECT_EQ(server().count("POST", kBatchRoute), i + 1) << failures[i].first << ": nothing before 6 s";
        EXPECT_EQ(statstest::storedRows(databaseFile()).size(), 2u) << failures[i].first;
        step(0.2f);
        // Round i waits for batch i + 2: the first send, one resend for each earlier failure and
        // the one just triggered. In the first round that is batch 2.
        ASSERT_TRUE(statstest::pump([i] { return batches().size() == i + 2; })) << failures[i].first;
        EXPECT_EQ(batches().back().allKeys, (std::vector<int>{1, 2})) << failures[i].first;
    }
    waitForAnswers(failures.size() + 1);
    EXPECT_TRUE(statstest::storedRows(databaseFile()).empty()) << "{} is accepted";
    EXPECT_TRUE(errors().empty());
}

TEST_F(StaUploadTest, AReplyIsAcceptedWhenItParsesToSomethingWithoutAnErrMember) {
    // The root may be an object, an array, a number or a string. In [{"err":1}] the member belongs
    // to an element of the array and not to the root, so it does not count.
    const std::vector<std::string> accepted = {"{}", R"({"ok":true})", "[]", R"([{"err":1}])",
                                               "0",  R"("done")"};
    std::vector<loopback::Answer> answers;
    for (const std::string& body : accepted) {
        answers.push_back(answer(200, body));
    }
    server().script("POST", kBatchRoute, answers);
    startWithRecords(1);
    for (size_t i = 0; i < accepted.size(); ++i) {
        waitForAnswers(i + 1);
        EXPECT_TRUE(statstest::storedRows(databaseFile()).empty()) << accepted[i];
        // Gives the next reply a batch of its own: round 0 queues key 2, which the second reply
        // answers. The record queued in the last round has no scripted reply, and the test does
        // not wait for it.
        sta()->onBonus("coin", static_cast<double>(i));
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(StaUploadTest, AnInsertAfterAFailureResendsAtOnceAndTheTimerThenSkips) {
    // The 500 ms keep the second batch in flight while the test fires the retry timer and queues
    // key 4.
    loopback::Answer slowOk = answer(200, "{}");
    slowOk.delayBeforeStatus = std::chrono::milliseconds(500);
    server().script("POST", kBatchRoute, {answer(500, ""), slowOk, answer(200, "{}")});
    startWithRecords(2);
    // After the status 500 the batch with keys 1 and 2 is waiting to be sent again, and the retry
    // timer is set.
    waitForAnswers(1);

    sta()->onBonus("after the failure", 3);  // key 3
    ASSERT_TRUE(statstest::pump([this] { return server().count("POST", kBatchRoute) == 2; }))
        << "the insert's check resends the waiting batch without the timer";
    step(6.0f);  // the retry fires while that batch is in flight
    EXPECT_EQ(consoleLinesWith("Sta::onRetry skip"), 1u);
    sta()->onBonus("during the send", 4);  // key 4
    // Makes sure that key 4 is in the table before the reply arrives. The delete after the reply
    // must go by the keys that were sent; one that emptied the table would lose keys 3 and 4.
    statstest::drainWorker();

    ASSERT_TRUE(statstest::pump([] { return batches().size() == 3; }));
    waitForAnswers(3);
    const std::vector<statstest::Batch> sent = batches();
    EXPECT_EQ(sent[1].allKeys, (std::vector<int>{1, 2})) << "the same batch again";
    EXPECT_EQ(sent[2].allKeys, (std::vector<int>{3, 4})) << "rows queued meanwhile survive the delete";
    EXPECT_TRUE(loopback::noOverlap(server().requests("POST", kBatchRoute)));
    EXPECT_TRUE(statstest::storedRows(databaseFile()).empty());
    step(0.0f);
    step(6.0f);
    statstest::pumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(server().count("POST", kBatchRoute), 3u) << "the retry timer fired once";
}

TEST_F(StaUploadTest, WhilePausedRowsAreQueuedAndLoadedButNoneLeavesUntilResume) {
    sta()->start("app-1", "dev-1", "1");
    sta()->pause();
    // Lets the check posted by start run over the empty table first, so the rows below are picked
    // up by the checks of their own inserts.
    statstest::pumpFor(std::chrono::milliseconds(20));
    sta()->onBonus("coin", 1);
    sta()->onBonus("coin", 2);
    statstest::drainWorker();
    statstest::pumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(server().count("POST", kBatchRoute), 0u);
    EXPECT_EQ(statstest::storedRows(databaseFile()).size(), 2u);
    EXPECT_GE(consoleLinesWith("Sta::sendEvent:skip by paused!"), 1u) << "a batch was loaded and held";

    // The console lines add up and the inserts may have written more than one, so the direct call
    // is measured against the count before it.
    const size_t skipped = consoleLinesWith("Sta::sendEvent:skip by paused!");
    sta()->sendEvent();
    statstest::pumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(consoleLinesWith("Sta::sendEvent:skip by paused!"), skipped + 1);
    EXPECT_EQ(server().count("POST", kBatchRoute), 0u);

    // Nothing is inserted and the clock is not stepped after this, so resume itself has to send
    // the batch that was held.
    sta()->resume();
    ASSERT_TRUE(statstest::pump([] { return batches().size() == 1; }));
    EXPECT_EQ(batches()[0].allKeys, (std::vector<int>{1, 2}));
}

// SQLite keeps no checksum of a row: a damaged one must not stop the rows around it.
TEST_F(StaUploadTest, ARowThatIsNotARecordIsDeletedWithOneLineAndTheOthersGoInOneValidBatch) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
    // Keys 1 to 6 in order: a good row, one with a zero byte inside, an array, an empty object,
    // one without its closing brace, and a good one with a space in front. Rows 2, 3 and 5 cannot
    // be sent; 1, 4 and 6 can.
    const char* sql =
        "CREATE TABLE IF NOT EXISTS sta_track(key INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT, data TEXT);"
        "insert into sta_track (url, data) values ('/sta/bonus', '{\"n\":1}');"
        "insert into sta_track (url, data) values ('/sta/bonus', '{\"a\":1' || char(0) || '}');"
        "insert into sta_track (url, data) values ('/sta/bonus', '[1]');"
        "insert into sta_track (url, data) values ('/sta/bonus', '{}');"
        "insert into sta_track (url, data) values ('/sta/bonus', '{\"n\":5');"
        "insert into sta_track (url, data) values ('/sta/level', ' {\"n\":6}');";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    startWithRecords(1);  // key 7

    ASSERT_TRUE(statstest::pump([] { return batches().size() == 1; }));
    waitForAnswers(1);
    const statstest::Batch batch = batches().front();
    ASSERT_TRUE(batch.parsed) << batch.body;
    EXPECT_EQ(batch.keys.at("/sta/bonus"), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(batch.keys.at("/sta/level"), std::vector<int>{6});
    // Splicing the key into {} must not leave a comma behind, which would make the whole batch
    // invalid JSON.
    EXPECT_NE(batch.body.find(R"({"key":4})"), std::string::npos) << "an empty record stays an object";
    // Rows 2, 3 and 5 were in no batch, so no reply can clear them and they need a delete of their
    // own. Left in the table, they would be loaded again as the oldest rows.
    EXPECT_TRUE(statstest::storedRows(databaseFile()).empty()) << "the damaged rows are gone too";
    for (int key : {2, 3, 5}) {
        EXPECT_EQ(consoleLinesWith("Sta: row " + std::to_string(key) + " of /sta/bonus is not a JSON object"),
                  1u);
    }
    // The total matches the three lines checked above, so no good row was reported as damaged.
    EXPECT_EQ(consoleLinesWith("is not a JSON object"), 3u);
    EXPECT_TRUE(errors().empty());
}

// Another connection (a backup, a second process) holding a read lock for 200 ms makes the queue
// wait instead of losing the records.
TEST_F(StaUploadTest, ARecordWaitsOutAShortLockOfAnotherConnection) {
    // A refused batch keeps its rows, so all five are still there to be counted at the end.
    server().script("POST", kBatchRoute, {answer(500, "")});
    startWithRecords(0);
    // Lets start and its first check finish, so that the table exists before the lock is taken on
    // it.
    statstest::pumpFor(std::chrono::milliseconds(50));
    {
        statstest::ReadLock lock(databaseFile(), "sta_track", std::chrono::milliseconds(200));
        ASSERT_TRUE(lock.held());
        for (int i = 0; i < 5; ++i) {
            sta()->onBonus("coin", i);
        }
        // Drained inside the block, while the lock object still lives, so the inserts have to meet
        // the lock.
        statstest::drainWorker();
    }
    statstest::pumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(statstest::storedRows(databaseFile()).size(), 5u);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StaUploadTest, WithoutAWritablePathNothingIsOpenedOrSent) {
    // Must be answered before start, which is where the path of the database is needed.
    jvm::answer("NBHelper", "getWritablePath", "\"\"");
    sta()->start("app-1", "dev-1", "1");
    sta()->onBonus("coin", 1);
    statstest::drainWorker();
    statstest::pumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(databaseFile()));
    EXPECT_FALSE(std::filesystem::exists("sta.db")) << "nothing in the current directory either";
    EXPECT_EQ(server().count("POST", kBatchRoute), 0u);
    EXPECT_TRUE(errors().empty());
}

// Files that do not work as "sta.db": each statement's failure is reported, nothing crashes, and
// the file is left as it was.
enum class BadFile { NotADatabase, ADirectory, LockedForWriting };

// LockedForWriting leaves the switch and uses the last return, so the function ends with a value
// on each path without a default label.
const char* nameOf(BadFile kind) {
    switch (kind) {
        case BadFile::NotADatabase:
            return "NotADatabase";
        case BadFile::ADirectory:
            return "ADirectory";
        case BadFile::LockedForWriting:
            break;
    }
    return "LockedForWriting";
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of BadFile. Failure messages then show the name and not a number or raw bytes.
void PrintTo(BadFile kind, std::ostream* out) {
    *out << nameOf(kind);
}

class StaBadFileTest : public StaUploadTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StaBadFileTest, EachFailedStatementIsReportedAndTheFileLeftAlone) {
    const std::string file = databaseFile();
    // Stays null for the first two kinds. When it is set, it is the connection that holds the
    // lock, and it has to be released and closed at the end.
    sqlite3* holder = nullptr;
    // The errors that must be reported, each at least once and in any order. The loop after the
    // wait makes sure that no others are.
    std::vector<std::string> expected;
    switch (GetParam()) {
        case BadFile::NotADatabase: {
            // SQLite opens a file lazily, so the bad header comes to light when the first
            // statement runs, not at sqlite3_open.
            std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
            expected = {"Sta/checkDB", "Sta/addEvent"};
            break;
        }
        case BadFile::ADirectory:
            std::filesystem::create_directory(file);
            expected = {"Sta/checkDB", "Sta/addEvent"};
            break;
        case BadFile::LockedForWriting:
            // Another connection holds the write lock: rows can be read and sent, not written or
            // deleted.
            writeEarlierRun(file, 1);
            ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
            // Takes the write lock at once, without waiting for a first write, and keeps it until
            // the ROLLBACK at the end.
            ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
            expected = {"Sta/deleteDB", "Sta/addEvent"};
            break;
    }
    // Taken after the bad file is in place and before start, so any change found later was made by
    // the recorder. A directory has no bytes to compare and is just checked to be one still.
    const bool isFile = std::filesystem::is_regular_file(file);
    const std::string before = isFile ? fileBytes(file) : std::string();

    sta()->start("app-1", "dev-1", "1");
    // Lets the first check run before the insert. With the locked file, this is when the old row
    // can be sent.
    statstest::pumpFor(std::chrono::milliseconds(100));
    sta()->onBonus("coin", 1);
    ASSERT_TRUE(statstest::pump([this, &expected] {
        const std::vector<std::string> heard = errors();
        for (const std::string& e : expected) {
            if (std::find(heard.begin(), heard.end(), e) == heard.end()) {
                return false;
            }
        }
        return true;
    })) << "heard "
        << ::testing::PrintToString(errors()) << " batches " << server().count("POST", statstest::kBatchRoute)
        << " rows " << statstest::storedRows(file).size();
    for (const std::string& e : errors()) {
        EXPECT_NE(std::find(expected.begin(), expected.end(), e), expected.end()) << e;
    }
    if (isFile) {
        // For the locked file, equal bytes mean that neither the delete nor the insert got through
        // in part.
        EXPECT_EQ(fileBytes(file), before);
    } else {
        EXPECT_TRUE(std::filesystem::is_directory(file));
    }

    if (holder) {
        // Once the file can be written again, the acknowledged row goes.
        sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
        // The test queues nothing more, so running the loop must be enough for the failed delete
        // to be tried again.
        ASSERT_TRUE(statstest::pump([&file] { return statstest::storedRows(file).empty(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, StaBadFileTest,
                         ::testing::Values(BadFile::NotADatabase, BadFile::ADirectory,
                                           BadFile::LockedForWriting),
                         [](const ::testing::TestParamInfo<BadFile>& test) {
                             return std::string(nameOf(test.param));
                         });

}  // namespace
