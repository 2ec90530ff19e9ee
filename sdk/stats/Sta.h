#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/core/JsonFwd.h"
#include "sdk/core/Singleton.h"
#include "sdk/stats/SqlDatabase.h"

namespace nimbo {

namespace network {
class HttpResponse;
}

// The SDK's statistics recorder: the game clock, the common part of every statistics record, the
// record builders, and the queue of finished records in "sta.db", uploaded in gzip batches of the
// 30 oldest rows.
//
// Threads: builders, `writeCommonData` and `addEvent` run on their caller's thread (the engine
// thread, Java threads), so the identity and country caches are guarded. Every statement is stepped
// on the SDK worker. The upload state (the flags and the loaded rows) belongs to the SDK loop:
// `start`, `pause`, `resume` and `sendEvent` post their part there, and every completion, the reply
// and the retry timer run there.
//
// The whole game reads its clock and dates here, so this header names the JSON types without
// including the library (sdk/core/JsonFwd.h).
class Sta : public Singleton<Sta> {
public:
    // A calendar date and time of day: month 1 to 12, weekday 0 = Sunday.
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int weekday = 0;
    };

    // One queued row of "sta.db".
    struct DBData {
        int key = 0;
        std::string url;
        std::string data;

        // The record (a JSON object) with "key" spliced in as its first member.
        std::string postData() const;
    };

    enum LevelStatus : int { LevelWin = 0, LevelLose = 1, LevelQuit = 2 };
    // Passed through as written by the callers.
    enum IapType : int {};
    enum NoticeType : int {};
    enum ActivityOp : int {};

    using EventCallback = std::function<bool(const char* path, const char* json)>;

    // The published record paths.
    static const char* const URL_START;
    static const char* const URL_PAY;
    static const char* const URL_DATA;
    static const char* const URL_LEVEL_ENTER;
    static const char* const URL_LEVEL;
    static const char* const URL_ACTION;
    static const char* const URL_AD;
    static const char* const URL_FILL;
    static const char* const URL_REVIEWS;
    static const char* const URL_ITEMS;
    static const char* const URL_NOTICE;
    static const char* const URL_SUB_START;
    static const char* const URL_ACTIVITY;
    static const char* const URL_EVENT;

    // Whole seconds since the Unix epoch (the fraction is cut off), as a double.
    static double getTimeSinceEpoch();
    // The date of an epoch time in the device's time zone, and in UTC.
    static Date localDate(long seconds);
    static Date utcDate(long seconds);

    // Where the clock comes from: microseconds since the epoch. It is the SDK's device clock
    // (nimbo::Clock), so setting either sets both. The desktop host and tests set their own; an empty
    // source restores the system clock. Any thread may read or set it.
    using ClockSource = std::function<std::int64_t()>;
    static void setClockSource(ClockSource source);

    // The install's country code, upper case: the last lookup's stored country, else the device's;
    // "" when no source knows one.
    static std::string getCountryCode();
    // The store platform's name.
    static std::string getPlatform();

    virtual ~Sta();
    virtual EventCallback getEventCallback() const;
    // A filter that sees every record before it is queued; returning false drops it.
    virtual void setEventCallback(const EventCallback& callback);
    virtual std::string getAppId();
    virtual std::string getAppVersion();
    virtual std::string getFullVersion();
    // The device id given to `start`.
    virtual std::string getDeviceId() const;
    virtual std::string getUUID();
    virtual std::string getIDFA();
    virtual std::string getAdjustId();

    // Once per process: the identity, "sta.db" (none with an empty writable path), and a first
    // upload check on the SDK loop. `appId` must not be null.
    void start(const char* appId, const char* deviceId, const char* version);
    // The ordering id: the first known of the advertising id, the Adjust id and the UUID, else the
    // SDK's device id.
    std::string getDeviceId();

    // Writes the common keys into the object the writer has open; false when a write failed.
    bool writeCommonData(JsonWriter& writer, bool withTime);
    // Queues one record (a JSON object's text) under its path; before `start` it is dropped.
    void addEvent(const char* path, const char* json);

    // Members of an extra document, and the elements of an array; false when a write failed.
    static bool writeDocument(JsonWriter& writer, const nbjson::Value& document);
    static bool writeArray(JsonWriter& writer, const nbjson::Value& array);

    // The records. `extra`, when not null, is a parsed document whose members follow the record's
    // own keys.
    void onEventStart(bool pay, bool fbUser);
    void onEventPay(float value, int payId, int level, IapType payType, const nbjson::Value* extra);
    void onEventData(const nbjson::Value& doc);
    void onEventEnterLevel(bool pay, int level, bool fbUser, const nbjson::Value* extra);
    void onEventLevel(int level, LevelStatus status, bool pay, bool fbUser, int usedHp, int usedGoldHp,
                      int usedVideoHp, int move, const nbjson::Value* extra);
    void onEventAction(const char* action, bool pay, int level, int actionNum, int actionWay, bool sent);
    void onEventAdAction(const char* action, const char* adType, const char* sdkId, bool pay, int adId,
                         int level);
    void onEventAdPresent(const char* mode, const char* sdkId, int adId, int eventId, bool isShow);
    void onEventUserReviews(const char* content, int star, int maxLevel);
    void onEventConsumeProp(int itemId, int num, int level);
    void onEventPushAwoke(NoticeType type, double time, double awakeTime);
    void onEventEnterForeground();
    void onEventActivity(int aid, ActivityOp op, int count, int day, int level, const nbjson::Value* extra);
    void onEvent(int eventId, bool pay, int level, const nbjson::Value* extra);
    void onBonus(const char* type, double balance);
    void onEventModelEnter(const char* modName, bool pay, bool fbUser, const nbjson::Value* extra);
    void onEventModelLeave(const char* modName, bool pay, bool fbUser, const nbjson::Value* extra);
    void onEventModelAward(const char* modName, bool pay, bool fbUser, const nbjson::Value* extra);
    void onEventModel(const char* path, const char* modName, bool pay, bool fbUser,
                      const nbjson::Value* extra);

    // The upload, on the SDK loop.
    void checkDB();
    void sendEventBatch();
    void onResponse(std::shared_ptr<network::HttpResponse> response);
    void deleteDB(int key);
    // Hold back and release sending; callable from any thread, they take effect on the SDK loop.
    void pause();
    void resume();
    void sendEvent();

    // The uncompressed batch body: the rows' texts grouped by path, paths in byte order, rows in
    // the given order. False when a write failed.
    static bool writeBatchBody(const std::vector<DBData>& rows, std::string& body);

private:
    friend class Singleton<Sta>;
    Sta() = default;

    // The identity and country caches, copied out under the mutex.
    struct Identity {
        std::string appId;
        std::string version;
        std::string fullVersion;
        std::string deviceId;
        std::string uuid;
        std::string idfa;
        std::string adjustId;
        std::string ipCountry;
        std::string fallbackCountry;
    };
    // One insert waiting on the worker; written and read only there.
    struct PendingInsert {
        std::string path;
        std::string json;
        bool done = false;
        bool ok = false;
    };

    Identity refreshedIdentity();
    bool hasDatabase();
    void commitWaitingInserts();
    bool insertRow(const PendingInsert& insert);
    void applySendGate();
    void onInsertDone(bool ok);
    void onRowsLoaded(bool ok, std::vector<DBData> loaded);
    // Deletes loaded rows that are not records, then checks the queue again.
    void deleteDamaged(std::vector<int> keys);
    void onRetry();

    // Identity, country caches, the filter and the connection's presence.
    mutable std::mutex mutex_;
    bool started_ = false;
    Identity identity_;
    EventCallback eventCallback_;

    // SDK loop only.
    bool sending_ = false;
    bool paused_ = false;
    bool loading_ = false;
    bool deleting_ = false;
    std::vector<DBData> rows_;

    // Created by `start`; then used only on the SDK worker.
    std::unique_ptr<SqlDatabase> db_;
    SqlDatabase::Statement insertStmt_;
    SqlDatabase::Statement selectStmt_;
    SqlDatabase::Statement deleteStmt_;
    SqlDatabase::Statement deleteRowStmt_;

    std::mutex insertMutex_;
    std::deque<std::shared_ptr<PendingInsert>> waitingInserts_;
};

}  // namespace nimbo
