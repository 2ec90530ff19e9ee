#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/FileDescriptor.h"
#include "engine/platform/StoreValue.h"

namespace engine {

// The key-value store's file: a header, then checksummed records, each the changes of one flush.
// Appending a record costs in proportion to the change; compaction rewrites the file as one record
// of every entry through AtomicFile. Reading treats every byte as suspect:
// - a last record that the file ends inside (an append cut short by a kill), or a tail of zeros, is
//   dropped with a warning;
// - any other fault (a bad header; a fault in the first record, which compaction always writes whole;
//   a record whose bytes are all there but fail their checksum or do not decode) marks the file
//   damaged: the reading resynchronises on the next record that passes its checksums, so the records
//   before and after the damage are kept, and only the damaged record's changes are lost; the
//   damaged file is copied aside under a new name, reported once, and replaced by a fresh file
//   holding what was kept.
//
// Layout, all integers little-endian:
//   header  "PZKV" u32 version
//   record  u32 length | u32 crc32(length) | u32 crc32(payload) | payload
//   payload u32 change count, then per change: u8 kind (0 deleted, 1 + StoreType), u32 key length,
//           key, value (int32 | u8 bool | float bits u32 | double bits u64 | u32 length + bytes)
class StoreJournal {
public:
    using Entries = std::unordered_map<std::string, StoreValue>;
    struct Change {
        const std::string* key;
        const StoreValue* value;  // null: the key was deleted
    };

    StoreJournal() = default;
    StoreJournal(const StoreJournal&) = delete;
    StoreJournal& operator=(const StoreJournal&) = delete;
    ~StoreJournal() { close(false); }

    // Replays the file at `path` into `entries` (which should start empty). False when the file cannot
    // be used at all; the store then keeps its values in memory only.
    bool open(const std::string& path, Entries& entries);
    // Whether records can be appended; when not, the next write must be a compaction.
    bool hasFile() const { return fd_.valid(); }
    [[nodiscard]] bool append(const std::vector<Change>& changes);
    [[nodiscard]] bool compact(const Entries& entries);
    void close(bool sync);

    uint64_t size() const { return size_; }
    uint64_t compactions() const { return compactions_; }
    const std::string& path() const { return path_; }

    // Bytes one entry takes in a compacted file.
    static size_t encodedSize(const std::string& key, const StoreValue& value);
    static constexpr size_t kHeaderSize = 8;
    static constexpr size_t kRecordHeaderSize = 12;
    // Bytes of a compacted file whose entries take `entryBytes` together: the header and one record.
    static constexpr uint64_t compactedSize(uint64_t entryBytes) {
        return kHeaderSize + kRecordHeaderSize + 4 + entryBytes;
    }

private:
    bool keepAside(const std::string& bytes, const std::string& reason);

    std::string path_;
    FileDescriptor fd_;
    uint64_t size_ = 0;
    uint64_t compactions_ = 0;
    std::string buffer_;
};

}  // namespace engine
