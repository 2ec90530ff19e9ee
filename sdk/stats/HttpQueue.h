#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/core/Singleton.h"
#include "sdk/core/network/HttpRequest.h"
#include "sdk/stats/SqlDatabase.h"

namespace nimbo {

namespace network {
class HttpResponse;
}

// One queued request of "httpqueue.db".
struct HttpDBData {
    int key = 0;
    bool gzip = false;  // compress the POST body
    int type = 0;       // 0 GET; anything else is sent as a POST
    std::string url;
    std::string data;  // the POST body
};

// Requests that must not be lost, handed in by the Java side: each is stored as a row of
// "httpqueue.db" first, then sent, one at a time in key order, and deleted once it is finished
// (delivered, with a 2xx status whatever became of the body after it, or refused in a way no retry
// can change). A pass takes the 30 oldest rows; the rows it kept are tried again 6 s after it, moved
// behind every row queued so far (stored again under new keys), so failing requests never hold back
// newer ones. A row that stands for no request (no URL) is deleted when it is
// loaded. Rows survive restarts; a request in flight when the process ends is sent again after the
// next start.
//
// Threads: `add`, `start`, `pause` and `resume` may be called from any thread. Every statement is
// stepped on the SDK worker; the sending state (the flags, the loaded rows and the cursor) belongs
// to the SDK loop, where every completion, reply and the retry timer run, and where `start`, `pause`
// and `resume` post their part.
class HttpQueue : public Singleton<HttpQueue> {
public:
    // Joins the SDK worker before the statements are finalized and the database is closed.
    virtual ~HttpQueue();

    // Once per process: opens "httpqueue.db" (none with an empty writable path) and loads the first
    // rows on the SDK loop.
    void start();
    // Queues a GET.
    void add(std::string url);
    // Queues a request; before `start` it is dropped.
    void add(std::string url, network::HttpRequest::Type type, std::string data, bool gzip);
    // Hold back and release sending; a request in flight still completes.
    void pause();
    void resume();

    // The machinery, on the SDK loop.
    void send();
    void checkDB();
    void deleteDB(int key);
    void onResponse(std::shared_ptr<network::HttpResponse> response, const HttpDBData& row);
    // Whether an unsuccessful reply of that code still finishes its request (some are reported).
    bool ignoreErrorCode(long code);

private:
    friend class Singleton<HttpQueue>;
    HttpQueue() = default;

    bool hasDatabase();
    void onRowsLoaded(bool ok, std::vector<HttpDBData> loaded);
    void onRetry();
    // Stores kept rows again under new keys, in their order, behind every row queued so far.
    void requeue(std::vector<int> keys);
    // Deletes loaded rows that stand for no request; with nothing else loaded, loads the next rows.
    void deleteDamaged(std::vector<int> keys);

    // Whether `start` has run, and the connection's presence.
    std::mutex mutex_;
    bool started_ = false;

    // SDK loop only.
    bool sending_ = false;
    bool paused_ = false;
    bool loading_ = false;
    int cursor_ = 0;
    std::vector<HttpDBData> rows_;

    // Created by `start`; then used only on the SDK worker.
    std::unique_ptr<SqlDatabase> db_;
    SqlDatabase::Statement insertStmt_;
    SqlDatabase::Statement selectStmt_;
    SqlDatabase::Statement deleteStmt_;
    SqlDatabase::Statement requeueStmt_;
};

}  // namespace nimbo
