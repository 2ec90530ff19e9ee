/*
 * Checks how image names become cached textures. Tests write image files into a temporary asset
 * root and load them by name: the name is resolved through the search paths, the size is read from
 * the file, and the texture is shared by full path. A virtual texture takes the place of a file
 * with the same name until it is removed. A failed load logs one line and leaves no entry.
 */
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/TempDir.h"

using engine::Log;
using engine::Size;
using engine::Texture;
using engine::TextureCache;
using testsupport::ImageBytes;

class TextureCacheTest : public ::testing::Test {
protected:
    // The log and the file utilities are shared by the whole process, so they are set up again for
    // each test. Clearing the log comes last, so that a test counts only its own records.
    void SetUp() override {
        Log::setEcho(false);
        engine::FileUtils::getInstance()->setAssetRoot(assets.path());
        Log::clear();
    }
    // No director runs here to drain the pool at the end of a frame.
    void TearDown() override { engine::AutoreleasePool::getInstance().drain(); }
    static TextureCache* cache() { return TextureCache::getInstance(); }
    // Google Test builds a new fixture object for each test, so every test gets its own directory,
    // which lasts until after TearDown.
    testsupport::TempDir assets;
};

TEST_F(TextureCacheTest, SizesComeFromTheFileAndTexturesAreSharedByFullPath) {
    // The extension says JPEG, the content is a PNG; a JPEG's frame header sits behind 70 KB of metadata.
    const std::string loading = assets.write("UI/loading/bgnew1.JPG", ImageBytes::png(750, 1334));
    // A JPEG segment stores its length in two bytes, so one segment cannot carry 70 KB; 65,000 and
    // 6,000 bytes in two of them put the frame header more than 71,000 bytes in.
    assets.write("bg/bg1.jpg", ImageBytes::jpeg(1080, 1920, 0xc0,
                                                ImageBytes::segment(0xe1, std::string(65000, 'x')) +
                                                    ImageBytes::segment(0xe2, std::string(6000, 'y'))));
    assets.write("kolibo/a.png", ImageBytes::png(10, 10));
    // The same relative name exists twice; with "ipad" as a search path, the 20 by 20 file wins
    // over the 10 by 10 one.
    assets.write("ipad/kolibo/a.png", ImageBytes::png(20, 20));
    engine::FileUtils::getInstance()->replaceSearchPaths({"ipad"});

    Texture* bg = cache()->load("UI/loading/bgnew1.JPG");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->pixelSize(), Size(750, 1334));
    EXPECT_EQ(bg->contentSize(), Size(750, 1334));
    EXPECT_EQ(bg->name(), "UI/loading/bgnew1.JPG");
    EXPECT_EQ(bg->path(), loading);
    EXPECT_EQ(cache()->load(loading), bg);

    ASSERT_NE(cache()->load("bg/bg1.jpg"), nullptr);
    EXPECT_EQ(cache()->load("bg/bg1.jpg")->pixelSize(), Size(1080, 1920));
    EXPECT_EQ(cache()->load("kolibo/a.png")->pixelSize(), Size(20, 20));
    // Five loads so far, but three files: repeated loads add no entry.
    EXPECT_EQ(cache()->size(), 3u);
    EXPECT_TRUE(Log::records().empty());

    cache()->remove("kolibo/a.png");
    EXPECT_EQ(cache()->find("kolibo/a.png"), nullptr);
    cache()->clear();
    EXPECT_EQ(cache()->size(), 0u);
}

TEST_F(TextureCacheTest, AMissingOrUnreadableImageGivesNothingAndOneLogLine) {
    assets.write("UI/broken.png", "not an image");
    for (const char* name : {"UI/common/hong99.png", "UI/broken.png", ""}) {
        Log::clear();
        EXPECT_EQ(cache()->load(name), nullptr) << name;
        EXPECT_EQ(Log::records().size(), 1u) << name;
    }
    // Nothing was cached: a file that appears later is found.
    assets.write("UI/common/hong99.png", ImageBytes::png(40, 40));
    ASSERT_NE(cache()->load("UI/common/hong99.png"), nullptr);
    EXPECT_EQ(cache()->size(), 1u);
}

TEST_F(TextureCacheTest, VirtualTexturesStandInForFiles) {
    assets.write("kolibo/nums/w_5.png", ImageBytes::png(10, 10));
    Texture* five = cache()->registerVirtual("kolibo/nums/w_5.png", Size(60, 60));
    EXPECT_EQ(cache()->load("kolibo/nums/w_5.png"), five);
    EXPECT_TRUE(five->isVirtual());
    EXPECT_EQ(five->pixelSize(), Size(60, 60));
    // A miss in find logs nothing, unlike a failed load, so the log stays empty.
    EXPECT_EQ(cache()->find("finish/win_0.png"), nullptr);
    EXPECT_TRUE(Log::records().empty());

    // Registering the name again replaces the 60 by 60 texture.
    Texture* resized = cache()->registerVirtual("kolibo/nums/w_5.png", Size(30, 30));
    EXPECT_EQ(cache()->load("kolibo/nums/w_5.png"), resized);
    cache()->remove("kolibo/nums/w_5.png");
    // With the registration gone, load reaches the 10 by 10 file written at the start.
    EXPECT_EQ(cache()->load("kolibo/nums/w_5.png")->pixelSize(), Size(10, 10));
}

TEST_F(TextureCacheTest, ATextureOfImageBytesTakesItsSizeFromTheHeader) {
    const struct {
        const char* name;
        std::string bytes;
        bool made;
        Size size;
    } cases[] = {
        {"a PNG", ImageBytes::png(320, 480), true, Size(320, 480)},
        {"a JPEG", ImageBytes::jpeg(640, 200), true, Size(640, 200)},
        {"neither", std::string("GIF89a..."), false, Size()},
        {"nothing", std::string(), false, Size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* data = reinterpret_cast<const uint8_t*>(c.bytes.data());
        Texture* texture = Texture::createWithImageData("ad", data, c.bytes.size());
        // Rows that make no texture stop here; their size column is not read.
        ASSERT_EQ(texture != nullptr, c.made);
        if (texture) {
            EXPECT_EQ(texture->pixelSize(), c.size);
            EXPECT_TRUE(texture->isVirtual()) << "it has no file";
            EXPECT_EQ(cache()->find("ad"), nullptr) << "it is not cached";
        }
    }
}
