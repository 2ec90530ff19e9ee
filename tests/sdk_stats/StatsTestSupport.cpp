#include "tests/sdk_stats/StatsTestSupport.h"

#include <sqlite3.h>

#include <atomic>
#include <thread>

#include <rapidjson/document.h>

#include "sdk/core/AsyncTask.h"
#include "sdk/core/Console.h"
#include "sdk/core/Error.h"
#include "sdk/core/Schedule.h"
#include "tests/support/jvm/JavaHarness.h"

namespace statstest {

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

std::vector<Row> storedRows(const std::string& file) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    // The recorder may be writing at the same moment.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select key, url, data from sta_track order by key;", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            rows.push_back(Row{sqlite3_column_int(stmt, 0),
                               reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                               reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2))});
        }
    } else {
        ADD_FAILURE() << "no table in " << file << ": " << sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

void drainWorker() {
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
    sdktest::pumpUntil([end] { return std::chrono::steady_clock::now() >= end; }, duration * 2);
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
