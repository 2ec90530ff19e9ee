/*
 * Runs FileUtils against real temporary folders and checks how names become paths, what reads and
 * writes report and how folders are listed. FileUtils is one object for the whole process, so the
 * fixture points it at new asset and writable folders before each case and empties the log, whose
 * lines several cases count. Relative names are looked up in the search paths and then in the
 * asset root, while stored files are reached by absolute path. The cases outside the fixture look
 * at the writable folder setting itself, one in a forked child and one under several threads.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

using engine::FileUtils;
using engine::Log;
using testsupport::TempDir;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some cases cause errors on purpose; without the echo their log lines are recorded but do
        // not clutter the test output.
        Log::setEcho(false);
        Log::clear();
        files()->setAssetRoot(assets.path());
        files()->setWritableDirectory(writable.path());
    }
    static FileUtils* files() { return FileUtils::getInstance(); }

    // Two separate folders, so that a file found by a relative name can have come from the assets
    // alone.
    TempDir assets;
    TempDir writable;
};

}  // namespace

TEST_F(FileUtilsTest, ResolvesThroughTheSearchPathsThenTheRoot) {
    assets.write("both.txt", "root");
    assets.write("ipad/both.txt", "ipad");
    assets.write("rootOnly.txt", "r");
    assets.write("extra/abs.txt", "abs");
    assets.write("jsons/sub/deep.json", "{}");
    // One path is relative to the asset root and one is absolute; both forms are accepted.
    files()->replaceSearchPaths({"ipad", assets.file("extra")});

    struct Case {
        std::string name;
        std::string expected;
    };
    // The first hit wins, so "both.txt" gives the copy in ipad and not the one in the root.
    // Folders resolve as well as files, an absolute name comes back unchanged if it exists, and
    // what is not found gives an empty string, as does an empty name.
    const std::vector<Case> cases = {
        {"both.txt", assets.file("ipad/both.txt")},
        {"rootOnly.txt", assets.file("rootOnly.txt")},
        {"abs.txt", assets.file("extra/abs.txt")},
        {"jsons/sub/deep.json", assets.file("jsons/sub/deep.json")},
        {"jsons", assets.file("jsons")},
        {assets.file("rootOnly.txt"), assets.file("rootOnly.txt")},
        {assets.file("missing.txt"), ""},
        {"missing.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files()->fullPath(c.name), c.expected) << c.name;
    }
    EXPECT_TRUE(files()->fileExists("both.txt"));
    // fullPath() finds the folder "jsons" too, so a path that is not empty does not prove that
    // there is a file to read.
    EXPECT_FALSE(files()->fileExists("jsons"));
    EXPECT_TRUE(files()->directoryExists("jsons"));
    EXPECT_FALSE(files()->directoryExists("both.txt"));

    // Replacing the paths drops the old entries; the root stays.
    files()->replaceSearchPaths({});
    EXPECT_EQ(files()->fullPath("both.txt"), assets.file("both.txt"));
    EXPECT_EQ(files()->fullPath("abs.txt"), "");
}

TEST_F(FileUtilsTest, NeverFindsAFileInTheWritableFolder) {
    // Even when the writable folder lies inside the assets or is named as a search path, a relative
    // name is never resolved there; its absolute path still works.
    files()->setWritableDirectory(assets.file("files"));
    const std::string written = assets.write("files/test.json", "{\"GameTest\":true}");
    // Names the writable folder in both forms, relative and absolute, since either could let a
    // stored file pass for an asset.
    files()->replaceSearchPaths({"files", assets.file("files")});
    EXPECT_EQ(files()->fullPath("test.json"), "");
    // This file does exist below the asset root, so the lookup must leave out the writable folder
    // even when the name leads straight into it.
    EXPECT_EQ(files()->fullPath("files/test.json"), "");
    EXPECT_FALSE(files()->fileExists("test.json"));
    EXPECT_EQ(files()->fullPath(written), written);
    EXPECT_EQ(files()->readText(written), "{\"GameTest\":true}");
}

TEST_F(FileUtilsTest, ReadsGiveTheStoredBytesOrEmptyWithOneLogLine) {
    // The length is given because the text holds a zero byte, at which the string would otherwise
    // end after two characters. The byte 0xff is not valid UTF-8, so a read that converted text
    // would show up as well.
    const std::string bytes("PK\0\x01\xff tail", 10);
    assets.write("bin/blob", bytes);
    assets.write("empty.txt", "");
    EXPECT_EQ(files()->readText("bin/blob"), bytes);
    EXPECT_EQ(files()->readBytes("bin/blob"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(files()->readText("empty.txt"), "");
    // Reading an empty file is no error. The log is what tells it from a missing one here, since
    // both reads return an empty string.
    EXPECT_TRUE(Log::records().empty());

    EXPECT_EQ(files()->readText("missing.json"), "");
    // take() also empties the log, so the next count starts from zero again.
    EXPECT_EQ(Log::take().size(), 1u);
    EXPECT_TRUE(files()->readBytes("bin").empty());  // a folder is not a file
    EXPECT_EQ(Log::take().size(), 1u);
}

// A file that is there but cannot be read must never pass for a missing or an empty one: a caller
// that took it for missing would write over it.
TEST_F(FileUtilsTest, AFailedReadIsToldApartFromAMissingOrEmptyFile) {
    using Result = FileUtils::ReadResult;
    assets.write("table.json", "{}");
    writable.write("folder/inside", "x");
    // Each row gives a name, the result and the bytes to expect. The /proc/self/mem row relies on
    // Linux: the file opens, but a read at its start fails because nothing is mapped at address
    // zero.
    const struct {
        const char* what;
        std::string name;
        Result result;
        std::string bytes;
    } cases[] = {
        {"an asset", "table.json", Result::Read, "{}"},
        {"an empty file", writable.write("empty.json", ""), Result::Read, ""},
        {"a stored file", writable.write("statisticsdata.json", "[1]"), Result::Read, "[1]"},
        {"no such asset", "missing.json", Result::Missing, ""},
        {"no such file", writable.file("missing.json"), Result::Missing, ""},
        {"a folder in the file's place", writable.file("folder"), Result::Failed, ""},
        {"an I/O error", "/proc/self/mem", Result::Failed, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with old content to show that readFile() replaces it even when nothing could be
        // read; a caller never sees the bytes of an earlier read.
        std::string out = "stale";
        std::string error;
        EXPECT_EQ(files()->readFile(c.name, out, &error), c.result);
        EXPECT_EQ(out, c.bytes);
        // The error text is filled for Failed alone; a missing file leaves it empty.
        EXPECT_EQ(error.empty(), c.result != Result::Failed) << error;
    }
    // Unlike readText(), readFile() logs nothing and leaves it to the caller to act on the result.
    EXPECT_TRUE(Log::records().empty());
}

TEST_F(FileUtilsTest, ReadingAStoredFileSweepsWhatACrashedWriteLeftBesideIt) {
    const std::string path = writable.write("statisticsdata.json", "{}");
    // The leftover lies in the same folder and carries the full name of the file followed by
    // ".tmp-", which ties it to that file.
    const std::string leftover = writable.write("statisticsdata.json.tmp-1-4", "{\"cut");
    std::string out;
    EXPECT_EQ(files()->readFile(path, out), FileUtils::ReadResult::Read);
    EXPECT_FALSE(TempDir::exists(leftover));
    // The half-written text is thrown away and never takes the place of the stored content.
    EXPECT_EQ(out, "{}");
}

TEST_F(FileUtilsTest, WritesOnlyToAbsolutePaths) {
    const std::string path = writable.file("statisticsdata.json");
    ASSERT_TRUE(files()->writeText(path, "{\n    \"2024\": {}\n}"));
    EXPECT_EQ(TempDir::read(path), "{\n    \"2024\": {}\n}");
    ASSERT_TRUE(files()->writeBytes(path, {'{', '}'}));
    // The second write is shorter than the first, so this also shows that no tail of the old
    // content remains.
    EXPECT_EQ(TempDir::read(path), "{}");
    // Successful writes are listed in order and repeats are kept, so two writes to one file give
    // its path twice.
    EXPECT_EQ(files()->writtenFiles(), (std::vector<std::string>{path, path}));

    // With no writable folder, "folder + name" is a bare name: it is refused, not written to the
    // current directory.
    TempDir cwd;
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    // The working directory belongs to the whole process, so the old one is saved first and put
    // back at the end of the case.
    ASSERT_EQ(::chdir(cwd.path().c_str()), 0);
    files()->setWritableDirectory("");
    EXPECT_EQ(files()->writableDirectory(), "");
    // The three targets are a bare name, which is what the empty folder plus a name comes to, a
    // relative path and an empty string. Each must be refused with one log line.
    for (const std::string& target :
         {files()->writableDirectory() + "activityData.data", std::string("a/b.txt"), std::string()}) {
        Log::clear();
        EXPECT_FALSE(files()->writeText(target, "data")) << target;
        EXPECT_EQ(Log::records().size(), 1u);
    }
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
    ASSERT_EQ(::chdir(previous), 0);
    // Still the two writes from the start: a refused write is not recorded.
    EXPECT_EQ(files()->writtenFiles().size(), 2u);
}

TEST_F(FileUtilsTest, ListsEveryFileBelowAFolderSorted) {
    assets.write("sound/b.mp3", "");
    assets.write("sound/a.wav", "");
    assets.write("sound/sub/c.mp3", "");
    assets.write("sound/sub/deeper/.png", "");
    // A folder without files adds nothing to the list, as the list holds files and no folders.
    std::filesystem::create_directories(assets.file("sound/emptyFolder"));
    // Paths are absolute and sorted as a whole, so the files in sub come after b.mp3. A name that
    // is nothing but an extension, ".png", counts as a file like the others.
    EXPECT_EQ(
        files()->listFiles("sound"),
        (std::vector<std::string>{assets.file("sound/a.wav"), assets.file("sound/b.mp3"),
                                  assets.file("sound/sub/c.mp3"), assets.file("sound/sub/deeper/.png")}));
    // The slash at the end of the folder name must not appear twice in the results.
    EXPECT_EQ(
        files()->listFiles(assets.file("sound/sub/")),
        (std::vector<std::string>{assets.file("sound/sub/c.mp3"), assets.file("sound/sub/deeper/.png")}));
    // A missing folder and a name that is a file both give an empty list.
    EXPECT_TRUE(files()->listFiles("kolibo").empty());
    EXPECT_TRUE(files()->listFiles("sound/b.mp3").empty());
}

TEST(FileUtilsWritable, DefaultsToAFreshFolderOfItsOwnProcess) {
    // Checked in a child so that this process keeps its own state; the child exits normally, which
    // must remove the folder it made.
    int fds[2];
    // The pipe carries the child's findings back, as the parent cannot see the child's memory
    // after the fork.
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        std::string path = FileUtils::getInstance()->writableDirectory();
        bool fresh = path.size() > 1 && path.back() == '/' && std::filesystem::is_directory(path) &&
                     std::filesystem::is_empty(path);
        // The first character is the verdict and the rest the path, so "1/tmp/x/" means a fresh
        // folder /tmp/x/.
        std::string message = (fresh ? "1" : "0") + path;
        ssize_t ignored = ::write(fds[1], message.data(), message.size());
        (void)ignored;
        // std::exit() runs exit handlers and static destructors, which the removal of the folder
        // depends on; _exit() would skip them.
        std::exit(0);
    }
    ::close(fds[1]);
    std::string message;
    char buffer[512];
    ssize_t n;
    // The read returns 0 once all write ends are closed, so the parent has to close its own before
    // this loop or it would wait forever.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) {
        message.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(message[0], '1') << message;
    // Checked after waitpid(), when the child has surely finished its clean-up.
    EXPECT_FALSE(TempDir::exists(message.substr(1)));
}

TEST(FileUtilsWritable, CanBeSetFromAnyThread) {
    FileUtils* files = FileUtils::getInstance();
    // Set without a slash at the end but read back with one: "/data/start" becomes "/data/start/".
    files->setWritableDirectory("/data/start");
    std::vector<std::thread> setters;
    for (int t = 0; t < 4; ++t) {
        // The number is captured by value because the loop changes t while the threads are
        // running.
        setters.emplace_back([files, t] {
            for (int i = 0; i < 2000; ++i) {
                files->setWritableDirectory("/data/thread" + std::to_string(t));
            }
        });
    }
    // Reads while the four threads write. Whatever moment a read hits, it must see the start value
    // or one set by a thread, with its final slash in place.
    for (int i = 0; i < 2000; ++i) {
        std::string path = files->writableDirectory();
        ASSERT_TRUE(path == "/data/start/" || path.rfind("/data/thread", 0) == 0) << path;
        ASSERT_EQ(path.back(), '/');
    }
    for (auto& t : setters) {
        t.join();
    }
}
