#include "sdk/stats/HttpQueue.h"

#include <cstdlib>

#include "sdk/core/AsyncTask.h"
#include "sdk/core/Console.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/Error.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/StringUtil.h"
#include "sdk/core/ZipUtil.h"
#include "sdk/core/network/HttpClient.h"

namespace nimbo {
namespace {

constexpr char kFileName[] = "httpqueue.db";
constexpr char kCreateSql[] =
    "CREATE TABLE IF NOT EXISTS http_track(key INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT, data TEXT, type "
    "INTEGER, gzip INTEGER);";
constexpr char kInsertSql[] = "insert into http_track (url, data, type, gzip) values (?, ?, ?, ?);";
constexpr char kDeleteSql[] = "delete from http_track where key = ?;";
// A copy of the row under the next key; the old row is then deleted in the same transaction.
constexpr char kRequeueSql[] =
    "insert into http_track (url, data, type, gzip) select url, data, type, gzip from http_track where key = "
    "?;";
constexpr char kSelectFormat[] = "select key, url, data, type, gzip from http_track order by key limit %d;";
constexpr int kPassRows = 30;

constexpr char kRetryTimer[] = "onRetryTime";
constexpr float kRetryInterval = 6.0f;
constexpr char kEvent[] = "HttpQueue";

// libcurl's codes for a scheme it does not speak (or may not use) and a URL it cannot read.
constexpr long kUnsupportedProtocol = 1;
constexpr long kUrlMalformat = 3;

// The status of the last status line of the answer's headers (the final hop's), 0 without one. A
// transfer that broke after it (a body cut short, one that does not decode) still carries it.
long lastStatus(const std::vector<char>& header) {
    long status = 0;
    const std::string text(header.begin(), header.end());
    for (size_t line = 0; line < text.size(); line = text.find('\n', line) + 1) {
        if (text.compare(line, 5, "HTTP/") == 0) {
            const size_t space = text.find(' ', line);
            status = space == std::string::npos ? 0 : std::strtol(text.c_str() + space + 1, nullptr, 10);
        }
        if (text.find('\n', line) == std::string::npos) {
            break;
        }
    }
    return status;
}

// A row the queue can have stored: `add` refuses an empty URL, and a NUL would cut the URL short.
bool isRequest(const HttpDBData& row) {
    return !row.url.empty() && row.url.find('\0') == std::string::npos;
}

// The request a row stands for; null when its body cannot be compressed.
std::shared_ptr<network::HttpRequest> requestOf(const HttpDBData& row) {
    auto request = std::make_shared<network::HttpRequest>();
    request->setUrl(row.url);
    if (row.type == static_cast<int>(network::HttpRequest::Type::GET)) {
        // A GET sends no body, whatever data the row holds.
        request->setRequestType(network::HttpRequest::Type::GET);
        const std::string agent = DeviceInfoManager::getInstance()->getUserAgent();
        if (!agent.empty()) {
            request->setHeaders({"User-Agent: " + agent});
        }
        return request;
    }
    request->setRequestType(network::HttpRequest::Type::POST);
    if (!row.gzip) {
        request->setHeaders({"Content-Type: application/json;charset=UTF-8"});
        request->setRequestData(row.data.data(), row.data.size());
        return request;
    }
    std::vector<unsigned char> compressed;
    if (!ZipUtil::gzipCompress(row.data, compressed)) {
        return nullptr;  // an empty text among others: the row stays
    }
    request->setHeaders({"Content-Encoding: gzip",
                         StringUtil::format("Content-Length: %d", static_cast<int>(compressed.size()))});
    request->setRequestData(reinterpret_cast<const char*>(compressed.data()), compressed.size());
    return request;
}

}  // namespace

HttpQueue::~HttpQueue() {
    // The worker uses the statements: it ends first (its running task finishes, queued ones are
    // dropped), then the statements and the connection close.
    stopAsyncTaskWorker();
    insertStmt_ = SqlDatabase::Statement();
    selectStmt_ = SqlDatabase::Statement();
    deleteStmt_ = SqlDatabase::Statement();
    requeueStmt_ = SqlDatabase::Statement();
    db_.reset();
}

bool HttpQueue::hasDatabase() {
    std::lock_guard<std::mutex> lock(mutex_);
    return db_ != nullptr;
}

void HttpQueue::start() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (started_) {
            return;
        }
        started_ = true;
    }
    const std::string writable = FileManager::getInstance()->getWritablePath();
    std::unique_ptr<SqlDatabase> db;
    if (!writable.empty()) {
        // Failures to open or prepare show up later, as failed inserts, selects and deletes.
        db = std::make_unique<SqlDatabase>(writable + kFileName);
        db->run(kCreateSql);
        insertStmt_ = db->prepare(kInsertSql);
        selectStmt_ = db->prepare(StringUtil::format(kSelectFormat, kPassRows).c_str());
        deleteStmt_ = db->prepare(kDeleteSql);
        requeueStmt_ = db->prepare(kRequeueSql);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        db_ = std::move(db);
    }
    // The sending state belongs to the SDK loop, so the first load is started there.
    Schedule::getInstance()->performFunctionInMainThread([this] { checkDB(); });
}

void HttpQueue::add(std::string url) {
    add(std::move(url), network::HttpRequest::Type::GET, "", false);
}

void HttpQueue::add(std::string url, network::HttpRequest::Type type, std::string data, bool gzip) {
    if (url.empty()) {
        Console::log("HttpQueue::add invalid!");
        return;
    }
    if (!hasDatabase()) {
        return;
    }
    const int typeCode = static_cast<int>(type);
    const bool queued = tryAddAsyncTask(
        [this, url = std::move(url), data = std::move(data), typeCode, gzip] {
            bool ok = insertStmt_.bindText(1, url) && insertStmt_.bindText(2, data) &&
                      insertStmt_.bindInt(3, typeCode) && insertStmt_.bindInt(4, gzip ? 1 : 0);
            // A row is written only with every value bound.
            ok = ok && insertStmt_.step() == SqlDatabase::Statement::Step::Done;
            return insertStmt_.reset() && ok;
        },
        [this](bool ok) {
            if (!ok) {
                Error::handleError(Error::DatabaseError, kEvent, "addEvent");
                return;
            }
            checkDB();
        });
    if (!queued) {
        Error::handleError(Error::DatabaseError, kEvent, "addEvent");
    }
}

void HttpQueue::pause() {
    Schedule::getInstance()->performFunctionInMainThread([this] { paused_ = true; });
}

void HttpQueue::resume() {
    Schedule::getInstance()->performFunctionInMainThread([this] {
        if (paused_) {
            paused_ = false;
            send();
        }
    });
}

void HttpQueue::checkDB() {
    if (!hasDatabase() || loading_ || !rows_.empty()) {
        return;
    }
    loading_ = true;
    auto loaded = std::make_shared<std::vector<HttpDBData>>();
    const bool queued = tryAddAsyncTask(
        [this, loaded] {
            return selectStmt_.readAll(*loaded, [](const SqlDatabase::Statement& stored) {
                HttpDBData row;
                row.key = stored.columnInt(0);
                row.url = stored.columnText(1);
                row.data = stored.columnText(2);
                row.type = stored.columnInt(3);
                row.gzip = stored.columnInt(4) != 0;
                return row;
            });
        },
        [this, loaded](bool ok) { onRowsLoaded(ok, std::move(*loaded)); });
    if (!queued) {
        onRowsLoaded(false, {});
    }
}

void HttpQueue::onRowsLoaded(bool ok, std::vector<HttpDBData> loaded) {
    loading_ = false;
    if (!ok) {
        // Nothing is loaded again until the next insert.
        Error::handleError(Error::DatabaseError, kEvent, "checkDB");
        return;
    }
    std::vector<int> damaged;
    for (HttpDBData& row : loaded) {
        if (isRequest(row)) {
            rows_.push_back(std::move(row));
        } else {
            Console::log("HttpQueue: row %d stands for no request: deleted", row.key);
            damaged.push_back(row.key);
        }
    }
    if (!damaged.empty()) {
        deleteDamaged(std::move(damaged));
    }
    if (!rows_.empty()) {
        send();
    }
}

void HttpQueue::deleteDamaged(std::vector<int> keys) {
    const bool queued = tryAddAsyncTask(
        [this, keys = std::move(keys)] {
            bool ok = true;
            for (int key : keys) {
                const bool deleted =
                    deleteStmt_.bindInt(1, key) && deleteStmt_.step() == SqlDatabase::Statement::Step::Done;
                ok = deleteStmt_.reset() && deleted && ok;
            }
            return ok;
        },
        [this](bool ok) {
            if (!ok) {
                Error::handleError(Error::DatabaseError, kEvent, "deleteDB");
            } else if (rows_.empty()) {
                checkDB();  // the whole load was damaged: the rows after it
            }
        });
    if (!queued) {
        Error::handleError(Error::DatabaseError, kEvent, "deleteDB");
    }
}

void HttpQueue::send() {
    if (paused_) {
        Console::log("HttpQueue::send:skip by paused!");
        return;
    }
    if (loading_ || sending_ || cursor_ < 0 || cursor_ >= static_cast<int>(rows_.size())) {
        return;
    }
    sending_ = true;
    const HttpDBData row = rows_[static_cast<size_t>(cursor_)];
    ++cursor_;
    std::shared_ptr<network::HttpRequest> request = requestOf(row);
    if (!request) {
        onResponse(nullptr, row);
        return;
    }
    request->setResponseCallback(
        [this, row](network::HttpClient*, std::shared_ptr<network::HttpResponse> response) {
            onResponse(std::move(response), row);
        });
    network::HttpClient::getInstance()->sendImmediate(request);
}

bool HttpQueue::ignoreErrorCode(long code) {
    if (code == kUnsupportedProtocol) {
        Error::handleError(Error::NetworkError, kEvent, "CURLE_UNSUPPORTED_PROTOCOL");
        return true;
    }
    if (code == kUrlMalformat) {
        Error::handleError(Error::NetworkError, kEvent, "CURLE_URL_MALFORMAT");
        return true;
    }
    return (code >= 200 && code <= 206) || (code >= 300 && code <= 307) ||
           (code >= 400 && code <= 417 && code != 408);
}

void HttpQueue::onResponse(std::shared_ptr<network::HttpResponse> response, const HttpDBData& row) {
    // A 2xx status line means the request was delivered, however its body ended: sending it again
    // would repeat it at the receiver, which cannot tell.
    const long status = response ? lastStatus(response->getResponseHeader()) : 0;
    const bool finished = response && (response->isSucceed() || (status >= 200 && status <= 299) ||
                                       ignoreErrorCode(response->getResponseCode()));
    if (finished) {
        deleteDB(row.key);
        // The row just sent: `rows_` changes only at a reply, at the retry (nothing in flight) and at
        // a load (run only while it is empty).
        if (cursor_ >= 1 && cursor_ <= static_cast<int>(rows_.size())) {
            rows_.erase(rows_.begin() + (cursor_ - 1));
            --cursor_;
        }
    }
    sending_ = false;
    if (cursor_ < static_cast<int>(rows_.size())) {
        send();
    } else if (rows_.empty()) {
        cursor_ = 0;
        checkDB();
    } else {
        Schedule* schedule = Schedule::getInstance();
        schedule->unschedule(kRetryTimer);
        schedule->schedule([this] { onRetry(); }, kRetryInterval, kRetryTimer);
    }
}

void HttpQueue::onRetry() {
    Schedule::getInstance()->unschedule(kRetryTimer);
    // What is left of the pass are the rows it kept: they go behind everything queued since, so that
    // the next pass takes the newer rows first.
    std::vector<int> kept;
    for (const HttpDBData& row : rows_) {
        kept.push_back(row.key);
    }
    if (!kept.empty()) {
        requeue(std::move(kept));
    }
    cursor_ = 0;
    rows_.clear();
    checkDB();
}

void HttpQueue::requeue(std::vector<int> keys) {
    const bool queued = tryAddAsyncTask(
        [this, keys = std::move(keys)] {
            if (!db_->begin()) {
                return false;
            }
            bool ok = true;
            for (int key : keys) {
                ok = ok && requeueStmt_.bindInt(1, key) &&
                     requeueStmt_.step() == SqlDatabase::Statement::Step::Done;
                ok = requeueStmt_.reset() && ok;
                ok = ok && deleteStmt_.bindInt(1, key) &&
                     deleteStmt_.step() == SqlDatabase::Statement::Step::Done;
                ok = deleteStmt_.reset() && ok;
            }
            if (ok && db_->commit()) {
                return true;
            }
            db_->rollback();  // the rows stay where they were
            return false;
        },
        [](bool ok) {
            if (!ok) {
                Error::handleError(Error::DatabaseError, kEvent, "requeue");
            }
        });
    if (!queued) {
        Error::handleError(Error::DatabaseError, kEvent, "requeue");
    }
}

void HttpQueue::deleteDB(int key) {
    const bool queued = tryAddAsyncTask(
        [this, key] {
            const bool ok =
                deleteStmt_.bindInt(1, key) && deleteStmt_.step() == SqlDatabase::Statement::Step::Done;
            return deleteStmt_.reset() && ok;
        },
        [](bool ok) {
            if (!ok) {
                Error::handleError(Error::DatabaseError, kEvent, "deleteDB");
            }
        });
    if (!queued) {
        Error::handleError(Error::DatabaseError, kEvent, "deleteDB");
    }
}

}  // namespace nimbo
