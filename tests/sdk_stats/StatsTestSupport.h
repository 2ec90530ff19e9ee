#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/sdk/SdkTestSupport.h"

// What the statistics tests share: the batches the loopback server received, the rows of "sta.db",
// the SDK's reported errors and console lines, and waiting for the worker.
namespace statstest {

constexpr char kBatchRoute[] = "/sta/batch2";

// One batch as the server received it, gunzipped.
struct Batch {
    std::string body;
    std::vector<std::string> paths;                // in body order
    std::map<std::string, std::vector<int>> keys;  // each path's row keys, in order
    std::vector<int> allKeys;                      // every row key, in body order
    bool parsed = false;
};
Batch readBatch(const loopback::Request& request);

// A scripted answer of that status and body.
loopback::Answer answer(int status, const std::string& body);
std::vector<Batch> batches();

// The rows of a "sta.db", opened read-only: key, path and text.
struct Row {
    int key = 0;
    std::string url;
    std::string data;
};
std::vector<Row> storedRows(const std::string& file);

// The rows of an "httpqueue.db", opened read-only, in key order.
struct QueuedRequest {
    int key = 0;
    std::string url;
    std::string data;
    int type = 0;
    int gzip = 0;
};
std::vector<QueuedRequest> queuedRequests(const std::string& file);

// Blocks until every task queued on the SDK worker before this call has run.
void drainWorker();

// Another connection to a database file holding a read lock on it (as a backup agent or a second
// process would) from construction until `duration` has passed; the destructor waits for the release.
class ReadLock {
public:
    ReadLock(const std::string& file, const char* table, std::chrono::milliseconds duration);
    ~ReadLock();
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;
    bool held() const { return held_; }

private:
    bool held_ = false;
    std::thread release_;
};

// Ticks the SDK loop (step 0) until the condition holds; false on timeout.
bool pump(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20));
// Ticks the SDK loop with step 0 for a while.
void pumpFor(std::chrono::milliseconds duration);

// Starts this program again as a child that runs only the case `testCase`, with the loopback
// server's ports and CA and the extra "NAME=value" variables in its environment, its output
// discarded; -1 (and a failure) when it cannot.
int spawnChild(const std::string& testCase, const std::vector<std::string>& variables);
// SIGKILL, then waits for the child's end.
void killAndReap(int child);

// Every record the recorder is handed while it lives, as "<path> <own members>": the record's members
// after its common part (and the time that ends it), compact; the records then go on to the queue.
// The recorder's filter is called on the thread that builds the record.
class HeardRecords {
public:
    HeardRecords();
    ~HeardRecords();
    HeardRecords(const HeardRecords&) = delete;
    HeardRecords& operator=(const HeardRecords&) = delete;

    // The records heard since the last take.
    std::vector<std::string> take();
    // One record's text in the same form.
    static std::string ownMembers(const std::string& path, const std::string& json);

private:
    struct Shared {
        std::mutex mutex;
        std::vector<std::string> records;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// A case with the loopback server started (before any SDK setting is read) with its canned answers,
// and the SDK's error reports and console lines recorded.
class StatsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // "event/reason" of every error reported so far (delivered on the SDK loop).
    std::vector<std::string> errors() const;
    size_t consoleLinesWith(const std::string& text) const;
    // The case's "sta.db".
    std::string databaseFile() const;

    loopback::Server& server() { return sdktest::server(); }

private:
    // Shared with the listeners, which SDK threads may still hold after the case.
    struct Heard {
        std::mutex mutex;
        std::vector<std::string> errors;
        std::vector<std::string> console;
    };
    std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();
};

}  // namespace statstest
