#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/ImageHeader.h"
#include "engine/textures/SpriteFrameCache.h"
#include "tests/support/TempDir.h"

using engine::ImageHeader;
using engine::Log;
using engine::Size;
using engine::Texture;
using engine::TextureCache;

namespace {

void be32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((v >> shift) & 0xff));
    }
}

void be16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>((v >> 8) & 0xff));
    out.push_back(static_cast<char>(v & 0xff));
}

std::string png(uint32_t width, uint32_t height, const char* firstChunk = "IHDR") {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    be32(out, 13);
    out += firstChunk;
    be32(out, width);
    be32(out, height);
    out += std::string("\x08\x06\x00\x00\x00", 5);
    be32(out, 0);  // the chunk's checksum: the header reader does not need it
    return out + "IDAT...";
}

std::string segment(uint8_t marker, const std::string& body) {
    std::string out("\xff", 1);
    out.push_back(static_cast<char>(marker));
    be16(out, static_cast<uint32_t>(body.size() + 2));
    return out + body;
}

// A JPEG whose frame header (SOFn) comes after the given segments.
std::string jpeg(uint32_t width, uint32_t height, uint8_t frameMarker = 0xc0,
                 const std::string& before = "") {
    std::string frame("\x08", 1);
    be16(frame, height);
    be16(frame, width);
    frame += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return std::string("\xff\xd8", 2) + segment(0xe0, std::string("JFIF\0\x01\x01", 7)) + before +
           segment(frameMarker, frame) + segment(0xda, std::string(10, '\x01')) + "\xff\xd9";
}

}  // namespace

TEST(ImageHeader, ReadsTheSizeOfPngAndJpegByContent) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<ImageHeader::Format> format;
        int width;
        int height;
    };
    const std::string huffmanTable = segment(0xc4, std::string(30, '\x10'));
    const std::vector<Case> cases = {
        {"png", png(750, 1334), ImageHeader::Format::Png, 750, 1334},
        {"baseline jpeg", jpeg(1080, 1920), ImageHeader::Format::Jpeg, 1080, 1920},
        {"progressive jpeg", jpeg(64, 32, 0xc2), ImageHeader::Format::Jpeg, 64, 32},
        {"huffman table before the frame", jpeg(20, 10, 0xc0, huffmanTable), ImageHeader::Format::Jpeg, 20,
         10},
        {"fill bytes before a marker", jpeg(5, 6, 0xc0, "\xff\xff"), ImageHeader::Format::Jpeg, 5, 6},
        {"png cut short", png(750, 1334).substr(0, 20), std::nullopt, 0, 0},
        {"png without IHDR first", png(750, 1334, "gAMA"), std::nullopt, 0, 0},
        {"png of width 0", png(0, 10), std::nullopt, 0, 0},
        {"jpeg with image data before any frame",
         std::string("\xff\xd8", 2) + segment(0xda, "xx") + segment(0xc0, std::string(15, '\x01')),
         std::nullopt, 0, 0},
        {"jpeg cut inside a segment", jpeg(5, 6).substr(0, 12), std::nullopt, 0, 0},
        {"gif", "GIF89a\x10\x00\x10\x00", std::nullopt, 0, 0},
        {"nothing", "", std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto header = ImageHeader::parse(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        ASSERT_EQ(header.has_value(), c.format.has_value());
        if (header) {
            EXPECT_EQ(header->format, *c.format);
            EXPECT_EQ(header->width, c.width);
            EXPECT_EQ(header->height, c.height);
        }
    }
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        engine::FileUtils::getInstance()->setAssetRoot(assets.path());
        Log::clear();
    }
    static TextureCache* cache() { return TextureCache::getInstance(); }
    testsupport::TempDir assets;
};

TEST_F(TextureCacheTest, SizesComeFromTheFileAndTexturesAreSharedByFullPath) {
    // The extension says JPEG, the content is a PNG; a JPEG's frame header sits behind 70 KB of metadata.
    const std::string loading = assets.write("UI/loading/bgnew1.JPG", png(750, 1334));
    assets.write("bg/bg1.jpg",
                 jpeg(1080, 1920, 0xc0,
                      segment(0xe1, std::string(65000, 'x')) + segment(0xe2, std::string(6000, 'y'))));
    assets.write("kolibo/a.png", png(10, 10));
    assets.write("ipad/kolibo/a.png", png(20, 20));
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
    assets.write("UI/common/hong99.png", png(40, 40));
    ASSERT_NE(cache()->load("UI/common/hong99.png"), nullptr);
    EXPECT_EQ(cache()->size(), 1u);
}

TEST_F(TextureCacheTest, VirtualTexturesStandInForFiles) {
    assets.write("kolibo/nums/w_5.png", png(10, 10));
    Texture* five = cache()->registerVirtual("kolibo/nums/w_5.png", Size(60, 60));
    EXPECT_EQ(cache()->load("kolibo/nums/w_5.png"), five);
    EXPECT_TRUE(five->isVirtual());
    EXPECT_EQ(five->pixelSize(), Size(60, 60));
    EXPECT_EQ(cache()->find("finish/win_0.png"), nullptr);
    EXPECT_TRUE(Log::records().empty());

    Texture* resized = cache()->registerVirtual("kolibo/nums/w_5.png", Size(30, 30));
    EXPECT_EQ(cache()->load("kolibo/nums/w_5.png"), resized);
    cache()->remove("kolibo/nums/w_5.png");
    EXPECT_EQ(cache()->load("kolibo/nums/w_5.png")->pixelSize(), Size(10, 10));
}

TEST_F(TextureCacheTest, SpriteFramesExistOnlyWhenRegistered) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* one = frames->addVirtual("num_1.png", Size(20, 31));
    EXPECT_EQ(frames->find("num_1.png"), one);
    EXPECT_EQ(one->size(), Size(20, 31));
    ASSERT_NE(one->texture(), nullptr);
    EXPECT_EQ(cache()->find("num_1.png"), nullptr);  // the frame's texture is not a cached image
    EXPECT_TRUE(Log::records().empty());

    EXPECT_EQ(frames->find("num_2.png"), nullptr);
    EXPECT_EQ(Log::records().size(), 1u);
    frames->remove("num_1.png");
    EXPECT_FALSE(frames->contains("num_1.png"));
}
