#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/StoreJournal.h"
#include "engine/platform/StoreValue.h"

namespace engine {

// One write as the store saw it: the key and its new value, or no value for a deletion.
struct StoreWrite {
    std::string key;
    std::optional<StoreValue> value;
};

// The player's persistent values: int, bool, float, double and string under string keys.
//
// Values live in memory. A flush appends the changes since the previous flush to a checksummed journal
// in the writable folder, so it costs in proportion to the change and survives a kill at any instant;
// the journal is replayed when the store is first used and rewritten whole now and then. An orderly
// shutdown (and a normal process exit) flushes. Engine thread only.
//
// Reads across types: the numeric types convert into each other (a real that does not fit an int reads
// as the default); a bool read of a number is "non-zero"; a bool read as a number is 0 or 1; strings and
// numbers never convert, so such a read gives the default.
class KeyValueStore {
public:
    static KeyValueStore* getInstance();

    int32_t getInt(const std::string& key, int32_t defaultValue = 0);
    bool getBool(const std::string& key, bool defaultValue = false);
    float getFloat(const std::string& key, float defaultValue = 0.0f);
    double getDouble(const std::string& key, double defaultValue = 0.0);
    std::string getString(const std::string& key, const std::string& defaultValue = std::string());

    void setInt(const std::string& key, int32_t value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // False when the changes could not be written: the store has reported it and they stay pending for
    // the next flush, so a caller that only asks for its changes to go out may ignore the answer.
    [[nodiscard]] bool flush();
    // Rewrites the file whole now (it also happens by itself once the journal has grown enough).
    [[nodiscard]] bool compact();
    // Flushes, syncs and closes the file; the next use opens it again.
    void shutdown();

    // Observe.
    uint64_t flushCount() const { return flushCount_; }
    // The most recent writes, oldest first (the oldest are dropped past a few thousand).
    const std::vector<StoreWrite>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }
    std::map<std::string, StoreValue> entries();
    std::optional<StoreType> typeOf(const std::string& key);
    std::string filePath();
    uint64_t fileSize() const { return journal_.size(); }
    uint64_t compactionCount() const { return journal_.compactions(); }

    // Test hooks that stand for a restart of the process: after an orderly shutdown, or after a kill,
    // which loses what was set since the last flush. Both read the file again on next use (from the
    // writable folder set at that time) and start the counters and the write log afresh.
    void reloadAfterCleanShutdown();
    void reloadAfterKill();

    static constexpr const char* kFileName = "engine-store.journal";

private:
    KeyValueStore() = default;
    void open();
    // Whether the journal has grown enough to be rewritten.
    bool journalOutgrown() const;
    const StoreValue* find(const std::string& key);
    void put(const std::string& key, StoreValue value);
    void record(const std::string& key, const StoreValue* value);
    void forget();

    bool loaded_ = false;
    bool persistent_ = false;
    std::string path_;
    StoreJournal::Entries entries_;
    std::unordered_set<std::string> dirty_;
    StoreJournal journal_;
    size_t liveBytes_ = 0;
    uint64_t compactRetryAt_ = 0;
    uint64_t flushCount_ = 0;
    std::vector<StoreWrite> writes_;
};

}  // namespace engine
