// The generator of the asset root, run on small manifests of its own.

#include "AssetFiles.h"
#include "engine/textures/ImageHeader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace assetfiles;
namespace fs = std::filesystem;

namespace {

// Runs the asset generator as a separate process on a small source tree, then checks its exit
// status, its messages and the files it leaves. A case writes sources below src, calls run(),
// which refills output_, and looks at the results through the out() paths. Nothing is emptied
// between two runs of one case, so a later run meets the output of the earlier one. The cases rely
// on this to check what is removed, kept or built again.
class MakeAssets : public ::testing::Test {
protected:
    // A folder of this case's own: cases run in parallel processes.
    void SetUp() override {
        dir_ = fs::path(temp_.path());
        // Only src is made here; the out folder is left to the tool.
        fs::create_directories(dir_ / "src");
    }

    // Replaces an existing file, so a case can change the manifest between runs. The stream is a
    // temporary that closes at the end of its statement, so the tool finds the complete bytes.
    void write(const std::string& rel, const std::string& text) {
        const fs::path path = dir_ / "src" / rel;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Runs the tool; returns its exit status, with its output (both streams) in output_.
    int run(const std::string& extra = "") {
        // The quotes keep paths with spaces whole in the shell. The extra text goes in as it
        // stands, so a caller quotes its own paths in it.
        const std::string command = std::string("'") + PUZZLE_PYTHON3 + "' '" + PUZZLE_MAKE_ASSETS +
                                    "' --source '" + (dir_ / "src").string() + "' --out '" + out() + "' " +
                                    extra + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        // Cleared on each run, so a search in output_ cannot match a message of an earlier run.
        output_.clear();
        char buffer[512];
        // Reads to the end before pclose, so the tool cannot block on a full pipe. A line over 511
        // characters arrives in pieces that join up again.
        while (pipe && fgets(buffer, sizeof buffer, pipe)) {
            output_ += buffer;
        }
        const int status = pipe ? pclose(pipe) : -1;
        // pclose gives a wait status, not the exit code. A tool ended by a signal, or a pipe that
        // never opened, gives -1, which is neither the 0 nor the 1 the cases expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string out() const { return (dir_ / "out").string(); }
    std::string out(const std::string& rel) const { return (dir_ / "out" / rel).string(); }

    testsupport::TempDir temp_;
    fs::path dir_;
    std::string output_;
};

TEST_F(MakeAssets, MalformedManifestLineStopsWithTheFileAndLine) {
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"a.png 0x10", "size 0x10"},
        {"a.png 4097x1", "size 4097x1"},
        {"loose.png", "no folder default"},
        {"a.gif 10x10", "unknown file type"},
        {"../a.png 1x1", "'..'"},
        {"/abs.png 1x1", "relative"},
        {"a.mp3 10x10", "only images take a size"},
        {"folder icons 10x10", "folder <dir>/"},
        {"dir/a.png 2x2", "already listed on line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        write("manifest.txt", std::string("# images\ndir/a.png 2x2\n") + c.line + "\nlater.png 3x3\n");
        EXPECT_EQ(run(), 1);
        EXPECT_NE(output_.find("manifest.txt:3: "), std::string::npos) << output_;
        EXPECT_NE(output_.find(c.reason), std::string::npos) << output_;
        EXPECT_FALSE(isFile(out("later.png"))) << "nothing is generated from a bad manifest";
    }
}

TEST_F(MakeAssets, BuildsARootOfExactSizesCommittedFilesAndAtlases) {
    // The folder default 7x5 applies to the first icon, while the 1x1 on the second overrides it.
    // The space and quote in a name and the upper-case extension must come through unchanged.
    write("manifest.txt",
          "folder icons/ 7x5\n"
          "icons/a b'c.png\n"
          "icons/big/d.png 1x1\n"
          "bg/e.jpg 13x9\n"
          "bg/f.JPG 8x8\n"
          "spines/kolibo/xx.png 64x32\n"
          "sound/g.mp3\nsound/h.wav\nfonts/i.ttf\n");
    write("Configs/JSON/k.json", "{}");
    // A committed skeleton makes the tool write an atlas beside it, with the page size taken from
    // the manifest entry of its picture.
    write("spines/kolibo/xx.json", R"({"animations": {"1": {"duration": 0.5}}})");
    write("CMakeLists.txt", "# build only");
    ASSERT_EQ(run(), 0) << output_;

    const struct {
        const char* rel;
        int width, height;
    } images[] = {{"icons/a b'c.png", 7, 5},
                  {"icons/big/d.png", 1, 1},
                  {"bg/e.jpg", 13, 9},
                  {"bg/f.JPG", 8, 8},
                  {"spines/kolibo/xx.png", 64, 32}};
    for (const auto& image : images) {
        const auto header = engine::ImageHeader::readFile(out(image.rel));
        ASSERT_TRUE(header) << image.rel;
        EXPECT_EQ(header->width, image.width) << image.rel;
        EXPECT_EQ(header->height, image.height) << image.rel;
    }
    EXPECT_EQ(engine::ImageHeader::readFile(out("bg/f.JPG"))->format, engine::ImageHeader::Format::Jpeg);
    EXPECT_EQ(readFile(out("Configs/JSON/k.json")), "{}");
    EXPECT_FALSE(isFile(out("CMakeLists.txt")));
    EXPECT_FALSE(isFile(out("manifest.txt")));
    const std::string atlas = readFile(out("spines/kolibo/xx.atlas"));
    // The line breaks around the page name make it match as a full line, not as the end of a
    // longer path.
    EXPECT_NE(atlas.find("\nxx.png\nsize: 64,32\n"), std::string::npos) << atlas;

    // A file dropped from either source leaves the root; an unchanged manifest is not regenerated.
    std::ofstream(out("icons/big/d.png"), std::ios::app) << "marker";
    fs::remove(dir_ / "src" / "Configs/JSON/k.json");
    std::ofstream(out("stray.txt")) << "left over";
    ASSERT_EQ(run(), 0) << output_;
    EXPECT_FALSE(isFile(out("Configs/JSON/k.json")));
    EXPECT_FALSE(isFile(out("stray.txt")));
    // The marker was appended to the built picture, so it survives only if the second run leaves
    // that file alone.
    EXPECT_NE(readFile(out("icons/big/d.png")).find("marker"), std::string::npos);

    write("manifest.txt", "sound/g.mp3\n");
    // The skeleton is still among the sources, so its atlas has no page to describe and the run
    // must fail.
    ASSERT_NE(run(), 0) << "the skeleton's atlas page is no longer listed";
    EXPECT_NE(output_.find("spines/kolibo/xx.png"), std::string::npos) << output_;
    // The new size differs from the first 64x32, so a width of 4 proves that the page was built
    // again.
    write("manifest.txt", "sound/g.mp3\nspines/kolibo/xx.png 4x4\n");
    ASSERT_EQ(run(), 0) << output_;
    EXPECT_FALSE(isFile(out("icons/a b'c.png")));
    EXPECT_EQ(engine::ImageHeader::readFile(out("spines/kolibo/xx.png"))->width, 4);
}

// A plain source "<name>.plain" reaches the root as "<name>", scrambled with the key of the key file.
TEST_F(MakeAssets, PlainSourcesOfScrambledTablesAreScrambledWithTheKey) {
    const std::string key = "k3y\n\"";
    std::string plain = "{\"rows\": [1, 2, 3]}";
    // Pads the text so that the key starts at a multiple of its own length: 19 bytes plus 1 space
    // make 20, and the key has 5. There each key byte meets itself and XOR gives five zero bytes,
    // which the search further down looks for.
    plain.append(key.size() - plain.size() % key.size(), ' ');
    plain += key;
    // Listed files are generated in the same run, before the tables are scrambled.
    write("manifest.txt", "sound/a.mp3\nicons/a.png 4x4\n");
    write("key", key);
    write("jsons/table.txt.plain", plain);
    const std::string withKey = "--key-file '" + (dir_ / "src" / "key").string() + "'";
    ASSERT_EQ(run(withKey), 0) << output_;
    std::string expected = plain;
    for (size_t i = 0; i < expected.size(); ++i) {
        // The key repeats from the first byte of the file. XOR works on int, hence the cast back
        // to char.
        expected[i] = static_cast<char>(expected[i] ^ key[i % key.size()]);
    }
    EXPECT_EQ(readFile(out("jsons/table.txt")), expected);
    EXPECT_NE(expected.find(std::string(key.size(), '\0')), std::string::npos)
        << "the key lined up with itself";
    EXPECT_FALSE(isFile(out("jsons/table.txt.plain")));

    // A changed source is scrambled again; without a key nothing is built.
    write("jsons/table.txt.plain", "[]");
    ASSERT_EQ(run(withKey), 0) << output_;
    // Two bytes use only the first two key bytes: '[' ^ 'k' is '0' and ']' ^ '3' is 'n', so the
    // file holds "0n".
    EXPECT_EQ(readFile(out("jsons/table.txt")), std::string({'[' ^ 'k', ']' ^ '3'}));
    EXPECT_EQ(run(), 1);
    EXPECT_NE(output_.find("jsons/table.txt.plain: a scrambled table needs the resource key"),
              std::string::npos)
        << output_;
    // Now two sources claim the same output path, which the tool refuses even with the key.
    write("jsons/table.txt", "[]");
    EXPECT_EQ(run(withKey), 1);
    EXPECT_NE(output_.find("its scrambled table is also committed"), std::string::npos) << output_;
}

}  // namespace
