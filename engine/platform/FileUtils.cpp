/*
 * Finds, reads, lists and writes files for the engine. Relative names are tried against a prepared
 * list of search folders, which skips results inside the writable folder, while absolute paths are
 * used as they are. The read methods resolve a name first and then load the whole file; writes
 * take absolute paths and go through AtomicFile. The writable folder is chosen by a setter or made
 * on first request, and a mutex guards it.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileDescriptor.h"
#include "engine/platform/PropertyListReader.h"

namespace engine {
namespace {

enum class Kind { Any, File, Directory };

// stat follows symbolic links, so a link counts as what it points to. Any stat error reads as "not
// there", and devices or sockets match no kind, not even Any.
bool isKind(const std::string& path, Kind kind) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        return false;
    }
    switch (kind) {
        case Kind::File:
            return S_ISREG(st.st_mode);
        case Kind::Directory:
            return S_ISDIR(st.st_mode);
        case Kind::Any:
            return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode);
    }
    return false;
}

// An empty path stays empty; adding the slash would turn "not set" into the root folder.
std::string asFolder(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// The whole file; false with errno set when it cannot be opened or read.
bool readWhole(const std::string& path, std::string& out) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        return false;
    }
    out.clear();
    struct stat st;
    // The size is a hint for reserving memory; the loop below reads until the end, so a file that
    // grows or reports size 0 is still read whole.
    if (::fstat(fd.get(), &st) == 0 && st.st_size > 0) {
        out.reserve(static_cast<size_t>(st.st_size));
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Drops what was read so far, so a failed read does not pass for a short file.
            out.clear();
            return false;
        }
        if (n == 0) {
            return true;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
}

// The default writable folder belongs to the process that made it; a forked child that exits
// normally must not remove its parent's files.
std::string* gDefaultFolder = nullptr;
pid_t gDefaultFolderOwner = 0;

void removeDefaultFolder() {
    if (gDefaultFolder && ::getpid() == gDefaultFolderOwner) {
        // The error code overload reports failures instead of throwing, which matters in a handler
        // run at exit.
        std::error_code ec;
        std::filesystem::remove_all(*gDefaultFolder, ec);
    }
}

std::string makeDefaultFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/puzzle-writable-XXXXXX";
    // mkdtemp overwrites the trailing X characters in place, so it needs a writable,
    // null-terminated copy of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) {
        Log::error("FileUtils: cannot create a writable folder from \"%s\": %s", pattern.c_str(),
                   std::strerror(errno));
        return std::string();
    }
    if (gDefaultFolder) {
        // A reset of the process state made a new FileUtils: the folder of the one before goes.
        removeDefaultFolder();
        *gDefaultFolder = buffer.data();
    } else {
        // The string is not freed, so the exit handler can still read it. The handler is
        // registered in this branch alone, once per process, and later folders just replace the
        // text.
        gDefaultFolder = new std::string(buffer.data());
        std::atexit(removeDefaultFolder);
    }
    gDefaultFolderOwner = ::getpid();
    return *gDefaultFolder + "/";
}

}  // namespace

namespace {
ProcessInstance<FileUtils> gInstance("engine::FileUtils", ProcessState::Stage::Services);
}  // namespace

FileUtils* FileUtils::getInstance() {
    return gInstance.get([] { return new FileUtils(); });
}

void FileUtils::setAssetRoot(const std::string& directory) {
    assetRoot_ = asFolder(directory);
    // Relative search paths were joined to the old root, so the folder list has to be rebuilt.
    replaceSearchPaths(searchPaths_);
}

void FileUtils::replaceSearchPaths(const std::vector<std::string>& paths) {
    ++searchGeneration_;
    // setAssetRoot passes searchPaths_ itself; the self-assignment leaves it intact, and the loop
    // below then reads the same entries.
    searchPaths_ = paths;
    searchDirectories_.clear();
    // With root "/assets/" and entries "hd" and "/dlc", the list becomes "/assets/hd/", "/dlc/",
    // "/assets/". Relative entries are left out while no root is set.
    for (const std::string& entry : paths) {
        if (!entry.empty() && entry.front() == '/') {
            searchDirectories_.push_back(asFolder(entry));
        } else if (!assetRoot_.empty()) {
            searchDirectories_.push_back(asFolder(assetRoot_ + entry));
        }
    }
    if (!assetRoot_.empty()) {
        // Last in the list, so the plain root serves names that no search path provides.
        searchDirectories_.push_back(assetRoot_);
    }
}

namespace {

// Returns the first match in list order, or an empty string when nothing of the wanted kind
// exists.
std::string resolve(const std::vector<std::string>& directories, const std::string& writable,
                    const std::string& name, Kind kind) {
    if (name.empty()) {
        return std::string();
    }
    // An absolute path bypasses both the search list and the writable-folder filter, which is how
    // written files are reached.
    if (name.front() == '/') {
        return isKind(name, kind) ? name : std::string();
    }
    for (const std::string& directory : directories) {
        std::string candidate = directory + name;
        // A relative name must not pick up a file the game wrote. The test compares text, and the
        // trailing slash from asFolder keeps "/data/w/" from matching "/data/web/x".
        if (!writable.empty() && candidate.compare(0, writable.size(), writable) == 0) {
            continue;
        }
        if (isKind(candidate, kind)) {
            return candidate;
        }
    }
    return std::string();
}

}  // namespace

std::string FileUtils::fullPath(const std::string& name) const {
    std::string writable;
    {
        // The folder is copied under the lock, so the file system checks run without holding it.
        std::lock_guard<std::mutex> lock(writableMutex_);
        writable = writable_;
    }
    return resolve(searchDirectories_, writable, name, Kind::Any);
}

bool FileUtils::fileExists(const std::string& name) const {
    std::lock_guard<std::mutex> lock(writableMutex_);
    return !resolve(searchDirectories_, writable_, name, Kind::File).empty();
}

bool FileUtils::directoryExists(const std::string& name) const {
    std::lock_guard<std::mutex> lock(writableMutex_);
    return !resolve(searchDirectories_, writable_, name, Kind::Directory).empty();
}

// The out parameter `resolved` tells the two failures apart: empty means no such file was found,
// non-empty means the file was found but could not be read.
bool FileUtils::readRaw(const std::string& name, std::string& out, std::string& resolved) const {
    {
        std::lock_guard<std::mutex> lock(writableMutex_);
        resolved = resolve(searchDirectories_, writable_, name, Kind::File);
    }
    return !resolved.empty() && readWhole(resolved, out);
}

// Separates a file that does not exist from one that exists but cannot be read, so a caller can
// start fresh in the first case without discarding data in the second. `error` may be null and is
// set on Failed alone.
FileUtils::ReadResult FileUtils::readFile(const std::string& name, std::string& out,
                                          std::string* error) const {
    out.clear();
    auto failed = [error](const std::string& why) {
        if (error) {
            *error = why;
        }
        return ReadResult::Failed;
    };
    // An empty name takes this branch too, resolves to nothing and comes back as Missing.
    if (name.empty() || name.front() != '/') {
        std::string resolved;
        if (readRaw(name, out, resolved)) {
            return ReadResult::Read;
        }
        return resolved.empty() ? ReadResult::Missing : failed(std::strerror(errno));
    }
    // A file replaced through AtomicFile may have a temporary file left beside it by a crash.
    AtomicFile::removeLeftovers(name);
    struct stat st;
    if (::stat(name.c_str(), &st) != 0) {
        // ENOENT alone means Missing; a permission error, for instance, is a failure.
        return errno == ENOENT ? ReadResult::Missing : failed(std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        return failed(S_ISDIR(st.st_mode) ? "a folder stands in its place" : "it is not a plain file");
    }
    return readWhole(name, out) ? ReadResult::Read : failed(std::strerror(errno));
}

// A failed read and an empty file both return an empty string; the warning in the log is the
// difference.
std::string FileUtils::readText(const std::string& name) const {
    std::string text;
    std::string resolved;
    if (!readRaw(name, text, resolved)) {
        Log::warning("FileUtils: cannot read \"%s\"", name.c_str());
        return std::string();
    }
    return text;
}

std::vector<uint8_t> FileUtils::readBytes(const std::string& name) const {
    std::string text;
    std::string resolved;
    if (!readRaw(name, text, resolved)) {
        Log::warning("FileUtils: cannot read \"%s\"", name.c_str());
        return {};
    }
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Relative paths are refused, since the search list says where to read and not where to write.
bool FileUtils::write(const std::string& path, const void* data, size_t size) {
    if (path.empty() || path.front() != '/') {
        Log::error("FileUtils: refused to write \"%s\": not an absolute path", path.c_str());
        return false;
    }
    if (!AtomicFile::write(path, data, size)) {
        return false;
    }
    // Successful writes alone are listed, in order, and a path written twice appears twice.
    written_.push_back(path);
    return true;
}

bool FileUtils::writeText(const std::string& path, const std::string& text) {
    return write(path, text.data(), text.size());
}

bool FileUtils::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return write(path, bytes.data(), bytes.size());
}

// Walks the folder recursively and returns sorted full paths of regular files; an unknown folder
// gives an empty list.
std::vector<std::string> FileUtils::listFiles(const std::string& directory) const {
    std::string root;
    {
        std::lock_guard<std::mutex> lock(writableMutex_);
        root = resolve(searchDirectories_, writable_, directory, Kind::Directory);
    }
    std::vector<std::string> files;
    if (root.empty()) {
        return files;
    }
    // "/assets/sounds/" becomes "/assets/sounds", while the size check keeps "/" itself from
    // becoming empty.
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    // An error while advancing ends the walk, and the files found up to then are returned.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Separate from `ec`, so one entry that cannot be examined is skipped without ending the
        // walk.
        std::error_code statError;
        if (it->is_regular_file(statError)) {
            files.push_back(it->path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A list that is not found and one that is malformed both give an empty map; the log names the
// reason.
ValueMap FileUtils::readPropertyList(const std::string& name) const {
    std::string text;
    std::string resolved;
    if (!readRaw(name, text, resolved)) {
        Log::error("FileUtils: property list \"%s\" not found", name.c_str());
        return {};
    }
    PropertyListReader reader;
    if (!reader.parse(text)) {
        Log::error("FileUtils: property list \"%s\" is malformed: %s", resolved.c_str(),
                   reader.error().c_str());
        return {};
    }
    return reader.result();
}

// The first call makes the default folder unless one was set before. The lock spans check and
// creation, so two threads cannot make two folders. A failed creation is remembered as an empty
// path and not tried again.
std::string FileUtils::writableDirectory() const {
    std::lock_guard<std::mutex> lock(writableMutex_);
    if (!writableSet_) {
        writable_ = makeDefaultFolder();
        writableSet_ = true;
    }
    return writable_;
}

// Stores the path with a trailing slash, as the prefix test in resolve expects, and does not
// create the folder.
void FileUtils::setWritableDirectory(const std::string& path) {
    std::lock_guard<std::mutex> lock(writableMutex_);
    writable_ = asFolder(path);
    writableSet_ = true;
}

}  // namespace engine
