/*
 * Replaces a file by writing a uniquely named temporary beside it, syncing it and renaming it over
 * the target. The temporary's name carries the writer's process id and a counter, and the same
 * format is parsed again to find and remove leftovers. A one-shot failure limit, shared by the
 * whole process, lets a write be cut short on purpose. Name creation and parsing must therefore
 * change together.
 */
#include "engine/platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileDescriptor.h"

namespace engine {
namespace {

constexpr char kTemporaryMark[] = ".tmp-";

std::optional<size_t> gFailAfter;
// Atomic, so that writers on several threads draw different numbers.
std::atomic<unsigned long> gNextTemporary{0};

// "a/b.txt" gives "a", "/b.txt" gives "/", and a bare "b.txt" gives "." for the current folder.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// An empty range counts as no number, which rejects names such as "x.tmp--3".
bool allDigits(const std::string& text, size_t begin, size_t end) {
    return begin < end && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(begin),
                                      text.begin() + static_cast<std::ptrdiff_t>(end),
                                      [](char c) { return c >= '0' && c <= '9'; });
}

// The process that made a temporary file, read from the "<pid>-<n>" after its mark; 0 when the name
// is not one of ours.
long writerOf(const std::string& name, size_t uniqueAt) {
    // For "save.tmp-123-7" the unique part starts at 9 and the dash is at 12, so the result is
    // 123. Capping the id at 9 digits keeps stol from overflowing and throwing.
    const size_t dash = name.find('-', uniqueAt);
    if (dash == std::string::npos || !allDigits(name, uniqueAt, dash) ||
        !allDigits(name, dash + 1, name.size()) || dash - uniqueAt > 9) {
        return 0;
    }
    return std::stol(name.substr(uniqueAt, dash - uniqueAt));
}

// A temporary file no other writer can share: the process id and a counter make the name, and
// O_EXCL refuses one that a dead process with the same id left behind.
FileDescriptor createTemporary(const std::string& path, std::string& name) {
    const std::string prefix = path + kTemporaryMark + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 64; ++attempt) {
        name = prefix + std::to_string(gNextTemporary.fetch_add(1));
        FileDescriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        // Just a name collision is worth another number; any other error would repeat, so it goes
        // back to the caller as an invalid descriptor.
        if (fd || errno != EEXIST) {
            return fd;
        }
    }
    return FileDescriptor();
}

// Loops because write may accept fewer bytes than asked. With size 10 and a limit of 4, the first
// chunk is cut to 4 bytes and the next round fails with ENOSPC; a limit of 10 or more lets the
// write finish.
bool writeAll(int fd, const char* data, size_t size, std::optional<size_t> failAfter) {
    size_t done = 0;
    while (done < size) {
        size_t chunk = size - done;
        if (failAfter) {
            if (done >= *failAfter) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, *failAfter - done);
        }
        ssize_t n = ::write(fd, data + done, chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

[[maybe_unused]] const bool kRegistered =
    ProcessState::add("engine::AtomicFile", ProcessState::Stage::Services, [] { gFailAfter.reset(); });

void AtomicFile::failNextWriteAfter(size_t bytes) {
    gFailAfter = bytes;
}

bool AtomicFile::write(const std::string& path, const void* data, size_t size) {
    // Taken and cleared before the path check, so a refused path uses up the requested failure
    // too.
    std::optional<size_t> failAfter = gFailAfter;
    gFailAfter.reset();
    if (path.empty() || path.back() == '/') {
        Log::error("AtomicFile: cannot write \"%s\": not a file path", path.c_str());
        return false;
    }
    std::string temporary;
    FileDescriptor fd = createTemporary(path, temporary);
    if (!fd) {
        Log::error("AtomicFile: cannot create \"%s\": %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name pointing at
    // incomplete content.
    bool ok = writeAll(fd.get(), static_cast<const char*>(data), size, failAfter) && ::fsync(fd.get()) == 0;
    // Kept aside because the close and the unlink below may overwrite errno before the message is
    // logged.
    int savedErrno = ok ? 0 : errno;
    // The descriptor is closed even after a failed write, but its error counts just when nothing
    // failed earlier.
    if (!fd.close() && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        Log::error("AtomicFile: cannot write \"%s\": %s", path.c_str(), std::strerror(savedErrno));
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename is durable only once the folder's entry is on disk. The new content is in place
    // either way, so a failure here is reported but does not turn the write into a failure.
    FileDescriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder || ::fsync(folder.get()) != 0) {
        Log::warning("AtomicFile: cannot sync the folder of \"%s\": %s", path.c_str(), std::strerror(errno));
    }
    return true;
}

std::vector<std::string> AtomicFile::temporariesOf(const std::string& path) {
    std::vector<std::string> found;
    const size_t slash = path.find_last_of('/');
    // For "/data/save" this is "save.tmp-", matched against bare entry names, while the folder
    // prefix "/data/" is put back on each result.
    const std::string base = (slash == std::string::npos ? path : path.substr(slash + 1)) + kTemporaryMark;
    const std::string folderPrefix = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    DIR* folder = ::opendir(folderOf(path).c_str());
    if (!folder) {
        return found;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.compare(0, base.size(), base) == 0 && writerOf(name, base.size()) > 0) {
            found.push_back(folderPrefix + name);
        }
    }
    ::closedir(folder);
    std::sort(found.begin(), found.end());
    return found;
}

void AtomicFile::removeLeftovers(const std::string& path) {
    // Results begin with the path and the mark, so the id of a "/data/save" temporary starts at 10
    // + 5 = 15; the -1 leaves out the array's terminator.
    const size_t uniqueAt = path.size() + sizeof kTemporaryMark - 1;
    for (const std::string& temporary : temporariesOf(path)) {
        // A file that has already disappeared counts as removed and is not worth a warning.
        if (writerOf(temporary, uniqueAt) != ::getpid() && ::unlink(temporary.c_str()) != 0 &&
            errno != ENOENT) {
            Log::warning("AtomicFile: cannot remove the leftover \"%s\": %s", temporary.c_str(),
                         std::strerror(errno));
        }
    }
}

}  // namespace engine
