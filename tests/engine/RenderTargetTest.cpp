/*
 * Checks that a render target saves well-formed PNG files, reports completion one frame later, and
 * records what is visited between begin and end. The saved bytes are parsed here with zlib alone,
 * so the engine's own image code does not judge its own output. Each save is followed by reading
 * the file back from the fixture's writable folder.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/scene/Director.h"
#include "engine/textures/Texture.h"
#include "engine/widgets/RenderTarget.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// PNG integers are stored high byte first. Each char goes through uint8_t because a signed char of
// 0x80 or more would extend its sign over the higher bytes. Four bytes must exist at the offset.
uint32_t be32(const std::string& bytes, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3]));
}

// Input without the PNG signature leaves these defaults, and -1 is no PNG colour type. The
// checksum flag starts true because results are and-ed into it, so it means something only
// together with the chunk list.
struct Png {
    uint32_t width = 0;
    uint32_t height = 0;
    int colourType = -1;
    std::vector<std::string> chunks;
    size_t pixelBytes = 0;  // after inflating
    bool checksumsHold = true;
};

// Walks the chunks, checks every checksum and inflates the image data.
Png readPng(const std::string& bytes) {
    Png png;
    if (bytes.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) {
        return png;
    }
    std::string data;
    // A chunk is length, type, body and checksum, so 12 bytes is the smallest, with an empty body
    // as in IEND.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = be32(bytes, at);
        const std::string type = bytes.substr(at + 4, 4);
        const std::string body = bytes.substr(at + 8, length);
        // The checksum covers the type and the body but not the length field, hence the start at 4
        // and the 4 extra bytes.
        uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data() + at + 4), length + 4);
        png.checksumsHold = png.checksumsHold && crc == be32(bytes, at + 8 + length);
        png.chunks.push_back(type);
        if (type == "IHDR") {
            png.width = be32(body, 0);
            png.height = be32(body, 4);
            png.colourType = static_cast<uint8_t>(body[9]);
        } else if (type == "IDAT") {
            // The IDAT bodies together form one zlib stream, so they are joined before inflating.
            data += body;
        }
        at += 12 + length;
    }
    // uncompress needs the room up front; an image that inflates to more than 1 MiB fails and
    // leaves pixelBytes at 0.
    std::vector<Bytef> raw(1 << 20);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(data.data()), data.size()) == Z_OK) {
        png.pixelBytes = size;
    }
    return png;
}

class RenderTargetTest : public testsupport::EngineFixture {};

TEST_F(RenderTargetTest, SavesAValidPngThroughTheAtomicWriteAndCallsBackInTheNextFrame) {
    RenderTarget* target = RenderTarget::create(120, 80);
    ASSERT_NE(target, nullptr);
    target->retain();  // held by the caller, as the game holds it until the save completes
    std::vector<std::string> done;
    ASSERT_TRUE(target->saveToFile("shot.png", true, [&](RenderTarget* t, const std::string& path) {
        EXPECT_EQ(t, target);
        done.push_back(path);
    }));
    // The bare name given to the save is resolved against the writable folder, and the callback
    // receives the full path.
    const std::string path = writable_.file("shot.png");
    EXPECT_TRUE(done.empty());  // never inside the call
    step();
    EXPECT_EQ(done, std::vector<std::string>{path});
    EXPECT_TRUE(engine::AtomicFile::temporariesOf(path).empty());

    const Png png = readPng(testsupport::TempDir::read(path));
    EXPECT_EQ(png.width, 120u);
    EXPECT_EQ(png.height, 80u);
    EXPECT_EQ(png.colourType, 6);  // RGBA
    EXPECT_TRUE(png.checksumsHold);
    EXPECT_EQ(png.chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // Each row starts with a filter byte: (480 + 1) * 80 = 38480.
    EXPECT_EQ(png.pixelBytes, (120u * 4 + 1) * 80);

    // Read back without a step, so the file must be complete when the call returns; only the
    // callback waits for a frame.
    ASSERT_TRUE(target->saveToFile(writable_.file("rgb.png"), false));
    EXPECT_EQ(readPng(testsupport::TempDir::read(writable_.file("rgb.png"))).colourType, 2);

    // Without a writable folder nothing is written and nothing is called back.
    FileUtils::getInstance()->setWritableDirectory("");
    Log::clear();
    EXPECT_FALSE(target->saveToFile("lost.png", true,
                                    [&](RenderTarget*, const std::string&) { done.push_back("?"); }));
    // Gives a wrongly queued callback its chance to run; the one entry in the list is from the
    // first save.
    step();
    EXPECT_EQ(done.size(), 1u);
    EXPECT_GE(errorLines(), 1u);
    target->release();

    EXPECT_EQ(RenderTarget::create(0, 10), nullptr);
}

TEST_F(RenderTargetTest, RecordsTheNodesVisitedIntoItAndLendsItsTextureToASprite) {
    Sprite* copy = Sprite::create("UI/common/jb.png");
    scene()->addChild(copy);
    step();
    // Taken after a frame has drawn the scene, as the baseline that visits into the target must
    // not change.
    const size_t drawnOnScreen = Director::getInstance()->getDrawOrder().size();
    Sprite* mask = Sprite::create("UI/common/iconMask.png");  // in no scene

    RenderTarget* target = RenderTarget::create(120, 120);
    target->begin();
    mask->visit();
    copy->visit();
    target->end();
    ASSERT_EQ(target->getVisitedNodes().size(), 2u);
    EXPECT_EQ(target->getVisitedNodes().at(0), mask);
    EXPECT_EQ(target->getVisitedNodes().at(1), copy);
    EXPECT_EQ(Director::getInstance()->getDrawOrder().size(), drawnOnScreen);

    Sprite* reflection = Sprite::create(target->getTexture());
    ASSERT_NE(reflection, nullptr);
    EXPECT_EQ(reflection->getContentSize(), Size(120, 120));
    EXPECT_TRUE(target->isTextureUpsideDown());
}

}  // namespace
