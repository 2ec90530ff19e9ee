#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "sdk/core/AtomicFile.h"
#include "sdk/core/FileManager.h"
#include "tests/support/AtomicWriteCases.h"

namespace {

namespace fs = std::filesystem;
using nimbo::FileManager;

class Files : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/sdk-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return folder_ + "/" + name; }

    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    static void put(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::string folder_;
};

TEST_F(Files, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const std::string target = path("appconfig.json");
    const std::string old = "{\"old\":true}";
    put(target, old);
    // The kernel refuses every byte past the limit: a real write that fails half-way.
    const std::string fresh(64 * 1024, 'n');
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{fresh.size() / 2, fresh.size() / 2};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_FALSE(nimbo::AtomicFile::write(target, fresh.data(), fresh.size()));
    EXPECT_EQ(read(target), old);
    EXPECT_TRUE(nimbo::AtomicFile::temporariesOf(target).empty()) << "the temporary file is removed";
    EXPECT_FALSE(FileManager::getInstance()->writeStringToFile(fresh, target));
    EXPECT_EQ(read(target), old);
}

TEST(AtomicFile, PassesTheCasesSharedWithTheEnginesHelper) {
    testsupport::runAtomicWriteCases<nimbo::AtomicFile>();
}

TEST_F(Files, WritesReplaceWholeFilesAndRefuseWhatTheyCannotPlace) {
    FileManager* files = FileManager::getInstance();
    const std::string target = path("cache.json");
    EXPECT_TRUE(files->writeStringToFile(std::string("a\0b\r\n", 5), target));
    EXPECT_EQ(read(target), std::string("a\0b\r\n", 5));
    EXPECT_TRUE(files->writeStringToFile("second", target));
    EXPECT_EQ(read(target), "second");
    EXPECT_FALSE(files->writeStringToFile("", target)) << "empty data is refused";
    EXPECT_EQ(read(target), "second");
    EXPECT_FALSE(files->writeStringToFile("x", ""));
    // Without a writable directory a name alone is a relative path: refused, nothing is created.
    const std::string relative = "sdk-files-relative-" + std::to_string(getpid()) + ".json";
    EXPECT_FALSE(files->writeStringToFile("x", relative));
    EXPECT_FALSE(fs::exists(relative));
    EXPECT_FALSE(files->writeStringToFile("x", path("missing-folder/file.json")));
    EXPECT_FALSE(files->writeStringToFile("x", folder_ + "/"));
}

TEST_F(Files, ReadsGiveTheStoredBytesOrTheirOwnKindOfNothing) {
    FileManager* files = FileManager::getInstance();
    put(path("hello"), "hello");
    EXPECT_EQ(files->getStringFromFile(path("hello")).size(), 5u);
    auto data = files->getDataFromFile(path("hello"));
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data->begin(), data->end()), "hello");
    EXPECT_TRUE(files->isFileExist(path("hello")));

    auto missing = files->getDataFromFile(path("missing"));
    ASSERT_TRUE(missing) << "a plain file that cannot be opened gives an empty list";
    EXPECT_TRUE(missing->empty());
    EXPECT_FALSE(files->isFileExist(path("missing")));
    EXPECT_EQ(files->getStringFromFile(path("missing")), "");
    // Assets before the asset manager was set: nothing.
    EXPECT_EQ(files->getDataFromFile("Configs/JSON/ccbconfig.json"), nullptr);
    EXPECT_EQ(files->getDataFromFile(""), nullptr);
    EXPECT_FALSE(files->isFileExist("assets/Configs/JSON/ccbconfig.json"));
    EXPECT_FALSE(files->isFileExist(""));
}

TEST_F(Files, ReadingAStoredFileSweepsWhatACrashedWriteLeftBesideIt) {
    const std::string target = path("appconfig.json");
    put(target, "{}");
    const std::string leftover = target + ".tmp-1-2";
    put(leftover, "{\"cut");
    EXPECT_EQ(FileManager::getInstance()->getStringFromFile(target), "{}");
    EXPECT_FALSE(fs::exists(leftover));
}

TEST(FileManager, PathTexts) {
    FileManager* files = FileManager::getInstance();
    const std::pair<const char*, const char*> names[] = {
        {"/data/img/one.png", "one.png"},
        {"one.png", "one.png"},
        {"/data/img/", ""},
        {"https://x/y.png?v=1", "y.png?v=1"},
        {"", ""},
    };
    for (const auto& [path, name] : names) {
        EXPECT_EQ(files->getFileNameOfPath(path), name) << path;
    }
    EXPECT_EQ(files->getPackagePathForFile("Configs/Images/a.png"), "assets/Configs/Images/a.png");
    EXPECT_EQ(files->getPackagePathForFile(""), "");
    EXPECT_TRUE(files->isAbsolutePath("/a"));
    EXPECT_FALSE(files->isAbsolutePath("a/b"));
    EXPECT_EQ(files->getNewFilename("sta.db"), "sta.db");
}

}  // namespace
