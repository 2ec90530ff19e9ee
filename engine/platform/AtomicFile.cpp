#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::optional<size_t> gFailAfter;

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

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

void AtomicFile::failNextWriteAfter(size_t bytes) {
    gFailAfter = bytes;
}

bool AtomicFile::write(const std::string& path, const void* data, size_t size) {
    std::optional<size_t> failAfter = gFailAfter;
    gFailAfter.reset();
    if (path.empty() || path.back() == '/') {
        Log::error("AtomicFile: cannot write \"%s\": not a file path", path.c_str());
        return false;
    }
    const std::string temporary = temporaryPathFor(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        Log::error("AtomicFile: cannot create \"%s\": %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, static_cast<const char*>(data), size, failAfter) && ::fsync(fd) == 0;
    int savedErrno = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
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
    int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0) {
        Log::warning("AtomicFile: cannot sync the folder of \"%s\": %s", path.c_str(), std::strerror(errno));
    }
    if (folder >= 0) {
        ::close(folder);
    }
    return true;
}

}  // namespace engine
