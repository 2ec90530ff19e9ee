/*
 * Exercises the singleton KeyValueStore through its whole life: typed writes in memory, flushes
 * appended to a journal file, compaction, and reopening. Two reloads stand for the ways a process
 * ends: reloadAfterKill returns to what the file holds, while reloadAfterCleanShutdown saves
 * pending writes first. Most checks therefore write, flush, reload and compare entries, with the
 * log telling whether the file was read without complaint. The later tests edit the journal's
 * bytes directly, or kill a real writer process, to pin down what survives.
 */
#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

using engine::KeyValueStore;
using engine::Log;
using engine::LogLevel;
using engine::StoreType;
using engine::StoreValue;
using testsupport::TempDir;

namespace {

// The store and the log are shared by the whole process, so SetUp clears the log and points the
// store at this test's own temporary folder.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
        engine::FileUtils::getInstance()->setWritableDirectory(dir.path());
    }
    static KeyValueStore* store() { return KeyValueStore::getInstance(); }
    std::string path() const { return dir.file(KeyValueStore::kFileName); }
    // Counts errors only; a warning, such as the one for a torn tail, does not show here.
    static size_t errorLines() {
        size_t n = 0;
        for (const auto& r : Log::records()) {
            n += r.level == LogLevel::Error;
        }
        return n;
    }
    // Comparing bits tells apart what == cannot: -0.0f equals 0.0f, and a NaN is not even equal to
    // itself.
    static uint32_t floatBits(float f) {
        uint32_t b;
        std::memcpy(&b, &f, sizeof b);
        return b;
    }
    static uint64_t doubleBits(double d) {
        uint64_t b;
        std::memcpy(&b, &d, sizeof b);
        return b;
    }

    TempDir dir;
};

}  // namespace

TEST_F(KeyValueStoreTest, EveryTypeSurvivesARestartBitForBit) {
    // The explicit length of 8 keeps the two zero bytes, where a plain C string would end after
    // "PNG".
    const std::string picture("\x89PNG\0\0\x01\xff", 8);
    // The float next above 0.1f differs in its last bit, which a store rounding through short
    // decimal text would lose.
    const float oddFloat = std::nextafter(0.1f, 1.0f);
    // The smallest int, written as a subtraction because 2147483648 does not fit in an int before
    // the minus is applied.
    store()->setInt("My_Coins", -2147483647 - 1);
    store()->setBool("PLAY_SOUND", false);
    store()->setFloat("4_GAME_BEST_SCORE_BY_TYPE", oddFloat);
    store()->setFloat("negativeZero", -0.0f);
    store()->setDouble("TALaunchTime", 1715904000.25);
    store()->setDouble("nan", std::numeric_limits<double>::quiet_NaN());
    store()->setString("AD_BG_DATA_L", picture);
    store()->setString("PREFERRED_LANGUAGE", "");
    ASSERT_TRUE(store()->flush());

    // The kill comes first, so the values read in that round can only come from the flushed file.
    for (auto reload : {&KeyValueStore::reloadAfterKill, &KeyValueStore::reloadAfterCleanShutdown}) {
        (store()->*reload)();
        EXPECT_EQ(store()->getInt("My_Coins", 5), -2147483647 - 1);
        EXPECT_FALSE(store()->getBool("PLAY_SOUND", true));
        EXPECT_EQ(floatBits(store()->getFloat("4_GAME_BEST_SCORE_BY_TYPE")), floatBits(oddFloat));
        EXPECT_EQ(floatBits(store()->getFloat("negativeZero", 1.0f)), floatBits(-0.0f));
        EXPECT_EQ(store()->getDouble("TALaunchTime"), 1715904000.25);
        EXPECT_EQ(doubleBits(store()->getDouble("nan")),
                  doubleBits(std::numeric_limits<double>::quiet_NaN()));
        EXPECT_EQ(store()->getString("AD_BG_DATA_L"), picture);
        // The default "x" shows that a stored empty string counts as present.
        EXPECT_EQ(store()->getString("PREFERRED_LANGUAGE", "x"), "");
        EXPECT_EQ(store()->typeOf("PLAY_SOUND"), StoreType::Bool);
        EXPECT_EQ(store()->typeOf("negativeZero"), StoreType::Float);
        EXPECT_EQ(store()->entries().size(), 8u);
    }
    EXPECT_TRUE(Log::records().empty());
}

// Pins what a getter returns when the stored type is not the one asked for. Numbers and bools
// convert among themselves, fractions are cut toward zero, and a value the target cannot represent
// as an int gives the caller's default. Strings convert to nothing and nothing converts to a
// string: "5" read as an int gives -7.
TEST_F(KeyValueStoreTest, ReadsAcrossTypesFollowTheConversionRules) {
    using Read = std::function<std::string(KeyValueStore*)>;
    // A default of -7 matches no converted value in the table, so a fallback can be told from a
    // conversion.
    auto asInt = [](KeyValueStore* s) { return std::to_string(s->getInt("k", -7)); };
    auto asBool = [](KeyValueStore* s) { return std::string(s->getBool("k", true) ? "true" : "false"); };
    // For the numeric cases the bool default is the opposite of the expected answer, so a getter
    // that merely returned its default would fail.
    auto asBoolDefaultFalse = [](KeyValueStore* s) {
        return std::string(s->getBool("k", false) ? "true" : "false");
    };
    auto asFloat = [](KeyValueStore* s) { return std::to_string(s->getFloat("k", -7.0f)); };
    auto asDouble = [](KeyValueStore* s) { return std::to_string(s->getDouble("k", -7.0)); };
    auto asString = [](KeyValueStore* s) { return s->getString("k", "default"); };
    struct Case {
        const char* what;
        std::function<void(KeyValueStore*)> write;
        Read read;
        std::string expected;
    };
    // The range rule differs by target: 3e9 exceeds 2147483647 and falls back to -7 as an int,
    // while -1e300 as a float becomes negative infinity.
    const std::vector<Case> cases = {
        {"int 1 as bool", [](auto s) { s->setInt("k", 1); }, asBoolDefaultFalse, "true"},
        {"int 0 as bool", [](auto s) { s->setInt("k", 0); }, asBool, "false"},
        {"int -3 as bool", [](auto s) { s->setInt("k", -3); }, asBoolDefaultFalse, "true"},
        {"float 0 as bool", [](auto s) { s->setFloat("k", 0.0f); }, asBool, "false"},
        {"double 0.5 as bool", [](auto s) { s->setDouble("k", 0.5); }, asBoolDefaultFalse, "true"},
        {"bool as int", [](auto s) { s->setBool("k", true); }, asInt, "1"},
        {"bool as float", [](auto s) { s->setBool("k", false); }, asFloat, "0.000000"},
        {"int as double", [](auto s) { s->setInt("k", 12); }, asDouble, "12.000000"},
        {"float 2.9 as int", [](auto s) { s->setFloat("k", 2.9f); }, asInt, "2"},
        {"double -2.9 as int", [](auto s) { s->setDouble("k", -2.9); }, asInt, "-2"},
        {"double beyond int as int", [](auto s) { s->setDouble("k", 3e9); }, asInt, "-7"},
        {"NaN as int", [](auto s) { s->setFloat("k", std::nanf("")); }, asInt, "-7"},
        {"double beyond float as float", [](auto s) { s->setDouble("k", -1e300); }, asFloat, "-inf"},
        {"string as int", [](auto s) { s->setString("k", "5"); }, asInt, "-7"},
        {"string as bool", [](auto s) { s->setString("k", "true"); }, asBoolDefaultFalse, "false"},
        {"string as double", [](auto s) { s->setString("k", "1.5"); }, asDouble, "-7.000000"},
        {"int as string", [](auto s) { s->setInt("k", 5); }, asString, "default"},
        {"bool as string", [](auto s) { s->setBool("k", true); }, asString, "default"},
        {"missing as int", [](auto s) { s->remove("k"); }, asInt, "-7"},
        {"missing as string", [](auto s) { s->remove("k"); }, asString, "default"},
    };
    for (const Case& c : cases) {
        // The cases share the key "k", so a write also replaces the previous case's value and
        // type.
        c.write(store());
        EXPECT_EQ(c.read(store()), c.expected) << c.what;
    }
}

TEST_F(KeyValueStoreTest, OnlyAKillLosesWritesThatWereNotFlushed) {
    store()->setInt("kept", 1);
    store()->setInt("deleted", 2);
    ASSERT_TRUE(store()->flush());
    // An addition, a removal and an overwrite, none of them flushed: the three kinds of change a
    // shutdown has to save.
    store()->setInt("NewDayStartTimes", 12);
    store()->remove("deleted");
    store()->setInt("kept", 3);

    store()->reloadAfterCleanShutdown();
    EXPECT_EQ(store()->getInt("NewDayStartTimes"), 12);
    EXPECT_EQ(store()->getInt("kept"), 3);
    EXPECT_FALSE(store()->typeOf("deleted"));

    // The same three kinds again, now lost to a kill. The store falls back to 12, 3 and no
    // "deleted", which also proves that the clean shutdown had put those on disk.
    store()->setInt("NewDayStartTimes", 13);
    store()->setInt("deleted", 4);
    store()->remove("kept");
    store()->reloadAfterKill();
    EXPECT_EQ(store()->getInt("NewDayStartTimes"), 12);
    EXPECT_EQ(store()->getInt("kept"), 3);
    EXPECT_FALSE(store()->typeOf("deleted"));
}

TEST_F(KeyValueStoreTest, RecordsWritesAndCountsEveryFlush) {
    store()->setInt("UDK_RESUME_APP_NUM", 1);
    store()->setBool("UDK_HAS_9923W_SHORTCUT", true);
    store()->remove("GAME_DATA");
    // Same key and same value as the first write: the record of writes logs calls, not changes, so
    // this makes the fourth entry.
    store()->setInt("UDK_RESUME_APP_NUM", 1);
    EXPECT_EQ(store()->flushCount(), 0u);
    const auto& writes = store()->writes();
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[0].key, "UDK_RESUME_APP_NUM");
    EXPECT_EQ(writes[0].value, StoreValue{int32_t{1}});
    EXPECT_EQ(writes[1].value->type(), StoreType::Bool);
    EXPECT_EQ(writes[2].key, "GAME_DATA");
    // A removal is recorded as its key with no value.
    EXPECT_FALSE(writes[2].value.has_value());

    ASSERT_TRUE(store()->flush());
    // Nothing changed since the flush before, yet it is counted.
    ASSERT_TRUE(store()->flush());
    EXPECT_EQ(store()->flushCount(), 2u);
    store()->clearWrites();
    EXPECT_TRUE(store()->writes().empty());
}

TEST_F(KeyValueStoreTest, AFlushAppendsOnlyWhatChanged) {
    for (int i = 0; i < 200; ++i) {
        store()->setString("key" + std::to_string(i), std::string(100, 'v'));
    }
    ASSERT_TRUE(store()->flush());
    const uint64_t full = store()->fileSize();
    EXPECT_GT(full, 200u * 100u);

    ASSERT_TRUE(store()->flush());
    EXPECT_EQ(store()->fileSize(), full);  // nothing changed, nothing written
    store()->setString("key7", std::string(100, 'v'));
    ASSERT_TRUE(store()->flush());
    EXPECT_EQ(store()->fileSize(), full);  // the same value again is no change

    // Under 40 bytes for one changed key, against more than 20,000 for the full state, shows that
    // the flush did not write the other keys again.
    store()->setInt("key7", 1);
    ASSERT_TRUE(store()->flush());
    const uint64_t grown = store()->fileSize() - full;
    EXPECT_LT(grown, 40u);
    // A removal has to be appended as well; without a record of it, key8 would come back from the
    // earlier one at the next start.
    store()->remove("key8");
    ASSERT_TRUE(store()->flush());
    EXPECT_LT(store()->fileSize() - full - grown, 40u);

    store()->reloadAfterKill();
    EXPECT_EQ(store()->getInt("key7"), 1);
    EXPECT_FALSE(store()->typeOf("key8"));
    EXPECT_EQ(store()->entries().size(), 199u);
}

// Overwriting one key over and over makes nearly all of the journal obsolete, which is what
// triggers compaction. "steady" is written once at the start, so it survives only if compaction
// carries over values that did not change lately.
TEST_F(KeyValueStoreTest, CompactionRewritesTheJournalAsTheCurrentState) {
    store()->setInt("steady", 5);
    // 3 MB of flushes of a 1 kB value: the journal is rewritten, and never holds more than twice
    // the live data and the MiB of slack.
    uint64_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        // The letter repeats every 26 rounds; the number appended keeps successive values
        // distinct, since an equal value would not be written.
        store()->setString("GAME_DATA",
                           std::string(1000, static_cast<char>('a' + i % 26)) + std::to_string(i));
        ASSERT_TRUE(store()->flush());
        largest = std::max(largest, store()->fileSize());
    }
    EXPECT_GE(store()->compactionCount(), 2u);
    // The live data is about 1 kB, so the limit is one MiB plus a few kB; 8,000 bytes leave room
    // for that and for the record just appended.
    EXPECT_LT(largest, 1024u * 1024u + 8u * 1000u);
    EXPECT_TRUE(engine::AtomicFile::temporariesOf(path()).empty());

    store()->reloadAfterKill();
    // 2999 mod 26 is 9, so the last value is a thousand letters 'j' followed by "2999".
    EXPECT_EQ(store()->getString("GAME_DATA"), std::string(1000, 'a' + 2999 % 26) + "2999");
    EXPECT_EQ(store()->getInt("steady"), 5);
    // An explicit compaction must keep the same two entries through another reload.
    EXPECT_TRUE(store()->compact());
    store()->reloadAfterKill();
    EXPECT_EQ(store()->entries().size(), 2u);
    EXPECT_EQ(errorLines(), 0u);
}

// Every fault a file can hold, against what a crash can leave: only an append cut short by a kill
// (the file ends inside the last record) or a tail of zeros is a torn tail, dropped with a warning.
// Anything else is damage: reported once, the file kept aside byte for byte, and the store goes on
// with exactly the records that read, before the damage and after it.
TEST_F(KeyValueStoreTest, DamageIsKeptAsideAndOnlyATornTailIsDroppedQuietly) {
    store()->setInt("My_Coins", 300);
    store()->setString("name", "first");
    store()->setBool("PLAY_SOUND", true);
    ASSERT_TRUE(store()->flush());  // the first write of a new file compacts: one record
    const std::map<std::string, StoreValue> firstState = store()->entries();
    const std::string single = TempDir::read(path());
    store()->setInt("My_Coins", 400);
    store()->setInt("EXPER_NUM", 10);
    store()->remove("name");
    ASSERT_TRUE(store()->flush());
    const std::map<std::string, StoreValue> secondState = store()->entries();
    store()->reloadAfterKill();
    const std::string two = TempDir::read(path());
    const size_t firstEnd = single.size();
    ASSERT_GT(two.size(), firstEnd);
    // Appending leaves the earlier bytes untouched, so firstEnd is exactly where the second record
    // starts in `two` and in `three`.
    ASSERT_EQ(two.substr(0, firstEnd), single);
    // A third record after the second: the coins and a best.
    store()->setInt("My_Coins", 777);
    store()->setFloat("4_GAME_BEST_SCORE_BY_TYPE", 900.0f);
    ASSERT_TRUE(store()->flush());
    store()->reloadAfterKill();
    const std::string three = TempDir::read(path());
    ASSERT_EQ(three.substr(0, two.size()), two);
    // What remains when the second record is lost: the coins are 777 from the third, "name" is
    // still there because its removal was in the lost record, and EXPER_NUM was never set.
    std::map<std::string, StoreValue> firstAndThird = firstState;
    firstAndThird["My_Coins"] = StoreValue{int32_t{777}};
    firstAndThird["4_GAME_BEST_SCORE_BY_TYPE"] = StoreValue{900.0f};
    // What remains when the first record is lost: only keys set by the second and third, so
    // PLAY_SOUND is gone.
    std::map<std::string, StoreValue> onlyLater;
    onlyLater["My_Coins"] = StoreValue{int32_t{777}};
    onlyLater["EXPER_NUM"] = StoreValue{int32_t{10}};
    onlyLater["4_GAME_BEST_SCORE_BY_TYPE"] = StoreValue{900.0f};

    // `kept` is the exact content expected after loading. `damage` separates an error with a copy
    // set aside from a mere warning or silence.
    struct Case {
        std::string what;
        std::string bytes;
        std::map<std::string, StoreValue> kept;
        bool damage;
    };
    std::vector<Case> cases;
    // Flips one bit in each byte in turn, file header included, moving through the bit positions
    // with i % 8. None may go unnoticed, and with a single record nothing is left to keep.
    for (size_t i = 0; i < single.size(); ++i) {
        std::string bytes = single;
        bytes[i] = static_cast<char>(bytes[i] ^ (1 << (i % 8)));
        cases.push_back({"one record, bit flipped in byte " + std::to_string(i), bytes, {}, true});
    }
    // The first record is written by a compaction and not by an append, so a file ending inside it
    // is no torn append. Even a cut to 0 bytes, an empty file, counts as damage.
    for (size_t cut = 0; cut < firstEnd; ++cut) {
        cases.push_back(
            {"one record, cut to " + std::to_string(cut) + " bytes", single.substr(0, cut), {}, true});
    }
    // Starts one byte past firstEnd, since a cut exactly there leaves a complete one-record file
    // with nothing to report.
    for (size_t cut = firstEnd + 1; cut < two.size(); ++cut) {
        cases.push_back(
            {"last record, cut to " + std::to_string(cut) + " bytes", two.substr(0, cut), firstState, false});
    }
    // The record has its full length, so a cut-short append cannot explain the mismatch; it is
    // damage although it is the last record.
    std::string badChecksum = two;
    badChecksum.back() = static_cast<char>(badChecksum.back() ^ 0x20);
    cases.push_back({"whole last record with a bad checksum", badChecksum, firstState, true});
    // The broken header is followed by the broken record's remainder and then an intact copy of
    // the same record. The reader must find its way to that copy, which yields secondState.
    std::string badHeader = two;
    badHeader[firstEnd + 4] = static_cast<char>(badHeader[firstEnd + 4] ^ 0x5a);
    cases.push_back({"second record's header, valid data behind it", badHeader + two.substr(firstEnd),
                     secondState, true});
    // One bad byte in a middle record costs that record's changes only: the later intact records are
    // read on (the 777 coins and the best of the third).
    for (size_t offset : {firstEnd + 2, firstEnd + 6, firstEnd + 13, two.size() - 1}) {
        std::string middle = three;
        middle[offset] = static_cast<char>(middle[offset] ^ 0x10);
        cases.push_back({"second of three records, byte " + std::to_string(offset) + " flipped", middle,
                         firstAndThird, true});
    }
    // Byte 25: past the file header (8), the record header (12) and the change count (4), in the
    // first change.
    const size_t kFirstPayload = 25;
    std::string firstBad = three;
    firstBad[kFirstPayload] = static_cast<char>(firstBad[kFirstPayload] ^ 0x01);
    cases.push_back({"first of three records damaged", firstBad, onlyLater, true});
    // Zeros after the last record are treated like a torn append: a warning, no error and no copy.
    cases.push_back({"a tail of zeros", single + std::string(40, '\0'), firstState, false});
    cases.push_back({"a sound file", two, secondState, false});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder per case means that the first kept copy is numbered 1.
        TempDir fresh;
        engine::FileUtils::getInstance()->setWritableDirectory(fresh.path());
        fresh.write(KeyValueStore::kFileName, c.bytes);
        Log::clear();
        // Reloading as after a kill discards the previous case's memory, so the entries come from
        // the bytes just written.
        store()->reloadAfterKill();
        EXPECT_EQ(store()->entries(), c.kept);
        // Only the unmodified journal loads silently; the other cases log a single line, an error
        // for damage or a warning for a torn tail.
        const bool sound = c.bytes == two;
        EXPECT_EQ(Log::records().size(), sound ? 0u : 1u);
        EXPECT_EQ(errorLines(), c.damage ? 1u : 0u);
        const std::string aside = fresh.file(std::string(KeyValueStore::kFileName) + ".damaged-1");
        EXPECT_EQ(TempDir::exists(aside), c.damage);
        if (c.damage) {
            EXPECT_EQ(TempDir::read(aside), c.bytes);
        }

        // The store carries on from a sound file: no further report, new values persist.
        store()->setInt("EXPER_NUM", 20);
        ASSERT_TRUE(store()->flush());
        Log::clear();
        store()->reloadAfterKill();
        std::map<std::string, StoreValue> expected = c.kept;
        expected["EXPER_NUM"] = StoreValue{int32_t{20}};
        EXPECT_EQ(store()->entries(), expected);
        EXPECT_TRUE(Log::records().empty());
        // Swaps the final 1 for a 2: the reload must not set aside a second copy, as the file was
        // made sound the first time.
        EXPECT_FALSE(TempDir::exists(aside.substr(0, aside.size() - 1) + "2"));
    }
}

// A compaction cut short by a crash leaves its temporary file; the next start sweeps it.
TEST_F(KeyValueStoreTest, ATemporaryFileOfACrashedCompactionIsSweptOnOpening) {
    store()->setInt("My_Coins", 300);
    ASSERT_TRUE(store()->flush());
    store()->shutdown();
    const std::string leftover = dir.write(std::string(KeyValueStore::kFileName) + ".tmp-1-0", "half a file");
    // Confirms that the made-up name is one temporariesOf recognizes; otherwise the check after
    // reopening would pass without anything being swept.
    ASSERT_EQ(engine::AtomicFile::temporariesOf(path()), std::vector<std::string>{leftover});
    store()->reloadAfterKill();
    EXPECT_EQ(store()->getInt("My_Coins"), 300);
    EXPECT_TRUE(engine::AtomicFile::temporariesOf(path()).empty());
}

TEST_F(KeyValueStoreTest, WithoutAWritableFolderValuesStayInMemory) {
    engine::FileUtils::getInstance()->setWritableDirectory("");
    store()->setInt("AB_INDEX", 1);
    // The flush reports its failure to the caller and logs one error, but the value stays
    // readable.
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(store()->getInt("AB_INDEX", -1), 1);
    EXPECT_EQ(errorLines(), 1u);
    // The folder used before must not serve as a fallback.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A writer process is killed at random instants while it flushes without pause (compactions
// included). After every kill the file must hold exactly the state of one completed flush: the last
// one the writer reported, or the one it was in when it died.
TEST_F(KeyValueStoreTest, AKilledWriterLeavesTheStateOfACompletedFlush) {
    constexpr int kKeys = 8;
    // Length and letter both follow from n, from 200 to 499 bytes, so record sizes vary and the
    // parent can recompute the value.
    auto blob = [](int n) {
        return std::string(static_cast<size_t>(200 + n % 300), static_cast<char>('a' + n % 26));
    };
    // The fixed seed repeats the sequence of delays, though the point each kill reaches still
    // depends on timing.
    std::mt19937 delays(20240517);
    int lastReported = 0;
    uint64_t compactionsSeen = 0;
    // A slow build (sanitizers, a loaded machine) flushes less between kills: it goes on for more
    // rounds until the kills have cut into compactions too.
    for (int round = 0; round < 400 && (round < 60 || compactionsSeen == 0); ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            KeyValueStore* s = KeyValueStore::getInstance();
            // The child inherits the parent's memory through fork, so it reloads to start from the
            // file.
            s->reloadAfterKill();
            int n = s->getInt("n");
            for (;;) {
                ++n;
                for (int k = 0; k < kKeys; ++k) {
                    s->setInt("k" + std::to_string(k), n);
                }
                s->setString("blob", blob(n));
                // Setting and removing the key by turns puts removals under the kill as well.
                if (n % 2) {
                    s->setDouble("odd", n);
                } else {
                    s->remove("odd");
                }
                s->setInt("n", n);
                if (!s->flush()) {
                    ::_exit(2);  // the parent sees an exit instead of the kill it expects
                }
                // Sent only once flush has returned, so a report the parent receives stands for a
                // completed flush.
                uint64_t report[2] = {static_cast<uint64_t>(n), s->compactionCount()};
                if (::write(fds[1], report, sizeof report) != sizeof report) {
                    ::_exit(1);
                }
            }
        }
        ::close(fds[1]);
        uint64_t report[2];
        // Stays at the previous round's count if the child sends nothing.
        int reported = lastReported;
        uint64_t compactions = 0;
        // The kill's instant is drawn from the child's first completed flush, so a slow start does
        // not leave rounds in which the writer never wrote.
        if (::read(fds[0], report, sizeof report) == sizeof report) {
            reported = static_cast<int>(report[0]);
            compactions = report[1];
        }
        ::usleep(300 + delays() % 15000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Reads the remaining reports up to the last. The loop ends because the dead child, and
        // the parent above, have closed the writing end.
        while (::read(fds[0], report, sizeof report) == sizeof report) {
            reported = static_cast<int>(report[0]);
            compactions = report[1];
        }
        ::close(fds[0]);
        compactionsSeen += compactions;

        store()->reloadAfterKill();
        const int n = store()->getInt("n");
        // The kill can fall between a completed flush and its report, so the file may be one
        // ahead: with 41 reported last, both 41 and 42 are right, 40 is a lost flush.
        ASSERT_GE(n, reported) << "a completed flush was lost in round " << round;
        ASSERT_LE(n, reported + 1) << "round " << round;
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(store()->getInt("k" + std::to_string(k)), n) << "torn state in round " << round;
        }
        // n is 0 only while no flush has ever completed, and then there is no blob.
        ASSERT_EQ(store()->getString("blob"), n > 0 ? blob(n) : "");
        ASSERT_EQ(store()->typeOf("odd").has_value(), n % 2 == 1);
        lastReported = n;
    }
    // At least 60 rounds ran, so a count above 60 shows that the writers made progress and the
    // checks did not pass on an idle file.
    EXPECT_GT(lastReported, 60);
    EXPECT_GT(compactionsSeen, 0u);
    // Warnings are allowed, as a kill may tear the last append; an error would mean that a kill
    // produced what the store takes for damage.
    EXPECT_EQ(errorLines(), 0u);
}
