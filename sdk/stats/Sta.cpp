/*
 * Records game events as JSON rows in a local SQLite table and uploads them in gzipped batches,
 * deleting rows once the server has accepted them. An event method fills a Record, whose queue
 * hands the text to addEvent; a worker task inserts it, and its completion calls checkDB on the
 * SDK loop. From there the cycle is load, send, delete and load again until the table is empty.
 * The flags loading_, deleting_, sending_ and paused_ belong to that loop and keep the steps from
 * overlapping. start must run first, since without a connection records are dropped.
 */
#include "sdk/stats/Sta.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <map>

#include "sdk/config/RecordText.h"
#include "sdk/config/TypeConvert.h"
#include "sdk/core/AsyncTask.h"
#include "sdk/core/Clock.h"
#include "sdk/core/Console.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/Error.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/JsonUtil.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"
#include "sdk/core/ZipUtil.h"
#include "sdk/core/network/HttpClient.h"
#include "sdk/stats/IPServer.h"

namespace nimbo {
namespace {

constexpr char kFileName[] = "sta.db";
// AUTOINCREMENT keeps SQLite from handing out a key twice, so a row inserted while a batch is
// under way gets a higher key than the rows in that batch. kDeleteSql relies on this when it
// removes a batch by its last key.
constexpr char kCreateSql[] =
    "CREATE TABLE IF NOT EXISTS sta_track(key INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT, data TEXT);";
constexpr char kInsertSql[] = "insert into sta_track (url, data) values (?, ?);";
constexpr char kDeleteSql[] = "delete from sta_track where key <= ?;";
constexpr char kDeleteRowSql[] = "delete from sta_track where key = ?;";
// The order matters as much as the limit: rows_.back() must hold the highest key of the batch,
// because onResponse deletes up to it.
constexpr char kSelectFormat[] = "select key, url, data from sta_track order by key limit %d;";
constexpr int kBatchRows = 30;

constexpr char kBatchPath[] = "/sta/batch2";
constexpr char kRetryTimer[] = "Sta::onRetry";
constexpr float kRetryInterval = 6.0f;
constexpr char kEvent[] = "Sta";

// std::tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 0 become 2024 and 1;
// the weekday keeps 0 for Sunday.
Sta::Date toDate(const std::tm& tm) {
    Sta::Date date;
    date.year = tm.tm_year + 1900;
    date.month = tm.tm_mon + 1;
    date.day = tm.tm_mday;
    date.hour = tm.tm_hour;
    date.minute = tm.tm_min;
    date.second = tm.tm_sec;
    date.weekday = tm.tm_wday;
    return date;
}

std::string lowered(const std::string& text) {
    return StringUtil::tolower(text.c_str());
}

// The leading decimal number of a version piece, read like atoi but saturating at the int range.
int leadingNumber(const std::string& piece) {
    const char* begin = piece.c_str();
    char* end = nullptr;
    // Read into a type wider than int, then cut: "12b" gives 12, "b" leaves end at begin and gives
    // 0, and 3000000000 is read whole and becomes INT_MAX.
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin) {
        return 0;
    }
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The first piece of the version, padded to three digits: 12.3.4 gives 012, and 1234.5 keeps its
// four digits as 1234.
std::string shortVersion(const std::string& fullVersion) {
    std::vector<std::string> pieces;
    StringUtil::split(fullVersion.c_str(), ".", pieces);
    return pieces.empty() ? std::string() : StringUtil::format("%.3d", leadingNumber(pieces.front()));
}

bool writeText(JsonWriter& writer, const char* key, const std::string& value) {
    return writer.Key(key) && writer.String(value.data(), static_cast<nbjson::SizeType>(value.size()));
}

// A member value by kind; anything else is written as null and logged.
bool writeValue(JsonWriter& writer, const nbjson::Value& value) {
    if (value.IsBool()) {
        return writer.Bool(value.GetBool());
    }
    if (value.IsInt()) {
        return writer.Int(value.GetInt());
    }
    if (value.IsDouble()) {
        return writer.Double(value.GetDouble());
    }
    if (value.IsString()) {
        return writer.String(value.GetString(), value.GetStringLength());
    }
    // Elements come back to this function through writeArray, so arrays may nest; an object used
    // as a value has no branch and ends up as null.
    if (value.IsArray()) {
        return Sta::writeArray(writer, value);
    }
    Console::log("onEventData: unknown type");
    return writer.Null();
}

// One record streamed into a text buffer: the common part first, then the kind's keys; queued
// only when every write succeeded.
class Record {
public:
    // buffer_ must be declared before writer_, which is built on it. The object opened here stays
    // open for the chained calls until queue closes it, and the first write that fails turns ok_
    // false, so that the rest of the chain writes nothing.
    Record(Sta& sta, bool withTime) : sta_(sta), writer_(buffer_) {
        ok_ = writer_.StartObject() && sta.writeCommonData(writer_, withTime);
    }

    Record& boolean(const char* key, bool value) {
        ok_ = ok_ && writer_.Key(key) && writer_.Bool(value);
        return *this;
    }
    Record& integer(const char* key, int value) {
        ok_ = ok_ && writer_.Key(key) && writer_.Int(value);
        return *this;
    }
    Record& number(const char* key, double value) {
        ok_ = ok_ && writer_.Key(key) && writer_.Double(value);
        return *this;
    }
    Record& text(const char* key, const char* value) {
        ok_ = ok_ && writeText(writer_, key, value ? value : "");
        return *this;
    }
    // "true" under the key only when the flag is set.
    Record& trueOnly(const char* key, bool flag) { return flag ? boolean(key, true) : *this; }
    Record& positiveOnly(const char* key, int value) { return value >= 1 ? integer(key, value) : *this; }
    Record& textOnly(const char* key, const char* value) {
        return value && *value ? text(key, value) : *this;
    }
    Record& extra(const nbjson::Value* document) {
        ok_ = ok_ && (!document || Sta::writeDocument(writer_, *document));
        return *this;
    }
    void queue(const char* path) {
        ok_ = ok_ && writer_.EndObject();
        if (ok_) {
            sta_.addEvent(path, buffer_.GetString());
        }
    }

private:
    Sta& sta_;
    nbjson::StringBuffer buffer_;
    JsonWriter writer_;
    bool ok_ = false;
};

// A row as the recorder writes it: one JSON object. SQLite keeps no checksum of a row, so a damaged
// one (cut short, a NUL inside, another value) turns up, and spliced into a batch it would make the
// whole body invalid.
bool isRecord(const std::string& data) {
    nbjson::Document document;
    return JsonUtil::parse(document, data) && document.IsObject();
}

// A successful HTTP status is not enough: the body must be there, parse as JSON, not be null and
// hold no err entry. Anything less counts as a failure and leaves the rows in the table for
// another try.
bool accepted(const std::shared_ptr<network::HttpResponse>& response) {
    if (!response || !response->isSucceed()) {
        return false;
    }
    const std::vector<char>& body = response->getResponseData();
    nbjson::Document document;
    return !body.empty() && JsonUtil::parse(document, std::string(body.begin(), body.end())) &&
           !document.IsNull() && !JsonUtil::contains("/err", document);
}

}  // namespace

// A record's path is stored in the url column and becomes a key of the batch body; the request
// itself goes to kBatchPath.
const char* const Sta::URL_START = "/sta/start";
const char* const Sta::URL_PAY = "/sta/pay";
const char* const Sta::URL_DATA = "/sta/data";
const char* const Sta::URL_LEVEL_ENTER = "/sta/enter_level";
const char* const Sta::URL_LEVEL = "/sta/level";
const char* const Sta::URL_ACTION = "/sta/action";
const char* const Sta::URL_AD = "/sta/ad";
const char* const Sta::URL_FILL = "/sta/fill";
const char* const Sta::URL_REVIEWS = "/sta/reviews";
const char* const Sta::URL_ITEMS = "/sta/items";
const char* const Sta::URL_NOTICE = "/sta/notice";
const char* const Sta::URL_SUB_START = "/sta/sub_start";
const char* const Sta::URL_ACTIVITY = "/sta/activity";
const char* const Sta::URL_EVENT = "/sta/event";

// Puts the row's key into the stored object without parsing it again: key 7 with {"a":1} gives
// {"key":7,"a":1}.
std::string Sta::DBData::postData() const {
    // A row is a JSON object (rows that are not never reach a batch): the key goes in after its brace.
    const size_t open = data.find('{');
    if (open == std::string::npos) {
        return StringUtil::format("{\"key\":%d}", key);
    }
    const size_t first = data.find_first_not_of(" \t\r\n", open + 1);
    // An empty object must get no comma: {} with key 7 becomes {"key":7}, where a comma before the
    // closing brace would not be valid JSON. Whitespace after the opening brace is skipped first,
    // so { } counts as empty too.
    const bool empty = first != std::string::npos && data[first] == '}';
    return StringUtil::format("{\"key\":%d", key) + (empty ? "" : ",") + data.substr(open + 1);
}

// The clock.

double Sta::getTimeSinceEpoch() {
    // The game clock and the SDK's device clock are one wall clock, so a test or the desktop host
    // that moves one moves both.
    return static_cast<double>(Clock::deviceMicros() / 1000000);
}

Sta::Date Sta::localDate(long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    return localtime_r(&t, &tm) ? toDate(tm) : Date();
}

Sta::Date Sta::utcDate(long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    return gmtime_r(&t, &tm) ? toDate(tm) : Date();
}

void Sta::setClockSource(ClockSource source) {
    Clock::setDeviceMicrosSource(std::move(source));
}

// A country already known to IPServer wins and is returned as stored; the device's country is the
// fallback and is put in upper case. refreshedIdentity lowers the result before keeping it.
std::string Sta::getCountryCode() {
    std::string stored = IPServer::getInstance()->last("country");
    if (!stored.empty()) {
        return stored;
    }
    return StringUtil::toupper(DeviceInfoManager::getInstance()->getCountry().c_str());
}

std::string Sta::getPlatform() {
    return TypeConvert::toString(DeviceInfoManager::getInstance()->getPlatform());
}

// Identity and getters.

Sta::~Sta() {
    // The worker uses the connection: it ends first (its running task finishes, queued ones are
    // dropped and their rows stay unwritten), then the statements and the connection close.
    stopAsyncTaskWorker();
    insertStmt_ = SqlDatabase::Statement();
    selectStmt_ = SqlDatabase::Statement();
    deleteStmt_ = SqlDatabase::Statement();
    deleteRowStmt_ = SqlDatabase::Statement();
    db_.reset();
}

// Returned by value, so addEvent calls the callback after the lock is released, and the callback
// may itself use getters that take mutex_.
Sta::EventCallback Sta::getEventCallback() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return eventCallback_;
}

void Sta::setEventCallback(const EventCallback& callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    eventCallback_ = callback;
}

std::string Sta::getAppId() {
    std::lock_guard<std::mutex> lock(mutex_);
    return identity_.appId;
}

std::string Sta::getAppVersion() {
    std::lock_guard<std::mutex> lock(mutex_);
    return identity_.version;
}

std::string Sta::getFullVersion() {
    std::lock_guard<std::mutex> lock(mutex_);
    return identity_.fullVersion;
}

// The id passed to start, empty when none was. On a non-const object the other overload is chosen,
// and it ignores this field.
std::string Sta::getDeviceId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return identity_.deviceId;
}

std::string Sta::getUUID() {
    std::lock_guard<std::mutex> lock(mutex_);
    return identity_.uuid;
}

std::string Sta::getIDFA() {
    std::lock_guard<std::mutex> lock(mutex_);
    return identity_.idfa;
}

std::string Sta::getAdjustId() {
    std::lock_guard<std::mutex> lock(mutex_);
    return identity_.adjustId;
}

// Picks idfa, adjustId, uuid, then the device's own id, the same precedence by which
// writeCommonData chooses order_id. It works on a copy taken under the lock, so the device is
// asked with the lock free.
std::string Sta::getDeviceId() {
    Identity id;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id = identity_;
    }
    if (!id.idfa.empty()) {
        return id.idfa;
    }
    if (!id.adjustId.empty()) {
        return id.adjustId;
    }
    if (!id.uuid.empty()) {
        return id.uuid;
    }
    return DeviceInfoManager::getInstance()->getDeviceId();
}

void Sta::start(const char* appId, const char* deviceId, const char* version) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (started_) {
            return;
        }
        started_ = true;
    }
    // The device is asked outside the lock: its answers come from the Java side.
    const std::string fullVersion = DeviceInfoManager::getInstance()->getAppVersion();
    std::string shortName = version ? version : "";
    if (shortName.empty()) {
        shortName = shortVersion(fullVersion);
    }
    const std::string writable = FileManager::getInstance()->getWritablePath();
    std::unique_ptr<SqlDatabase> db;
    if (!writable.empty()) {
        // Failures to open or prepare show up later, as failed inserts, selects and deletes.
        db = std::make_unique<SqlDatabase>(writable + kFileName);
        db->run(kCreateSql);
        insertStmt_ = db->prepare(kInsertSql);
        deleteStmt_ = db->prepare(kDeleteSql);
        deleteRowStmt_ = db->prepare(kDeleteRowSql);
        selectStmt_ = db->prepare(StringUtil::format(kSelectFormat, kBatchRows).c_str());
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        identity_.appId = appId ? appId : "";
        if (deviceId) {
            identity_.deviceId = deviceId;
        }
        identity_.version = shortName;
        identity_.fullVersion = fullVersion;
        // Published last: once hasDatabase answers true, other threads can queue tasks that use
        // the statements, which must be prepared by then.
        db_ = std::move(db);
    }
    // The upload state belongs to the SDK loop, so the first check runs there too: run here, it
    // would race with completions of inserts queued meanwhile from other threads.
    Schedule::getInstance()->performFunctionInMainThread([this] { checkDB(); });
}

Sta::Identity Sta::refreshedIdentity() {
    Identity id;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id = identity_;
    }
    // Asked outside the lock (the lookup has a lock of its own; the device answers from Java) and
    // kept only by the first thread that learns them.
    auto keep = [this](std::string Identity::*field, std::string value, Identity& copy) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Another thread may have filled the field since the copy was taken; its value stays and
        // the copy takes it over, so both threads report the same one.
        if ((identity_.*field).empty()) {
            identity_.*field = std::move(value);
        }
        copy.*field = identity_.*field;
    };
    if (id.ipCountry.empty()) {
        const std::string looked = IPServer::getInstance()->get("country");
        if (!looked.empty()) {
            keep(&Identity::ipCountry, lowered(looked), id);
        } else if (id.fallbackCountry.empty()) {
            // The fallback goes into a field of its own and ipCountry stays empty. The lookup is
            // therefore tried again for the next record, and its answer takes precedence once
            // there is one.
            keep(&Identity::fallbackCountry, lowered(getCountryCode()), id);
        }
    }
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    if (id.idfa.empty()) {
        if (std::string value = device->getIDFA(); !value.empty()) {
            keep(&Identity::idfa, std::move(value), id);
        }
    }
    if (id.adjustId.empty()) {
        if (std::string value = device->getAdjustId(); !value.empty()) {
            keep(&Identity::adjustId, std::move(value), id);
        }
    }
    if (id.uuid.empty()) {
        if (std::string value = device->getUUID(); !value.empty()) {
            keep(&Identity::uuid, std::move(value), id);
        }
    }
    return id;
}

// Writes the keys that records share into an object the caller has opened, and leaves it open.
// idfa, adjust_id and uuid appear only when known, while order_id carries the first of them that
// is, or else the device id.
bool Sta::writeCommonData(JsonWriter& writer, bool withTime) {
    const Identity id = refreshedIdentity();
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    const std::string& country = id.ipCountry.empty() ? id.fallbackCountry : id.ipCountry;
    const std::string deviceId = id.deviceId.empty() ? device->getDeviceId() : id.deviceId;
    const std::string orderId = !id.idfa.empty()       ? id.idfa
                                : !id.adjustId.empty() ? id.adjustId
                                : !id.uuid.empty()     ? id.uuid
                                                       : device->getDeviceId();
    bool ok = writeText(writer, "app_id", id.appId) && writeText(writer, "country", country) &&
              writeText(writer, "device_id", deviceId);
    if (!id.idfa.empty()) {
        ok = ok && writeText(writer, "idfa", id.idfa);
    }
    if (!id.adjustId.empty()) {
        ok = ok && writeText(writer, "adjust_id", id.adjustId);
    }
    if (!id.uuid.empty()) {
        ok = ok && writeText(writer, "uuid", id.uuid);
    }
    ok = ok && writeText(writer, "order_id", orderId) && writeText(writer, "version", id.version) &&
         writeText(writer, "platform", getPlatform()) && writeText(writer, "full_version", id.fullVersion);
    if (withTime) {
        ok = ok && writer.Key("time") && writer.Double(getTimeSinceEpoch());
    }
    return ok;
}

// The queue.

bool Sta::hasDatabase() {
    std::lock_guard<std::mutex> lock(mutex_);
    return db_ != nullptr;
}

void Sta::addEvent(const char* path, const char* json) {
    if (!path || !json) {
        return;
    }
    const EventCallback filter = getEventCallback();
    if (filter && !filter(path, json)) {
        return;
    }
    if (!hasDatabase()) {
        return;
    }
    auto insert = std::make_shared<PendingInsert>();
    insert->path = path;
    insert->json = json;
    {
        std::lock_guard<std::mutex> lock(insertMutex_);
        // The insert joins the list before its task is added, because commitWaitingInserts finds
        // its work there; a task that ran earlier would miss its own record.
        waitingInserts_.push_back(insert);
    }
    // Each record has a task of its own, so its completion runs in queue order; the first of them
    // to run commits every insert waiting at that moment, and the others find theirs done. Without a
    // worker thread the record waits for the next task that runs.
    tryAddAsyncTask(
        [this, insert] {
            // With A, B and C waiting, A's task writes the three in one transaction; the tasks of
            // B and C find done set and just report their own result.
            if (!insert->done) {
                commitWaitingInserts();
            }
            return insert->ok;
        },
        [this](bool ok) { onInsertDone(ok); });
}

// Runs on the worker. Writes the waiting records in one transaction, so that many small records
// cost one commit, and leaves in each insert whether its row was kept.
void Sta::commitWaitingInserts() {
    std::deque<std::shared_ptr<PendingInsert>> batch;
    {
        std::lock_guard<std::mutex> lock(insertMutex_);
        batch.swap(waitingInserts_);
    }
    // When BEGIN fails the loop still runs: each row is then committed by itself, and its own
    // result stands.
    bool transaction = db_->begin();
    // Rows inserted but not yet committed. Their ok is provisional and is taken back if the
    // transaction fails; batch keeps the objects behind these plain pointers alive.
    std::vector<PendingInsert*> uncommitted;
    for (const std::shared_ptr<PendingInsert>& insert : batch) {
        insert->done = true;
        insert->ok = insertRow(*insert);
        if (transaction && !db_->inTransaction()) {
            // SQLite rolled the transaction back after this failure: the rows before it are gone.
            for (PendingInsert* lost : uncommitted) {
                lost->ok = false;
            }
            uncommitted.clear();
            // Example: rows 1 and 2 went in and row 3 made SQLite roll back, so the three report
            // false and row 4 goes into this new transaction. A failure that leaves the
            // transaction open costs just its own row.
            transaction = db_->begin();
        } else if (transaction && insert->ok) {
            uncommitted.push_back(insert.get());
        }
    }
    if (transaction && !db_->commit()) {
        for (PendingInsert* lost : uncommitted) {
            lost->ok = false;
        }
        // A COMMIT that fails, for instance on a lock, can leave the transaction open; it must be
        // closed or the next BEGIN fails.
        db_->rollback();
    }
}

bool Sta::insertRow(const PendingInsert& insert) {
    // A row is written only with both texts bound, never with a missing value.
    bool ok = insertStmt_.bindText(1, insert.path) && insertStmt_.bindText(2, insert.json);
    ok = ok && insertStmt_.step() == SqlDatabase::Statement::Step::Done;
    // Reset comes before ok in the condition so that it runs after failures as well; SQLite
    // refuses to bind to a statement that was stepped and not reset.
    return insertStmt_.reset() && ok;
}

void Sta::onInsertDone(bool ok) {
    if (!ok) {
        Error::handleError(Error::DatabaseError, kEvent, "addEvent");
        return;
    }
    checkDB();
}

// The upload, on the SDK loop.

void Sta::applySendGate() {
    // An upload starts only with rows loaded and no load, delete or other upload under way.
    // Callers need not check this themselves: a closed gate leaves the rows in rows_ for a later
    // call.
    if (rows_.empty() || loading_ || deleting_ || sending_) {
        return;
    }
    if (paused_) {
        Console::log("Sta::sendEvent:skip by paused!");
        return;
    }
    // Set before the call, because sendEventBatch can fail at once and reach onResponse, which
    // clears the flag, before it returns.
    sending_ = true;
    sendEventBatch();
}

// Loads the next batch if none is in hand. Called again after a delete, it empties the table step
// by step: 70 rows go out as 30, 30 and 10, and the load after that finds nothing and ends the
// cycle.
void Sta::checkDB() {
    if (!hasDatabase() || loading_ || deleting_ || !rows_.empty()) {
        applySendGate();
        return;
    }
    loading_ = true;
    auto loaded = std::make_shared<std::vector<DBData>>();
    const bool queued = tryAddAsyncTask(
        [this, loaded] {
            return selectStmt_.readAll(*loaded, [](const SqlDatabase::Statement& row) {
                return DBData{row.columnInt(0), row.columnText(1), row.columnText(2)};
            });
        },
        [this, loaded](bool ok) { onRowsLoaded(ok, std::move(*loaded)); });
    if (!queued) {
        // No completion comes for a task that was not queued, so it is called here; otherwise
        // loading_ would stay true and block the uploads.
        onRowsLoaded(false, {});
    }
}

void Sta::onRowsLoaded(bool ok, std::vector<DBData> loaded) {
    loading_ = false;
    if (!ok) {
        Error::handleError(Error::DatabaseError, kEvent, "checkDB");
        return;
    }
    std::vector<int> damaged;
    for (DBData& row : loaded) {
        if (isRecord(row.data)) {
            rows_.push_back(std::move(row));
        } else {
            Console::log("Sta: row %d of %s is not a JSON object: deleted", row.key, row.url.c_str());
            // Collected by key, since good rows not yet sent may lie between the damaged ones; a
            // delete up to a key would take them too.
            damaged.push_back(row.key);
        }
    }
    if (damaged.empty()) {
        applySendGate();
    } else {
        deleteDamaged(std::move(damaged));
    }
}

void Sta::deleteDamaged(std::vector<int> keys) {
    deleting_ = true;
    auto onDeleted = [this](bool ok) {
        deleting_ = false;
        if (!ok) {
            // Loaded again they would fail again: the rows at hand go, the next insert checks anew.
            Error::handleError(Error::DatabaseError, kEvent, "deleteDB");
            applySendGate();
            return;
        }
        checkDB();
    };
    const bool queued = tryAddAsyncTask(
        [this, keys = std::move(keys)] {
            bool ok = true;
            for (int key : keys) {
                const bool deleted = deleteRowStmt_.bindInt(1, key) &&
                                     deleteRowStmt_.step() == SqlDatabase::Statement::Step::Done;
                // The loop goes on after a failure, and reset stands first so that it runs for
                // every key; one failed key makes the whole result false.
                ok = deleteRowStmt_.reset() && deleted && ok;
            }
            return ok;
        },
        onDeleted);
    if (!queued) {
        onDeleted(false);
    }
}

// Groups the rows by path into one object, for example
// {"/sta/ad":[{"key":4}],"/sta/pay":[{"key":3},{"key":5}]}; within a path the rows keep their key
// order. body is assigned only on success.
bool Sta::writeBatchBody(const std::vector<DBData>& rows, std::string& body) {
    // std::string orders by bytes, as the server expects the paths.
    std::map<std::string, std::vector<const DBData*>> byPath;
    for (const DBData& row : rows) {
        byPath[row.url].push_back(&row);
    }
    nbjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    bool ok = writer.StartObject();
    for (const auto& [path, pathRows] : byPath) {
        ok = ok && writer.Key(path.data(), static_cast<nbjson::SizeType>(path.size())) && writer.StartArray();
        for (const DBData* row : pathRows) {
            const std::string text = row->postData();
            // The text goes in unparsed, which is why onRowsLoaded lets nothing but JSON objects
            // into rows_.
            ok = ok && writer.RawValue(text.data(), text.size(), nbjson::kObjectType);
        }
        ok = ok && writer.EndArray();
    }
    ok = ok && writer.EndObject();
    if (ok) {
        body.assign(buffer.GetString(), buffer.GetSize());
    }
    return ok;
}

// Failures before the request end in onResponse with a null response, just like a failed request,
// so one path clears sending_ and starts the retry timer.
void Sta::sendEventBatch() {
    std::string body;
    if (!writeBatchBody(rows_, body)) {
        Error::handleError(Error::JsonError, kEvent, "sendEventBatch");
        onResponse(nullptr);
        return;
    }
    std::vector<unsigned char> compressed;
    if (!ZipUtil::gzipCompress(body, compressed)) {
        onResponse(nullptr);
        return;
    }
    auto request = std::make_shared<network::HttpRequest>();
    request->setRequestType(network::HttpRequest::Type::POST);
    request->setUrl(SdkSettings::get().kStaBaseURL + kBatchPath);
    request->setHeaders({"Content-Encoding: gzip",
                         StringUtil::format("Content-Length: %d", static_cast<int>(compressed.size()))});
    request->setRequestData(reinterpret_cast<const char*>(compressed.data()), compressed.size());
    request->setResponseCallback(
        [this](network::HttpClient*, std::shared_ptr<network::HttpResponse> response) {
            onResponse(std::move(response));
        });
    network::HttpClient::getInstance()->sendImmediate(request);
}

void Sta::onResponse(std::shared_ptr<network::HttpResponse> response) {
    if (accepted(response)) {
        if (!rows_.empty()) {
            // If rows 5 to 34 were sent, the delete runs up to 34; row 35, inserted during the
            // upload, stays for the next batch.
            const int last = rows_.back().key;
            // Cleared before the delete: its completion calls checkDB, which loads the next batch
            // only when rows_ is empty.
            rows_.clear();
            deleteDB(last);
        }
        sending_ = false;
        return;
    }
    sending_ = false;
    Schedule* schedule = Schedule::getInstance();
    // A timer left from an earlier failure is replaced, so one retry is pending at a time. The
    // rows stay in rows_, and a record inserted meanwhile sends them again without waiting for the
    // timer.
    schedule->unschedule(kRetryTimer);
    schedule->schedule([this] { onRetry(); }, kRetryInterval, kRetryTimer);
}

void Sta::onRetry() {
    Schedule::getInstance()->unschedule(kRetryTimer);
    if (sending_) {
        Console::log("Sta::onRetry skip");
        return;
    }
    // Dropped and read again from the table, so that records inserted since can fill up a short
    // batch.
    rows_.clear();
    checkDB();
}

// Removes an accepted batch in one statement, after which checkDB goes for the next; deleting_
// keeps a load from reading the accepted rows before they are gone.
void Sta::deleteDB(int key) {
    deleting_ = true;
    auto onDeleted = [this](bool ok) {
        deleting_ = false;
        checkDB();
        if (!ok) {
            Error::handleError(Error::DatabaseError, kEvent, "deleteDB");
        }
    };
    const bool queued = tryAddAsyncTask(
        [this, key] {
            bool ok = deleteStmt_.bindInt(1, key) && deleteStmt_.step() == SqlDatabase::Statement::Step::Done;
            return deleteStmt_.reset() && ok;
        },
        onDeleted);
    if (!queued) {
        onDeleted(false);
    }
}

// Posted to the SDK loop, where paused_ is read, so the flag needs no lock. Recording goes on
// during a pause, and a request already sent is not recalled; what stops is the start of further
// uploads.
void Sta::pause() {
    Schedule::getInstance()->performFunctionInMainThread([this] { paused_ = true; });
}

void Sta::resume() {
    Schedule::getInstance()->performFunctionInMainThread([this] {
        if (paused_) {
            paused_ = false;
            applySendGate();
        }
    });
}

// Sends rows already loaded and does not read the table. The pause is checked here as well, so
// that the skip is logged even when there are no rows to send.
void Sta::sendEvent() {
    Schedule::getInstance()->performFunctionInMainThread([this] {
        if (paused_) {
            Console::log("Sta::sendEvent:skip by paused!");
            return;
        }
        applySendGate();
    });
}

// Extra documents.

bool Sta::writeDocument(JsonWriter& writer, const nbjson::Value& document) {
    // For a value that is not an object nothing is written and true is returned, so the record
    // goes on with its other keys.
    if (!document.IsObject()) {
        return true;
    }
    bool ok = true;
    for (auto member = document.MemberBegin(); ok && member != document.MemberEnd(); ++member) {
        // Found again by name: of two members with one name, both carry the first one's value.
        const auto found = document.FindMember(member->name);
        ok = writer.Key(member->name.GetString(), member->name.GetStringLength()) &&
             writeValue(writer, found->value);
    }
    return ok;
}

bool Sta::writeArray(JsonWriter& writer, const nbjson::Value& array) {
    bool ok = writer.StartArray();
    for (auto element = array.Begin(); ok && element != array.End(); ++element) {
        ok = writeValue(writer, *element);
    }
    return ok && writer.EndArray();
}

// The records.

void Sta::onEventStart(bool pay, bool fbUser) {
    Record(*this, true).boolean("pay", pay).boolean("fb_user", fbUser).queue("/sta/start");
}

void Sta::onEventPay(float value, int payId, int level, IapType payType, const nbjson::Value* extra) {
    Record record(*this, true);
    record.number("value", static_cast<double>(value)).integer("level", level);
    // -1 stands for no id and leaves the key out; 0 is written.
    if (payId != -1) {
        record.integer("pay_id", payId);
    }
    record.integer("pay_type", payType).extra(extra).queue("/sta/pay");
}

void Sta::onEventData(const nbjson::Value& doc) {
    // The document's members land at the top level next to the common keys. No common time is
    // written, so the record has one only if the document brings it.
    Record(*this, false).extra(&doc).queue("/sta/data");
}

void Sta::onEventEnterLevel(bool pay, int level, bool fbUser, const nbjson::Value* extra) {
    Record(*this, true)
        .trueOnly("pay", pay)
        .integer("level", level)
        .trueOnly("fb_user", fbUser)
        .extra(extra)
        .queue("/sta/enter_level");
}

void Sta::onEventLevel(int level, LevelStatus status, bool pay, bool fbUser, int usedHp, int usedGoldHp,
                       int usedVideoHp, int move, const nbjson::Value* extra) {
    Record record(*this, true);
    record.trueOnly("pay", pay).trueOnly("fb_user", fbUser).integer("level", level);
    // A quit level carries is_quit and no win; otherwise win is written either way, so a loss
    // reads win false rather than a missing key.
    if (status == LevelQuit) {
        record.boolean("is_quit", true);
    } else {
        record.boolean("win", status == LevelWin);
    }
    record.positiveOnly("used_hp", usedHp)
        .positiveOnly("used_gold_hp", usedGoldHp)
        .positiveOnly("used_video_hp", usedVideoHp)
        .positiveOnly("move", move)
        .extra(extra)
        .queue("/sta/level");
}

void Sta::onEventAction(const char* action, bool pay, int level, int actionNum, int actionWay, bool sent) {
    Record(*this, true)
        .trueOnly("pay", pay)
        .text("action", action)
        .integer("level", level)
        .positiveOnly("action_num", actionNum)
        .positiveOnly("action_way", actionWay)
        .boolean("sent", sent)
        .queue("/sta/action");
}

// sdk_id is left out when null or empty, while a null action or ad_type is written as an empty
// string.
void Sta::onEventAdAction(const char* action, const char* adType, const char* sdkId, bool pay, int adId,
                          int level) {
    Record(*this, true)
        .trueOnly("pay", pay)
        .textOnly("sdk_id", sdkId)
        .text("action", action)
        .text("ad_type", adType)
        .integer("ad_id", adId)
        .integer("level", level)
        .queue("/sta/ad");
}

void Sta::onEventAdPresent(const char* mode, const char* sdkId, int adId, int eventId, bool isShow) {
    Record(*this, true)
        .text("mode", mode)
        .textOnly("sdk_id", sdkId)
        .integer("ad_id", adId)
        .integer("event_id", eventId)
        .boolean("is_show", isShow)
        .queue("/sta/fill");
}

void Sta::onEventUserReviews(const char* content, int star, int maxLevel) {
    Record(*this, true)
        .text("content", content)
        .integer("star", star)
        .integer("max_level", maxLevel)
        .queue("/sta/reviews");
}

void Sta::onEventConsumeProp(int itemId, int num, int level) {
    Record(*this, true)
        .integer("item_id", itemId)
        .integer("num", num)
        .integer("level", level)
        .queue("/sta/items");
}

void Sta::onEventPushAwoke(NoticeType type, double time, double awakeTime) {
    // Built without the common time, because the record writes a time key of its own and would
    // otherwise hold two.
    Record record(*this, false);
    record.integer("type", type).number("time", time);
    if (awakeTime > 1.0) {
        record.number("awake_time", awakeTime);
    }
    record.queue("/sta/notice");
}

void Sta::onEventEnterForeground() {
    Record(*this, true).queue("/sta/sub_start");
}

void Sta::onEventActivity(int aid, ActivityOp op, int count, int day, int level, const nbjson::Value* extra) {
    Record(*this, true)
        .integer("aid", aid)
        .integer("op_type", op)
        .integer("count", count)
        .integer("level", level)
        .positiveOnly("day", day)
        .extra(extra)
        .queue("/sta/activity");
}

// pay is written as true or false here, unlike the records that use trueOnly, where the key is
// missing for false.
void Sta::onEvent(int eventId, bool pay, int level, const nbjson::Value* extra) {
    Record(*this, true)
        .integer("event_id", eventId)
        .integer("level", level)
        .boolean("pay", pay)
        .extra(extra)
        .queue("/sta/event");
}

void Sta::onBonus(const char* type, double balance) {
    Record(*this, true).text("type", type).number("balance", balance).queue("/sta/bonus");
}

void Sta::onEventModelEnter(const char* modName, bool pay, bool fbUser, const nbjson::Value* extra) {
    onEventModel("/sta/mod_level_in", modName, pay, fbUser, extra);
}

void Sta::onEventModelLeave(const char* modName, bool pay, bool fbUser, const nbjson::Value* extra) {
    onEventModel("/sta/mod_level_out", modName, pay, fbUser, extra);
}

void Sta::onEventModelAward(const char* modName, bool pay, bool fbUser, const nbjson::Value* extra) {
    onEventModel("/sta/mod_award", modName, pay, fbUser, extra);
}

// Shared by the enter, leave and award events, which differ in the path alone.
void Sta::onEventModel(const char* path, const char* modName, bool pay, bool fbUser,
                       const nbjson::Value* extra) {
    Record(*this, true)
        .text("mod_name", modName)
        .trueOnly("pay", pay)
        .trueOnly("fb_user", fbUser)
        .extra(extra)
        .queue(path);
}

}  // namespace nimbo
