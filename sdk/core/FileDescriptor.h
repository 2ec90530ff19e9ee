#pragma once

#include <unistd.h>

#include <utility>

namespace nimbo {

// Owns one open file descriptor and closes it when it goes, so that no early return leaks one. A
// close whose result matters (the last step of a write) goes through close(), which reports it.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    ~FileDescriptor() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    explicit operator bool() const { return valid(); }

    int release() { return std::exchange(fd_, -1); }
    // Closes what it held (ignoring the result) and takes `fd`.
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    // False when the system reports an error on closing; the descriptor is gone either way.
    [[nodiscard]] bool close() {
        if (fd_ < 0) {
            return true;
        }
        return ::close(release()) == 0;
    }

private:
    int fd_ = -1;
};

}  // namespace nimbo
