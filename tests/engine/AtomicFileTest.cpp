/*
 * Checks that a write either replaces a whole file or leaves the old one untouched, and that no
 * temporary stays behind in either case. Faults come from a seam in AtomicFile that makes the next
 * write fail after a given number of bytes, and from targets that cannot be written. The cases
 * shared with another helper run last, through a template that takes the writer's type.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/base/Log.h"
#include "tests/support/AtomicWriteCases.h"
#include "tests/support/TempDir.h"

using engine::AtomicFile;
using testsupport::TempDir;

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir.file("data.json");
    // The length is given because the text holds a NUL: 22 characters, the NUL and 10 more make
    // 33. Without it the string would end at the NUL.
    ASSERT_TRUE(AtomicFile::write(path, std::string("first, and rather long\0with a NUL", 33)));
    EXPECT_EQ(TempDir::read(path), std::string("first, and rather long\0with a NUL", 33));

    ASSERT_TRUE(AtomicFile::write(path, "short"));
    EXPECT_EQ(TempDir::read(path), "short");
    // Empty content is a valid write and truncates the file rather than being refused.
    ASSERT_TRUE(AtomicFile::write(path, ""));
    EXPECT_EQ(TempDir::read(path), "");
    EXPECT_TRUE(AtomicFile::temporariesOf(path).empty());
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileByteForByte) {
    engine::Log::setEcho(false);
    struct Case {
        const char* name;
        std::function<std::string(const TempDir&)> target;  // prepares and returns the path to write
        std::function<void()> fault;
    };
    const std::string old = "old content\nthat must survive";
    const std::vector<Case> cases = {
        {"disk full after half the bytes", [&](const TempDir& d) { return d.write("a.txt", old); },
         [] { AtomicFile::failNextWriteAfter(8); }},
        {"nothing written at all", [&](const TempDir& d) { return d.write("a.txt", old); },
         [] { AtomicFile::failNextWriteAfter(0); }},
        {"rename onto a folder",
         [&](const TempDir& d) {
             std::filesystem::create_directories(d.file("folder/inside"));
             return d.file("folder");
         },
         [] {}},
        {"missing folder", [&](const TempDir& d) { return d.file("no/such/folder/a.txt"); }, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = c.target(dir);
        // The folder and the missing path hold no earlier file, so there is no content to compare
        // for them.
        const bool wasFile = std::filesystem::is_regular_file(path);
        // Armed after the target has been prepared, so that the fault waits for the write under
        // test.
        c.fault();
        // Emptied here so that the record counted below comes from this failure.
        engine::Log::clear();
        EXPECT_FALSE(AtomicFile::write(path, "new content that is longer than the old one"));
        EXPECT_GE(engine::Log::records().size(), 1u);
        if (wasFile) {
            EXPECT_EQ(TempDir::read(path), old);
        }
        EXPECT_TRUE(AtomicFile::temporariesOf(path).empty());
    }
    // The seam is used up by the failure it caused.
    TempDir dir;
    // A plain write must succeed again, or one failure would spoil later writes.
    EXPECT_TRUE(AtomicFile::write(dir.file("after.txt"), "fine"));
}

TEST(AtomicFile, PassesTheCasesSharedWithTheSdksHelper) {
    engine::Log::setEcho(false);
    testsupport::runAtomicWriteCases<AtomicFile>();
}
