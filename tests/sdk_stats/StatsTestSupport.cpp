/*
 * Reads back what the statistics code sent and stored, and gives tests control over timing,
 * locking, child processes and listeners. Batches are rebuilt from the requests recorded by the
 * loopback server, while stored rows come straight from the SQLite files over a separate read-only
 * connection. Work on SDK threads is awaited in two ways: by a marker task on the worker queue, or
 * by ticking the SDK loop until a condition holds. Callbacks registered with the SDK write into
 * mutex-guarded state held by shared pointers, so a late call still finds live memory after the
 * test object is gone.
 */
#include "tests/sdk_stats/StatsTestSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "sdk/core/AsyncTask.h"
#include "sdk/core/Console.h"
#include "sdk/core/Error.h"
#include "sdk/core/Schedule.h"
#include "sdk/stats/Sta.h"
#include "tests/support/jvm/JavaHarness.h"

// POSIX leaves it to the program to declare this variable; spawnChild copies the environment from
// it.
extern char** environ;

namespace statstest {

// Turns a body such as {"a/b":[{"key":3},{"key":5}]} into paths ["a/b"], keys {"a/b":[3,5]} and
// allKeys [3,5]. The raw body is kept even when it does not parse, so a failing test can still
// print it. A malformed path or row clears "parsed", but the remaining ones are still collected. A
// path with an empty array appears in paths and has no entry in keys.
Batch readBatch(const loopback::Request& request) {
    Batch batch;
    batch.body = request.content();
    rapidjson::Document document;
    document.Parse(batch.body.c_str(), batch.body.size());
    if (document.HasParseError() || !document.IsObject()) {
        return batch;
    }
    batch.parsed = true;
    for (auto path = document.MemberBegin(); path != document.MemberEnd(); ++path) {
        const std::string name = path->name.GetString();
        batch.paths.push_back(name);
        if (!path->value.IsArray()) {
            batch.parsed = false;
            continue;
        }
        for (const auto& row : path->value.GetArray()) {
            // The key has to be the row's first member, and an integer; a row holding it further
            // back counts as malformed. The emptiness test comes before MemberBegin() is
            // dereferenced.
            const bool keyed = row.IsObject() && row.MemberBegin() != row.MemberEnd() &&
                               std::string(row.MemberBegin()->name.GetString()) == "key" &&
                               row.MemberBegin()->value.IsInt();
            if (!keyed) {
                batch.parsed = false;
                continue;
            }
            const int key = row.MemberBegin()->value.GetInt();
            batch.keys[name].push_back(key);
            batch.allKeys.push_back(key);
        }
    }
    return batch;
}

loopback::Answer answer(int status, const std::string& body) {
    loopback::Answer scripted;
    scripted.status = status;
    scripted.body = body;
    return scripted;
}

std::vector<Batch> batches() {
    std::vector<Batch> out;
    for (const loopback::Request& request : sdktest::server().requests("POST", kBatchRoute)) {
        out.push_back(readBatch(request));
    }
    return out;
}

namespace {

// Reads every row of a query over a database file opened read-only.
template <typename Row, typename ReadRow>
std::vector<Row> readRows(const std::string& file, const char* sql, ReadRow readRow) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and that handle still has to
        // be closed; closing null does nothing.
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    // The queue may be writing at the same moment.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            rows.push_back(readRow(stmt));
        }
    } else {
        ADD_FAILURE() << "no table in " << file << ": " << sqlite3_errmsg(db);
    }
    // The statement goes before the connection, because sqlite3_close refuses to close while a
    // statement is open. After a failed prepare the pointer is null and finalizing it is harmless.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    // SQL NULL reads as an empty string. The text is copied at once, since SQLite's pointer lasts
    // only until the next step or finalize.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

ReadLock::ReadLock(const std::string& file, const char* table, std::chrono::milliseconds duration) {
    sqlite3* reader = nullptr;
    if (sqlite3_open(file.c_str(), &reader) != SQLITE_OK) {
        sqlite3_close(reader);
        // The thread was never started here, so held() stays false and the destructor has nothing
        // to join.
        return;
    }
    const std::string sql = std::string("BEGIN; SELECT count(*) FROM ") + table + ";";
    // A plain BEGIN takes no lock; the SELECT after it does, and the open transaction keeps it.
    // This runs before the constructor returns, so held() is already settled for the caller.
    held_ = sqlite3_exec(reader, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // The thread owns the connection from here on and captures no member of this object. It also
    // runs when the lock was not obtained, because it is what closes the connection.
    release_ = std::thread([reader, duration] {
        std::this_thread::sleep_for(duration);
        sqlite3_exec(reader, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(reader);
    });
}

ReadLock::~ReadLock() {
    if (release_.joinable()) {
        release_.join();
    }
}

std::vector<Row> storedRows(const std::string& file) {
    // The columns are selected in the order of the struct's fields, as the aggregate is filled by
    // position; a change to either needs the other.
    return readRows<Row>(file, "select key, url, data from sta_track order by key;", [](sqlite3_stmt* stmt) {
        return Row{sqlite3_column_int(stmt, 0), columnText(stmt, 1), columnText(stmt, 2)};
    });
}

std::vector<QueuedRequest> queuedRequests(const std::string& file) {
    return readRows<QueuedRequest>(
        file, "select key, url, data, type, gzip from http_track order by key;", [](sqlite3_stmt* stmt) {
            return QueuedRequest{sqlite3_column_int(stmt, 0), columnText(stmt, 1), columnText(stmt, 2),
                                 sqlite3_column_int(stmt, 3), sqlite3_column_int(stmt, 4)};
        });
}

void drainWorker() {
    // The flag is shared with the task rather than kept on the stack: after a timeout this
    // function returns while the task may still be queued.
    auto reached = std::make_shared<std::atomic<bool>>(false);
    nimbo::addAsyncTask(
        [reached] {
            *reached = true;
            return true;
        },
        nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!*reached && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(*reached) << "the SDK worker did not get through its queue";
}

bool pump(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    return sdktest::pumpUntil(done, timeout);
}

void pumpFor(std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    // The condition itself ends the wait; twice the duration is only a backstop, for instance 400
    // ms for a 200 ms pump.
    sdktest::pumpUntil([end] { return std::chrono::steady_clock::now() >= end; }, duration * 2);
}

int spawnChild(const std::string& testCase, const std::vector<std::string>& variables) {
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        vars.emplace_back(*e);
    }
    vars.insert(vars.end(), variables.begin(), variables.end());
    loopback::Server& server = sdktest::server();
    vars.push_back("PUZZLE_LOOPBACK_PLAIN=" + std::to_string(server.plainPort()));
    vars.push_back("PUZZLE_LOOPBACK_TLS=" + std::to_string(server.tlsPort()));
    vars.push_back("PUZZLE_LOOPBACK_CA=" + server.caFile());
    std::vector<char*> envp;
    // The pointers refer to the strings inside vars, so they are collected only after the last
    // push_back, which could have reallocated the vector, and through a reference, as a copy would
    // dangle.
    for (std::string& v : vars) {
        envp.push_back(v.data());
    }
    envp.push_back(nullptr);
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string filter = "--gtest_filter=" + testCase;
    char* argv[] = {program.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // posix_spawn returns the error number itself, with 0 meaning success.
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    return spawned == 0 ? child : -1;
}

void killAndReap(int child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

HeardRecords::HeardRecords() {
    std::shared_ptr<Shared> shared = shared_;
    nimbo::Sta::getInstance()->setEventCallback([shared](const char* path, const char* json) {
        // The text is cut down before the lock is taken, so parsing does not hold up a take() on
        // another thread.
        const std::string heard = ownMembers(path, json);
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->records.push_back(heard);
        return true;
    });
}

HeardRecords::~HeardRecords() {
    nimbo::Sta::getInstance()->setEventCallback(nullptr);
}

std::vector<std::string> HeardRecords::take() {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    std::vector<std::string> taken;
    taken.swap(shared_->records);
    return taken;
}

// Drops everything up to and including "full_version", plus a "time" directly after it. For path
// "p", {"id":1,"full_version":"1.0","time":9,"x":2,"time":3} becomes p {"x":2,"time":3}: the later
// "time" belongs to the record. Without "full_version" all members count as common and the result
// is "p {}".
std::string HeardRecords::ownMembers(const std::string& path, const std::string& json) {
    rapidjson::Document record;
    record.Parse(json.c_str(), json.size());
    if (!record.IsObject()) {
        return path + " (not an object) " + json;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    bool own = false;
    std::string previous;
    for (auto member = record.MemberBegin(); member != record.MemberEnd(); ++member) {
        const std::string name = member->name.GetString();
        // The common part ends with "full_version" and, when the record carries one, its time.
        const bool common = !own || (name == "time" && previous == "full_version");
        // Updated only after "common" is computed, so that "full_version" itself is still left
        // out.
        own = own || name == "full_version";
        previous = name;
        if (common) {
            continue;
        }
        writer.Key(member->name.GetString(), member->name.GetStringLength());
        member->value.Accept(writer);
    }
    writer.EndObject();
    return path + " " + buffer.GetString();
}

void StatsTest::SetUp() {
    sdktest::server().installCannedDefaults();
    std::shared_ptr<Heard> heard = heard_;
    nimbo::Error::setCallback(
        [heard](const std::string&, const std::string& event, const std::string& reason) {
            std::lock_guard<std::mutex> lock(heard->mutex);
            heard->errors.push_back(event + "/" + reason);
        });
    nimbo::Console::setListener([heard](const std::string& line) {
        std::lock_guard<std::mutex> lock(heard->mutex);
        heard->console.push_back(line);
    });
}

void StatsTest::TearDown() {
    nimbo::Console::setListener(nullptr);
    nimbo::Error::setCallback(nullptr);
}

std::vector<std::string> StatsTest::errors() const {
    std::lock_guard<std::mutex> lock(heard_->mutex);
    return heard_->errors;
}

// Counts lines, not occurrences: a line holding the text twice adds 1. An empty text matches every
// line.
size_t StatsTest::consoleLinesWith(const std::string& text) const {
    std::lock_guard<std::mutex> lock(heard_->mutex);
    size_t n = 0;
    for (const std::string& line : heard_->console) {
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

std::string StatsTest::databaseFile() const {
    return jvm::writableDir() + "/sta.db";
}

}  // namespace statstest
