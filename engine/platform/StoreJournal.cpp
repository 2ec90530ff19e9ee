/*
 * Keeps key-value changes in one file as checksummed records and rebuilds the entries by replaying
 * them in order. A record is a header with the payload length, a checksum of that length and a
 * checksum of the payload, followed by a change count and the changes. open replays the file, cuts
 * off a torn tail and, on damage, copies the file aside and rewrites it through compact. append
 * adds one record at size_, while compact replaces the file with a single record of the given
 * entries. append needs the descriptor that open or compact left in fd_.
 */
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
#include "engine/platform/FileDescriptor.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'P', 'Z', 'K', 'V'};
// Files with another version number fail the header check in open and are set aside, not
// converted.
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
        // Without the unsigned cast a byte of 0x80 or more could be sign-extended and overwrite
        // the higher bits.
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

// A payload being read; every take checks that the bytes are there.
class ByteReader {
public:
    ByteReader(const char* data, size_t size) : data_(data), size_(size) {}
    bool take(size_t n, const char*& out) {
        // at_ never exceeds size_, so this subtraction cannot wrap, whereas at_ + n could for a
        // huge n.
        if (size_ - at_ < n) {
            return false;
        }
        out = data_ + at_;
        at_ += n;
        return true;
    }
    bool u8(uint8_t& v) {
        const char* p;
        return take(1, p) && (v = static_cast<uint8_t>(*p), true);
    }
    bool u32(uint32_t& v) {
        const char* p;
        return take(4, p) && (v = getU32(p), true);
    }
    bool u64(uint64_t& v) {
        const char* p;
        return take(8, p) && (v = getU64(p), true);
    }
    bool atEnd() const { return at_ == size_; }

private:
    const char* data_;
    size_t size_;
    size_t at_ = 0;
};

// How each stored type is laid out in a record: its size, its bytes and its reading back. A value
// that does not read back (a bool other than 0 or 1, a text longer than what is left) fails.
template <class T>
struct Codec;

template <>
struct Codec<int32_t> {
    static size_t size(int32_t) { return 4; }
    static void put(std::string& out, int32_t v) { putU32(out, static_cast<uint32_t>(v)); }
    static bool get(ByteReader& in, int32_t& v) {
        uint32_t bits;
        return in.u32(bits) && (v = static_cast<int32_t>(bits), true);
    }
};

template <>
struct Codec<bool> {
    static size_t size(bool) { return 1; }
    static void put(std::string& out, bool v) { out.push_back(v ? 1 : 0); }
    static bool get(ByteReader& in, bool& v) {
        uint8_t byte;
        return in.u8(byte) && byte <= 1 && (v = byte == 1, true);
    }
};

template <>
struct Codec<float> {
    static size_t size(float) { return 4; }
    static void put(std::string& out, float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        putU32(out, bits);
    }
    static bool get(ByteReader& in, float& v) {
        uint32_t bits;
        return in.u32(bits) && (std::memcpy(&v, &bits, sizeof v), true);
    }
};

template <>
struct Codec<double> {
    static size_t size(double) { return 8; }
    static void put(std::string& out, double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        putU64(out, bits);
    }
    static bool get(ByteReader& in, double& v) {
        uint64_t bits;
        return in.u64(bits) && (std::memcpy(&v, &bits, sizeof v), true);
    }
};

template <>
struct Codec<std::string> {
    static size_t size(const std::string& v) { return 4 + v.size(); }
    static void put(std::string& out, const std::string& v) {
        // A text too long for 32 bits also makes the payload too long, so finishRecord refuses a
        // record whose length this cast cut short.
        putU32(out, static_cast<uint32_t>(v.size()));
        out.append(v);
    }
    static bool get(ByteReader& in, std::string& v) {
        uint32_t length;
        const char* p;
        return in.u32(length) && in.take(length, p) && (v.assign(p, length), true);
    }
};

using StoreData = decltype(StoreValue::data);
constexpr size_t kStoreTypes = std::variant_size_v<StoreData>;

size_t valueSize(const StoreValue& value) {
    return std::visit([](const auto& v) { return Codec<std::decay_t<decltype(v)>>::size(v); }, value.data);
}

void putValue(std::string& out, const StoreValue& value) {
    std::visit([&out](const auto& v) { Codec<std::decay_t<decltype(v)>>::put(out, v); }, value.data);
}

// Reads a value of the type with this index (the record's kind minus one).
template <size_t I = 0>
bool getValue(ByteReader& in, size_t index, StoreValue& out) {
    // Each step tries one alternative, turning the run-time index into a compile-time type; an
    // index past the last one is an unknown kind and fails.
    if constexpr (I == kStoreTypes) {
        return false;
    } else {
        if (index != I) {
            return getValue<I + 1>(in, index, out);
        }
        std::variant_alternative_t<I, StoreData> v{};
        if (!Codec<decltype(v)>::get(in, v)) {
            return false;
        }
        out.data.template emplace<I>(std::move(v));
        return true;
    }
}

// Writes kind, key length, key and value. The kind is one plus the type's position in the variant,
// so reordering the alternatives would change the meaning of files already written. An int32_t
// under "gold" takes 1 + 4 + 4 + 4 = 13 bytes.
void putChange(std::string& out, const std::string& key, const StoreValue* value) {
    out.push_back(static_cast<char>(value ? 1 + value->data.index() : kDeleted));
    putU32(out, static_cast<uint32_t>(key.size()));
    out.append(key);
    if (value) {
        putValue(out, *value);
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
    // The length covers the change count too: one 13-byte change gives 4 + 13 = 17.
    size_t length = out.size() - at - StoreJournal::kRecordHeaderSize;
    if (length > std::numeric_limits<uint32_t>::max()) {
        return false;
    }
    setU32(out, at, static_cast<uint32_t>(length));
    // The length has its own checksum, so a reader can tell whether to trust it before using it to
    // find the payload's end. It must be stored before it is summed.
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
    ByteReader in(p, size);
    uint32_t count;
    if (!in.u32(count)) {
        return false;
    }
    // A count larger than the data runs out of bytes and fails in the reads below; a count too
    // small leaves bytes over and fails at atEnd.
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t kind;
        uint32_t keyLength;
        const char* key;
        if (!in.u8(kind) || !in.u32(keyLength) || !in.take(keyLength, key)) {
            return false;
        }
        DecodedChange change;
        change.key.assign(key, keyLength);
        if (kind != kDeleted) {
            StoreValue value;
            if (!getValue(in, static_cast<size_t>(kind) - 1, value)) {
                return false;
            }
            change.value = std::move(value);
        }
        out.push_back(std::move(change));
    }
    return in.atEnd();
}

bool allZero(const char* p, size_t size) {
    return std::all_of(p, p + size, [](char c) { return c == 0; });
}

// The first position from `from` on where a whole record starts that passes both checksums and
// decodes; `end` when there is none.
size_t nextSoundRecord(const char* p, size_t from, size_t end) {
    std::vector<DecodedChange> changes;
    // Tries each byte offset in turn, since a damaged length says nothing about where the next
    // record is.
    for (size_t at = from; at + StoreJournal::kRecordHeaderSize <= end; ++at) {
        const uint32_t length = getU32(p + at);
        // The order of the tests matters: the length is checked against its checksum and then
        // against the bytes left before crcOf reads that far. A run of zeros does not pass, as the
        // CRC-32 of four zero bytes is not zero.
        if (getU32(p + at + 4) == crcOf(p + at, 4) && length <= end - at - StoreJournal::kRecordHeaderSize &&
            getU32(p + at + 8) == crcOf(p + at + StoreJournal::kRecordHeaderSize, length) &&
            decodePayload(p + at + StoreJournal::kRecordHeaderSize, length, changes)) {
            return at;
        }
    }
    return end;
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
    // lstat counts a dangling link as present, and an error other than ENOENT counts as present
    // too, so a name that cannot be examined is not used.
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

}  // namespace

size_t StoreJournal::encodedSize(const std::string& key, const StoreValue& value) {
    return 1 + 4 + key.size() + valueSize(value);
}

bool StoreJournal::open(const std::string& path, Entries& entries) {
    close(false);
    path_ = path;
    size_ = 0;
    // A temporary file left by a compaction that was cut short holds nothing the journal lacks.
    AtomicFile::removeLeftovers(path);

    FileDescriptor fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd) {
        if (errno == ENOENT) {
            // No file yet is a success without a descriptor: append returns false until compact
            // has created the file.
            return true;
        }
        Log::error("KeyValueStore: cannot open \"%s\": %s; values are kept in memory only", path.c_str(),
                   std::strerror(errno));
        return false;
    }
    std::string bytes;
    if (!readAll(fd.get(), bytes)) {
        Log::error("KeyValueStore: cannot read \"%s\": %s; values are kept in memory only", path.c_str(),
                   std::strerror(errno));
        return false;
    }

    // The size test comes first so that the two reads after it stay within bytes. No record is
    // read from a file that fails here; the new one starts from entries as passed in.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0 ||
        getU32(bytes.data() + 4) != kVersion) {
        return keepAside(bytes, "its header is not a store header") && compact(entries);
    }

    // A record is a torn tail (the last append, cut short by a kill) only when the file ends inside
    // it, or when all that is left is zeros, which is what a file extended by a crash reads as. The
    // first record is the compacted one, always written whole by rename: any fault there is damage,
    // and so is a record whose bytes are all present but do not check. After damage the reading
    // resynchronises, as a log reader does: the records after it that pass their checksums and decode
    // are applied, so one bad byte costs only the changes of its own record.
    std::vector<DecodedChange> changes;
    size_t at = kHeaderSize;
    const char* p = bytes.data();
    const size_t end = bytes.size();
    std::string damage = end == kHeaderSize ? "the file holds no record" : "";
    bool tornTail = false;
    while (at < end && !tornTail) {
        const bool first = at == kHeaderSize;
        const size_t left = end - at;
        const std::string where =
            first ? std::string("the first record") : "the record at byte " + std::to_string(at);
        const bool headerWhole = left >= kRecordHeaderSize;
        const uint32_t length = headerWhole ? getU32(p + at) : 0;
        std::string fault;
        // Where the next record may start: behind this one when its length can be trusted.
        size_t resumeFrom = at + 1;
        // Tested first, because a zeroed header would otherwise count as a checksum fault.
        if (allZero(p + at, left)) {
            tornTail = true;
        } else if (headerWhole && getU32(p + at + 4) != crcOf(p + at, 4)) {
            fault = where + " has a header that fails its checksum";
        } else if (!headerWhole || length > left - kRecordHeaderSize) {
            if (first) {
                fault = where + " is cut short";
            } else {
                tornTail = true;
            }
        } else if (getU32(p + at + 8) != crcOf(p + at + kRecordHeaderSize, length)) {
            fault = where + " fails its checksum";
            resumeFrom = at + kRecordHeaderSize + length;
        } else if (!decodePayload(p + at + kRecordHeaderSize, length, changes)) {
            fault = where + " does not decode";
            resumeFrom = at + kRecordHeaderSize + length;
        } else {
            // The record has decoded completely by now, so all of its changes apply or none do.
            // They apply in file order, so the latest change to a key wins; erasing an absent key
            // does nothing.
            for (DecodedChange& change : changes) {
                if (change.value) {
                    entries[change.key] = std::move(*change.value);
                } else {
                    entries.erase(change.key);
                }
            }
            at += kRecordHeaderSize + length;
        }
        if (!fault.empty()) {
            if (damage.empty()) {
                damage = fault;
            }
            at = nextSoundRecord(p, resumeFrom, end);
        }
    }

    if (!damage.empty()) {
        fd.reset();
        // compact replaces the file, so it runs only once the copy aside has been written; if that
        // fails, the original stays in place.
        return keepAside(bytes, damage) && compact(entries);
    }
    if (tornTail) {
        Log::warning("KeyValueStore: dropped an incomplete last record of \"%s\" (%zu bytes)", path.c_str(),
                     end - at);
        // The tail goes before anything is appended: in a 500-byte file whose last record starts
        // at 480, 20 bytes are cut. If that cannot be done, the whole file is rewritten from
        // entries.
        if (::ftruncate(fd.get(), static_cast<off_t>(at)) != 0 || ::fsync(fd.get()) != 0) {
            fd.reset();
            return compact(entries);
        }
    }
    // Ownership passes to fd_ only here, with size_ at the end of the last whole record, where
    // append writes next.
    fd_ = std::move(fd);
    size_ = at;
    return true;
}

// Writes a copy from memory under the first free numbered name, leaving the original untouched;
// once 1000 names are taken it gives up and returns false.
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
        "KeyValueStore: \"%s\" is damaged (%s); kept it as \"%s\" and went on with the values of the "
        "records that read",
        path_.c_str(), reason.c_str(), aside.c_str());
    return true;
}

// Puts all changes into one record, so replay sees either all of them or none. True after a write
// means that the system accepted the bytes; syncing is left to close. A change with a null value
// is a deletion.
bool StoreJournal::append(const std::vector<Change>& changes) {
    if (!fd_ || changes.empty()) {
        return fd_.valid();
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
        // Writes at an explicit offset, so the descriptor's own position, moved by readAll, does
        // not matter. A partial write continues: if 60 of 100 bytes went out, the next call writes
        // 40 at size_ + 60.
        ssize_t n = ::pwrite(fd_.get(), buffer_.data() + done, buffer_.size() - done,
                             static_cast<off_t>(size_ + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            Log::error("KeyValueStore: cannot append to \"%s\": %s", path_.c_str(), std::strerror(errno));
            // Whatever part was written would read as a torn tail; cut it off so later records
            // do not land behind it.
            if (::ftruncate(fd_.get(), static_cast<off_t>(size_)) != 0) {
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
    // On failure fd_ and size_ are unchanged, so a journal that was open can still be appended to.
    if (!finishRecord(file, at) || !AtomicFile::write(path_, file)) {
        return false;
    }
    // The old descriptor still refers to the replaced file; appending through it would never reach
    // the new one, hence the reopen.
    close(false);
    fd_.reset(::open(path_.c_str(), O_RDWR | O_CLOEXEC));
    // The rewrite has succeeded by now, so a failed reopen still returns true; append then returns
    // false, as fd_ is empty.
    if (!fd_) {
        Log::error("KeyValueStore: cannot reopen \"%s\": %s", path_.c_str(), std::strerror(errno));
    }
    size_ = file.size();
    ++compactions_;
    return true;
}

// A failed sync is only logged; the descriptor is released either way.
void StoreJournal::close(bool sync) {
    if (fd_ && sync && ::fsync(fd_.get()) != 0) {
        Log::warning("KeyValueStore: cannot sync \"%s\": %s", path_.c_str(), std::strerror(errno));
    }
    fd_.reset();
}

}  // namespace engine
