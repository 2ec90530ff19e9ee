/*
 * Reads stored files and moves those that fail to read out of the way, so that a fresh file can
 * take their path. `readWhole` passes a failed read to `keepAside` and reports a failed move
 * through `blocked`.
 */
#include "app/DamagedFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace damagedfiles {

namespace {

// Exclusive bound: the numbers tried are 1 to 999.
constexpr int kMostCopies = 1000;

}  // namespace

bool keepAside(const std::string& path, const char* why, const char* tag) {
    for (int n = 1; n < kMostCopies; ++n) {
        const std::string aside = path + ".damaged-" + std::to_string(n);
        // Any entry of the name is taken, a folder or a dangling link too.
        struct stat taken;
        if (::lstat(aside.c_str(), &taken) == 0) {
            continue;
        }
        if (std::rename(path.c_str(), aside.c_str()) == 0) {
            engine::Log::tagged(engine::LogLevel::Error, tag,
                                "%s does not read (%s): kept as %s, starting afresh", path.c_str(), why,
                                aside.c_str());
            return true;
        }
        // A failed rename ends the search instead of trying the next number; `errno` still holds
        // its reason for the log line below.
        break;
    }
    engine::Log::tagged(engine::LogLevel::Error, tag,
                        "%s does not read (%s) and cannot be moved aside (%s): it will not be written over",
                        path.c_str(), why, std::strerror(errno));
    return false;
}

bool readWhole(const std::string& path, std::string& text, const char* tag, bool& blocked) {
    if (path.empty()) {
        return false;
    }
    std::string why;
    switch (engine::FileUtils::getInstance()->readFile(path, text, &why)) {
        case engine::FileUtils::ReadResult::Read:
            return true;
        case engine::FileUtils::ReadResult::Missing:
            return false;
        case engine::FileUtils::ReadResult::Failed:
            break;
    }
    if (!keepAside(path, why.c_str(), tag)) {
        // Only ever set, never cleared, so the caller must start it at false and may share it
        // between several reads.
        blocked = true;
    }
    return false;
}

}  // namespace damagedfiles
