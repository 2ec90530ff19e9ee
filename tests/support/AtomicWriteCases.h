#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

namespace testsupport {

// The cases both atomic-write helpers run (the engine's and the SDK's each keep their own, since the
// SDK depends on nothing of ours; one table keeps them from drifting apart). `Helper` is either
// class: write(path, data, size), temporariesOf(path), removeLeftovers(path) and
// failNextWriteAfter(bytes).
template <class Helper>
void runAtomicWriteCases() {
    namespace fs = std::filesystem;
    const std::string old = "old content\nthat must survive";
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&)> prepare;  // returns the path to write
        std::string bytes;
        bool written;
    };
    const std::vector<Case> cases = {
        {"a new file", [](const TempDir& d) { return d.file("new.json"); }, std::string("a\0b\r\n", 5), true},
        {"a longer file replaced by a shorter one", [&](const TempDir& d) { return d.write("a.txt", old); },
         "short", true},
        {"no bytes at all", [&](const TempDir& d) { return d.write("a.txt", old); }, "", true},
        {"a folder in the file's place",
         [](const TempDir& d) {
             fs::create_directories(d.file("folder/inside"));
             return d.file("folder");
         },
         "new", false},
        {"a missing folder", [](const TempDir& d) { return d.file("no/such/folder/a.txt"); }, "new", false},
        {"a path that names a folder", [](const TempDir& d) { return d.path(); }, "new", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = c.prepare(dir);
        const bool wasFile = fs::is_regular_file(path);
        EXPECT_EQ(Helper::write(path, c.bytes.data(), c.bytes.size()), c.written);
        if (c.written) {
            EXPECT_EQ(TempDir::read(path), c.bytes);
        } else if (wasFile) {
            EXPECT_EQ(TempDir::read(path), old);
        }
        if (c.written || !fs::is_directory(path)) {
            EXPECT_TRUE(Helper::temporariesOf(path).empty());
        }
    }

    // A disk that fills after half the bytes (the seam): the write fails, the old file stays whole,
    // nothing is left beside it, and the seam is used up by that one write.
    {
        SCOPED_TRACE("disk full half-way");
        TempDir dir;
        const std::string path = dir.write("a.txt", old);
        const std::string fresh = "new content that is longer than the old one";
        Helper::failNextWriteAfter(fresh.size() / 2);
        EXPECT_FALSE(Helper::write(path, fresh.data(), fresh.size()));
        EXPECT_EQ(TempDir::read(path), old);
        EXPECT_TRUE(Helper::temporariesOf(path).empty());
        EXPECT_TRUE(Helper::write(path, fresh.data(), fresh.size()));
        EXPECT_EQ(TempDir::read(path), fresh);
    }

    // Writers of one path on several threads each use a temporary file of their own: every write
    // succeeds, the file always holds one whole text, and nothing is left beside it.
    {
        SCOPED_TRACE("writers on several threads");
        TempDir dir;
        const std::string path = dir.file("shared.json");
        auto text = [](int writer, int round) {
            return std::string(static_cast<size_t>(100 + 37 * writer + round),
                               static_cast<char>('a' + writer));
        };
        std::vector<std::thread> writers;
        std::vector<int> failures(6, 0);
        for (int w = 0; w < 6; ++w) {
            writers.emplace_back([&, w] {
                for (int round = 0; round < 40; ++round) {
                    const std::string bytes = text(w, round);
                    failures[static_cast<size_t>(w)] += !Helper::write(path, bytes.data(), bytes.size());
                }
            });
        }
        for (std::thread& t : writers) {
            t.join();
        }
        EXPECT_EQ(failures, std::vector<int>(6, 0));
        const std::string last = TempDir::read(path);
        ASSERT_FALSE(last.empty());
        const int writer = last[0] - 'a';
        EXPECT_EQ(last, text(writer, static_cast<int>(last.size()) - 100 - 37 * writer));
        EXPECT_TRUE(Helper::temporariesOf(path).empty());
    }

    // What a crashed writer left beside the file is swept; this process's own temporaries (a write
    // still running on another thread) and files that merely look alike stay.
    {
        SCOPED_TRACE("leftovers");
        TempDir dir;
        const std::string path = dir.write("config.json", old);
        const std::string dead =
            dir.write("config.json.tmp-" + std::to_string(::getpid() + 1) + "-3", "half");
        const std::string own = dir.write("config.json.tmp-" + std::to_string(::getpid()) + "-900", "mine");
        const std::string alike = dir.write("config.json.tmp-notes", "keep");
        const std::string other = dir.write("other.json.tmp-1-1", "keep");
        std::vector<std::string> both = {dead, own};
        std::sort(both.begin(), both.end());
        EXPECT_EQ(Helper::temporariesOf(path), both);
        Helper::removeLeftovers(path);
        EXPECT_FALSE(TempDir::exists(dead));
        EXPECT_TRUE(TempDir::exists(own));
        EXPECT_TRUE(TempDir::exists(alike));
        EXPECT_TRUE(TempDir::exists(other));
        EXPECT_EQ(TempDir::read(path), old);
    }
}

}  // namespace testsupport
