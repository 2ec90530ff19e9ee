#include "engine/platform/KeyValueStore.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// The journal is rewritten once it holds this much more than twice what a fresh file would: each
// rewrite is paid for by at least as many appended bytes as it writes, and a store whose largest value
// is rewritten on every flush (the saved game, about 30 kB for a full board) compacts only every few
// dozen flushes, while the file never grows past a little over a MiB beyond twice its live data.
constexpr uint64_t kCompactSlack = 1024 * 1024;
// After a failed rewrite, the journal grows by this much before the next try.
constexpr uint64_t kCompactRetrySlack = 64 * 1024;
constexpr size_t kMaxWrites = 8192;

bool readAsInt(double d, int32_t& out) {
    // Truncation toward zero lands in the int range exactly for these reals.
    if (!(d > -2147483649.0 && d < 2147483648.0)) {
        return false;
    }
    out = static_cast<int32_t>(d);
    return true;
}

float narrow(double d) {
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(d);
}

template <class T>
StoreValue makeValue(const T& value) {
    StoreValue v;
    v.data.emplace<T>(value);
    return v;
}

}  // namespace

namespace {
// A fresh process reads the store again at its first use, from the writable folder set by then.
[[maybe_unused]] const bool kRegistered =
    ProcessState::add("engine::KeyValueStore", ProcessState::Stage::Services,
                      [] { KeyValueStore::getInstance()->reloadAfterKill(); });
}  // namespace

KeyValueStore* KeyValueStore::getInstance() {
    static KeyValueStore* instance = new KeyValueStore();
    return instance;
}

void KeyValueStore::open() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    entries_.clear();
    dirty_.clear();
    liveBytes_ = 0;
    compactRetryAt_ = 0;
    persistent_ = false;
    std::string folder = FileUtils::getInstance()->writableDirectory();
    if (folder.empty() || folder.front() != '/') {
        Log::error("KeyValueStore: no writable folder; values are kept in memory only");
        path_.clear();
        return;
    }
    path_ = folder + kFileName;
    persistent_ = journal_.open(path_, entries_);
    for (const auto& entry : entries_) {
        liveBytes_ += StoreJournal::encodedSize(entry.first, entry.second);
    }
    static bool exitHookInstalled = false;
    if (!exitHookInstalled) {
        exitHookInstalled = true;
        std::atexit([] { KeyValueStore::getInstance()->shutdown(); });
    }
    if (persistent_ && journal_.hasFile() && journalOutgrown()) {
        // A rewrite that fails leaves the journal as it was, and a later flush tries again.
        (void)journal_.compact(entries_);
    }
}

bool KeyValueStore::journalOutgrown() const {
    return journal_.size() > 2 * StoreJournal::compactedSize(liveBytes_) + kCompactSlack;
}

const StoreValue* KeyValueStore::find(const std::string& key) {
    open();
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

int32_t KeyValueStore::getInt(const std::string& key, int32_t defaultValue) {
    const StoreValue* v = find(key);
    if (!v) {
        return defaultValue;
    }
    int32_t out = defaultValue;
    switch (v->type()) {
        case StoreType::Int:
            return std::get<int32_t>(v->data);
        case StoreType::Bool:
            return std::get<bool>(v->data) ? 1 : 0;
        case StoreType::Float:
            return readAsInt(std::get<float>(v->data), out) ? out : defaultValue;
        case StoreType::Double:
            return readAsInt(std::get<double>(v->data), out) ? out : defaultValue;
        case StoreType::String:
            break;
    }
    return defaultValue;
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) {
    const StoreValue* v = find(key);
    if (!v) {
        return defaultValue;
    }
    switch (v->type()) {
        case StoreType::Int:
            return std::get<int32_t>(v->data) != 0;
        case StoreType::Bool:
            return std::get<bool>(v->data);
        case StoreType::Float:
            return std::get<float>(v->data) != 0.0f;
        case StoreType::Double:
            return std::get<double>(v->data) != 0.0;
        case StoreType::String:
            break;
    }
    return defaultValue;
}

float KeyValueStore::getFloat(const std::string& key, float defaultValue) {
    const StoreValue* v = find(key);
    if (!v) {
        return defaultValue;
    }
    switch (v->type()) {
        case StoreType::Int:
            return static_cast<float>(std::get<int32_t>(v->data));
        case StoreType::Bool:
            return std::get<bool>(v->data) ? 1.0f : 0.0f;
        case StoreType::Float:
            return std::get<float>(v->data);
        case StoreType::Double:
            return narrow(std::get<double>(v->data));
        case StoreType::String:
            break;
    }
    return defaultValue;
}

double KeyValueStore::getDouble(const std::string& key, double defaultValue) {
    const StoreValue* v = find(key);
    if (!v) {
        return defaultValue;
    }
    switch (v->type()) {
        case StoreType::Int:
            return std::get<int32_t>(v->data);
        case StoreType::Bool:
            return std::get<bool>(v->data) ? 1.0 : 0.0;
        case StoreType::Float:
            return std::get<float>(v->data);
        case StoreType::Double:
            return std::get<double>(v->data);
        case StoreType::String:
            break;
    }
    return defaultValue;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) {
    const StoreValue* v = find(key);
    if (!v || v->type() != StoreType::String) {
        return defaultValue;
    }
    return std::get<std::string>(v->data);
}

void KeyValueStore::setInt(const std::string& key, int32_t value) {
    put(key, makeValue(value));
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    put(key, makeValue(value));
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    put(key, makeValue(value));
}

void KeyValueStore::setDouble(const std::string& key, double value) {
    put(key, makeValue(value));
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    put(key, makeValue(value));
}

void KeyValueStore::put(const std::string& key, StoreValue value) {
    open();
    record(key, &value);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (it->second == value) {
            return;
        }
        liveBytes_ -= StoreJournal::encodedSize(key, it->second);
        it->second = std::move(value);
    } else {
        it = entries_.emplace(key, std::move(value)).first;
    }
    liveBytes_ += StoreJournal::encodedSize(key, it->second);
    dirty_.insert(key);
}

void KeyValueStore::remove(const std::string& key) {
    open();
    record(key, nullptr);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return;
    }
    liveBytes_ -= StoreJournal::encodedSize(key, it->second);
    entries_.erase(it);
    dirty_.insert(key);
}

void KeyValueStore::record(const std::string& key, const StoreValue* value) {
    if (writes_.size() >= kMaxWrites) {
        writes_.erase(writes_.begin(), writes_.begin() + kMaxWrites / 2);
    }
    writes_.push_back(StoreWrite{key, value ? std::optional<StoreValue>(*value) : std::nullopt});
}

bool KeyValueStore::flush() {
    ++flushCount_;
    open();
    if (dirty_.empty()) {
        return true;
    }
    if (!persistent_) {
        dirty_.clear();
        return false;
    }
    bool ok;
    if (!journal_.hasFile()) {
        ok = journal_.compact(entries_);
    } else {
        std::vector<StoreJournal::Change> changes;
        changes.reserve(dirty_.size());
        for (const std::string& key : dirty_) {
            auto it = entries_.find(key);
            changes.push_back({&key, it == entries_.end() ? nullptr : &it->second});
        }
        ok = journal_.append(changes);
    }
    if (!ok) {
        return false;
    }
    dirty_.clear();
    if (journalOutgrown() && journal_.size() >= compactRetryAt_ && !journal_.compact(entries_)) {
        compactRetryAt_ = journal_.size() + kCompactRetrySlack;
    }
    return true;
}

bool KeyValueStore::compact() {
    open();
    if (!persistent_ || !journal_.compact(entries_)) {
        return false;
    }
    dirty_.clear();
    return true;
}

void KeyValueStore::shutdown() {
    if (!loaded_) {
        return;
    }
    (void)flush();
    journal_.close(true);
}

std::map<std::string, StoreValue> KeyValueStore::entries() {
    open();
    return std::map<std::string, StoreValue>(entries_.begin(), entries_.end());
}

std::optional<StoreType> KeyValueStore::typeOf(const std::string& key) {
    const StoreValue* v = find(key);
    return v ? std::optional<StoreType>(v->type()) : std::nullopt;
}

std::string KeyValueStore::filePath() {
    open();
    return path_;
}

void KeyValueStore::forget() {
    loaded_ = false;
    persistent_ = false;
    entries_.clear();
    dirty_.clear();
    liveBytes_ = 0;
    flushCount_ = 0;
    writes_.clear();
}

void KeyValueStore::reloadAfterCleanShutdown() {
    shutdown();
    forget();
}

void KeyValueStore::reloadAfterKill() {
    journal_.close(false);
    forget();
}

}  // namespace engine
