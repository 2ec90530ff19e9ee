#include "sdk/core/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

#include "sdk/core/FileDescriptor.h"
#include "sdk/core/ProcessState.h"

namespace nimbo {
namespace {

constexpr char kTemporaryMark[] = ".tmp-";

std::atomic<unsigned long> nextTemporary{0};
// The seam's limit for the next write; -1 when none is set.
std::atomic<long long> failAfter{-1};
// A planted failure that no write used up stays with the case that planted it.
[[maybe_unused]] const bool kRegistered =
    ProcessState::add("nimbo::AtomicFile", ProcessState::Stage::Records, [] { failAfter.store(-1); });

bool allDigits(const std::string& text, size_t begin, size_t end) {
    return begin < end && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(begin),
                                      text.begin() + static_cast<std::ptrdiff_t>(end),
                                      [](char c) { return c >= '0' && c <= '9'; });
}

// The process that made a temporary file, read from the "<pid>-<n>" after its mark; 0 when the name
// is not one of ours.
long writerOf(const std::string& name, size_t uniqueAt) {
    const size_t dash = name.find('-', uniqueAt);
    if (dash == std::string::npos || dash - uniqueAt > 9 || !allDigits(name, uniqueAt, dash) ||
        !allDigits(name, dash + 1, name.size())) {
        return 0;
    }
    return std::stol(name.substr(uniqueAt, dash - uniqueAt));
}

// A temporary file no other writer can share: the process id and a counter make the name, and
// O_EXCL refuses one that a dead process with the same id left behind.
FileDescriptor createTemporary(const std::string& path, std::string& name) {
    const std::string prefix = path + kTemporaryMark + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 64; ++attempt) {
        name = prefix + std::to_string(nextTemporary.fetch_add(1));
        FileDescriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (fd || errno != EEXIST) {
            return fd;
        }
    }
    return FileDescriptor();
}

bool writeAll(int fd, const char* bytes, size_t size, long long limit) {
    size_t done = 0;
    while (size > 0) {
        size_t chunk = size;
        if (limit >= 0) {
            if (done >= static_cast<size_t>(limit)) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, static_cast<size_t>(limit) - done);
        }
        const ssize_t written = ::write(fd, bytes, chunk);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        done += static_cast<size_t>(written);
        size -= static_cast<size_t>(written);
    }
    return true;
}

// The rename is durable only once the folder itself reaches the disk; a failure here is not one of
// the write.
void syncFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) {
        ::fsync(fd.get());
    }
}

}  // namespace

void AtomicFile::failNextWriteAfter(size_t bytes) {
    failAfter.store(static_cast<long long>(bytes));
}

bool AtomicFile::write(const std::string& path, const void* data, size_t size) {
    const long long limit = failAfter.exchange(-1);
    if (path.empty() || path[0] != '/' || path.back() == '/' || (size > 0 && !data)) {
        return false;
    }
    std::string temporary;
    FileDescriptor fd = createTemporary(path, temporary);
    if (!fd) {
        return false;
    }
    bool ok = writeAll(fd.get(), static_cast<const char*>(data), size, limit);
    ok = ::fsync(fd.get()) == 0 && ok;
    ok = fd.close() && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    syncFolder(path);
    return true;
}

std::vector<std::string> AtomicFile::temporariesOf(const std::string& path) {
    std::vector<std::string> found;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return found;
    }
    const std::string base = path.substr(slash + 1) + kTemporaryMark;
    DIR* folder = ::opendir(slash == 0 ? "/" : path.substr(0, slash).c_str());
    if (!folder) {
        return found;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.compare(0, base.size(), base) == 0 && writerOf(name, base.size()) > 0) {
            found.push_back(path.substr(0, slash + 1) + name);
        }
    }
    ::closedir(folder);
    std::sort(found.begin(), found.end());
    return found;
}

void AtomicFile::removeLeftovers(const std::string& path) {
    const size_t uniqueAt = path.size() + sizeof kTemporaryMark - 1;
    for (const std::string& temporary : temporariesOf(path)) {
        if (writerOf(temporary, uniqueAt) != ::getpid()) {
            std::remove(temporary.c_str());
        }
    }
}

}  // namespace nimbo
