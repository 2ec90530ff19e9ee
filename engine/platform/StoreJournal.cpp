#include "engine/platform/StoreJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'P', 'Z', 'K', 'V'};
constexpr uint32_t kVersion = 1;
constexpr uint8_t kDeleted = 0;

uint32_t crcOf(const char* data, size_t size) {
    return static_cast<uint32_t>(::crc32(0L, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(size)));
}

void putU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

void putU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
}

void setU32(std::string& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

uint32_t getU32(const char* p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    }
    return v;
}

uint64_t getU64(const char* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    }
    return v;
}

void putChange(std::string& out, const std::string& key, const StoreValue* value) {
    out.push_back(static_cast<char>(value ? 1 + static_cast<uint8_t>(value->type()) : kDeleted));
    putU32(out, static_cast<uint32_t>(key.size()));
    out.append(key);
    if (!value) {
        return;
    }
    switch (value->type()) {
        case StoreType::Int:
            putU32(out, static_cast<uint32_t>(std::get<int32_t>(value->data)));
            break;
        case StoreType::Bool:
            out.push_back(std::get<bool>(value->data) ? 1 : 0);
            break;
        case StoreType::Float: {
            float f = std::get<float>(value->data);
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            putU32(out, bits);
            break;
        }
        case StoreType::Double: {
            double d = std::get<double>(value->data);
            uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            putU64(out, bits);
            break;
        }
        case StoreType::String: {
            const std::string& s = std::get<std::string>(value->data);
            putU32(out, static_cast<uint32_t>(s.size()));
            out.append(s);
            break;
        }
    }
}

// Starts a record in `out`; finishRecord fills in its length and checksums.
size_t beginRecord(std::string& out, uint32_t changes) {
    size_t at = out.size();
    out.append(StoreJournal::kRecordHeaderSize, '\0');
    putU32(out, changes);
    return at;
}

bool finishRecord(std::string& out, size_t at) {
    size_t length = out.size() - at - StoreJournal::kRecordHeaderSize;
    if (length > std::numeric_limits<uint32_t>::max()) {
        return false;
    }
    setU32(out, at, static_cast<uint32_t>(length));
    setU32(out, at + 4, crcOf(out.data() + at, 4));
    setU32(out, at + 8, crcOf(out.data() + at + StoreJournal::kRecordHeaderSize, length));
    return true;
}

struct DecodedChange {
    std::string key;
    std::optional<StoreValue> value;
};

// A payload whose checksum holds but which does not decode comes from another format: damage.
bool decodePayload(const char* p, size_t size, std::vector<DecodedChange>& out) {
    out.clear();
    size_t at = 0;
    auto need = [&](size_t n) { return size - at >= n; };
    if (!need(4)) {
        return false;
    }
    uint32_t count = getU32(p);
    at = 4;
    for (uint32_t i = 0; i < count; ++i) {
        if (!need(5)) {
            return false;
        }
        uint8_t kind = static_cast<uint8_t>(p[at]);
        uint32_t keyLength = getU32(p + at + 1);
        at += 5;
        if (kind > 1 + static_cast<uint8_t>(StoreType::String) || !need(keyLength)) {
            return false;
        }
        DecodedChange change;
        change.key.assign(p + at, keyLength);
        at += keyLength;
        if (kind != kDeleted) {
            StoreValue value;
            switch (static_cast<StoreType>(kind - 1)) {
                case StoreType::Int:
                    if (!need(4)) {
                        return false;
                    }
                    value.data = static_cast<int32_t>(getU32(p + at));
                    at += 4;
                    break;
                case StoreType::Bool:
                    if (!need(1) || static_cast<uint8_t>(p[at]) > 1) {
                        return false;
                    }
                    value.data = p[at] == 1;
                    at += 1;
                    break;
                case StoreType::Float: {
                    if (!need(4)) {
                        return false;
                    }
                    uint32_t bits = getU32(p + at);
                    float f;
                    std::memcpy(&f, &bits, sizeof f);
                    value.data = f;
                    at += 4;
                    break;
                }
                case StoreType::Double: {
                    if (!need(8)) {
                        return false;
                    }
                    uint64_t bits = getU64(p + at);
                    double d;
                    std::memcpy(&d, &bits, sizeof d);
                    value.data = d;
                    at += 8;
                    break;
                }
                case StoreType::String: {
                    if (!need(4)) {
                        return false;
                    }
                    uint32_t length = getU32(p + at);
                    at += 4;
                    if (!need(length)) {
                        return false;
                    }
                    value.data = std::string(p + at, length);
                    at += length;
                    break;
                }
            }
            change.value = std::move(value);
        }
        out.push_back(std::move(change));
    }
    return at == size;
}

bool allZero(const char* p, size_t size) {
    return std::all_of(p, p + size, [](char c) { return c == 0; });
}

bool readAll(int fd, std::string& out) {
    out.clear();
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            return true;
        }
        out.append(chunk, static_cast<size_t>(n));
    }
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

}  // namespace

size_t StoreJournal::encodedSize(const std::string& key, const StoreValue& value) {
    size_t size = 1 + 4 + key.size();
    switch (value.type()) {
        case StoreType::Int:
        case StoreType::Float:
            return size + 4;
        case StoreType::Bool:
            return size + 1;
        case StoreType::Double:
            return size + 8;
        case StoreType::String:
            return size + 4 + std::get<std::string>(value.data).size();
    }
    return size;
}

bool StoreJournal::open(const std::string& path, Entries& entries) {
    close(false);
    path_ = path;
    size_ = 0;
    // A temporary file left by a compaction that was cut short holds nothing the journal lacks.
    ::unlink(AtomicFile::temporaryPathFor(path).c_str());

    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return true;
        }
        Log::error("KeyValueStore: cannot open \"%s\": %s; values are kept in memory only", path.c_str(),
                   std::strerror(errno));
        return false;
    }
    std::string bytes;
    if (!readAll(fd, bytes)) {
        Log::error("KeyValueStore: cannot read \"%s\": %s; values are kept in memory only", path.c_str(),
                   std::strerror(errno));
        ::close(fd);
        return false;
    }

    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0 ||
        getU32(bytes.data() + 4) != kVersion) {
        ::close(fd);
        return keepAside(bytes, "its header is not a store header") && compact(entries);
    }

    std::vector<DecodedChange> changes;
    size_t at = kHeaderSize;
    const char* p = bytes.data();
    const size_t end = bytes.size();
    std::string damage;
    bool tornTail = false;
    while (at < end) {
        size_t left = end - at;
        if (left < kRecordHeaderSize) {
            tornTail = true;
            break;
        }
        uint32_t length = getU32(p + at);
        if (getU32(p + at + 4) != crcOf(p + at, 4)) {
            // Zeros are what a file extended by a crash reads as; anything else is damage.
            if (allZero(p + at, left)) {
                tornTail = true;
            } else {
                damage = "a record header at byte " + std::to_string(at) + " fails its checksum";
            }
            break;
        }
        if (length > left - kRecordHeaderSize) {
            tornTail = true;
            break;
        }
        const char* payload = p + at + kRecordHeaderSize;
        size_t next = at + kRecordHeaderSize + length;
        if (getU32(p + at + 8) != crcOf(payload, length)) {
            if (next == end) {
                tornTail = true;
            } else {
                damage = "the record at byte " + std::to_string(at) + " fails its checksum";
            }
            break;
        }
        if (!decodePayload(payload, length, changes)) {
            damage = "the record at byte " + std::to_string(at) + " does not decode";
            break;
        }
        for (DecodedChange& change : changes) {
            if (change.value) {
                entries[change.key] = std::move(*change.value);
            } else {
                entries.erase(change.key);
            }
        }
        at = next;
    }

    if (!damage.empty()) {
        ::close(fd);
        return keepAside(bytes, damage) && compact(entries);
    }
    if (tornTail) {
        Log::warning("KeyValueStore: dropped an incomplete last record of \"%s\" (%zu bytes)", path.c_str(),
                     end - at);
        if (::ftruncate(fd, static_cast<off_t>(at)) != 0 || ::fsync(fd) != 0) {
            ::close(fd);
            return compact(entries);
        }
    }
    fd_ = fd;
    size_ = at;
    return true;
}

bool StoreJournal::keepAside(const std::string& bytes, const std::string& reason) {
    std::string aside;
    for (int n = 1; n <= 1000 && aside.empty(); ++n) {
        std::string candidate = path_ + ".damaged-" + std::to_string(n);
        if (!exists(candidate)) {
            aside = candidate;
        }
    }
    if (aside.empty() || !AtomicFile::write(aside, bytes)) {
        Log::error(
            "KeyValueStore: \"%s\" is damaged (%s) and could not be kept aside; it is left as it is "
            "and values are kept in memory only",
            path_.c_str(), reason.c_str());
        return false;
    }
    Log::error(
        "KeyValueStore: \"%s\" is damaged (%s); kept it as \"%s\" and went on with the values read "
        "before the damage",
        path_.c_str(), reason.c_str(), aside.c_str());
    return true;
}

bool StoreJournal::append(const std::vector<Change>& changes) {
    if (fd_ < 0 || changes.empty()) {
        return fd_ >= 0;
    }
    buffer_.clear();
    size_t at = beginRecord(buffer_, static_cast<uint32_t>(changes.size()));
    for (const Change& change : changes) {
        putChange(buffer_, *change.key, change.value);
    }
    if (!finishRecord(buffer_, at)) {
        Log::error("KeyValueStore: a flush of %zu bytes is too large", buffer_.size());
        return false;
    }
    size_t done = 0;
    while (done < buffer_.size()) {
        ssize_t n =
            ::pwrite(fd_, buffer_.data() + done, buffer_.size() - done, static_cast<off_t>(size_ + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            Log::error("KeyValueStore: cannot append to \"%s\": %s", path_.c_str(), std::strerror(errno));
            // Whatever part was written would read as a torn tail; cut it off so later records
            // do not land behind it.
            if (::ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
                close(false);
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    size_ += buffer_.size();
    return true;
}

bool StoreJournal::compact(const Entries& entries) {
    std::vector<const Entries::value_type*> sorted;
    sorted.reserve(entries.size());
    size_t entryBytes = 0;
    for (const auto& entry : entries) {
        sorted.push_back(&entry);
        entryBytes += encodedSize(entry.first, entry.second);
    }
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string file;
    file.reserve(compactedSize(entryBytes));
    file.append(kMagic, 4);
    putU32(file, kVersion);
    size_t at = beginRecord(file, static_cast<uint32_t>(sorted.size()));
    for (const auto* entry : sorted) {
        putChange(file, entry->first, &entry->second);
    }
    if (!finishRecord(file, at) || !AtomicFile::write(path_, file)) {
        return false;
    }
    close(false);
    fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0) {
        Log::error("KeyValueStore: cannot reopen \"%s\": %s", path_.c_str(), std::strerror(errno));
    }
    size_ = file.size();
    ++compactions_;
    return true;
}

void StoreJournal::close(bool sync) {
    if (fd_ >= 0) {
        if (sync && ::fsync(fd_) != 0) {
            Log::warning("KeyValueStore: cannot sync \"%s\": %s", path_.c_str(), std::strerror(errno));
        }
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace engine
