/*
 * Feeds ImageHeader::parse a table of byte strings built in memory and compares the format, width
 * and height it finds. No file name is involved, so the bytes alone decide the format. Input that
 * is cut short, out of order, of zero width or of another kind must yield no header at all.
 */
#include "engine/textures/ImageHeader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/ImageBytes.h"

using engine::ImageHeader;
using testsupport::ImageBytes;

TEST(ImageHeader, ReadsTheSizeOfPngAndJpegByContent) {
    // An empty format means that parse must refuse the bytes; width and height are then not
    // compared.
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<ImageHeader::Format> format;
        int width;
        int height;
    };
    // Marker 0xc4 is numbered among the JPEG frame markers (0xc0 to 0xcf) but carries Huffman
    // tables, so a parser testing only that range would read a size out of this payload.
    const std::string huffmanTable = ImageBytes::segment(0xc4, std::string(30, '\x10'));
    // The PNG cut to 20 bytes ends after the signature (8), chunk length (4), chunk type (4) and
    // width (4): the height is missing, so the width alone must not be reported.
    const std::vector<Case> cases = {
        {"png", ImageBytes::png(750, 1334), ImageHeader::Format::Png, 750, 1334},
        {"baseline jpeg", ImageBytes::jpeg(1080, 1920), ImageHeader::Format::Jpeg, 1080, 1920},
        {"progressive jpeg", ImageBytes::jpeg(64, 32, 0xc2), ImageHeader::Format::Jpeg, 64, 32},
        {"huffman table before the frame", ImageBytes::jpeg(20, 10, 0xc0, huffmanTable),
         ImageHeader::Format::Jpeg, 20, 10},
        {"fill bytes before a marker", ImageBytes::jpeg(5, 6, 0xc0, "\xff\xff"), ImageHeader::Format::Jpeg, 5,
         6},
        {"png cut short", ImageBytes::png(750, 1334).substr(0, 20), std::nullopt, 0, 0},
        {"png without IHDR first", ImageBytes::png(750, 1334, "gAMA"), std::nullopt, 0, 0},
        {"png of width 0", ImageBytes::png(0, 10), std::nullopt, 0, 0},
        {"jpeg with image data before any frame",
         std::string("\xff\xd8", 2) + ImageBytes::segment(0xda, "xx") +
             ImageBytes::segment(0xc0, std::string(15, '\x01')),
         std::nullopt, 0, 0},
        {"jpeg cut inside a segment", ImageBytes::jpeg(5, 6).substr(0, 12), std::nullopt, 0, 0},
        {"gif", "GIF89a\x10\x00\x10\x00", std::nullopt, 0, 0},
        {"nothing", "", std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto header = ImageHeader::parse(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        // Stops the test on a mismatch, so the dereference of c.format below happens only when
        // both sides hold a value.
        ASSERT_EQ(header.has_value(), c.format.has_value());
        if (header) {
            EXPECT_EQ(header->format, *c.format);
            EXPECT_EQ(header->width, c.width);
            EXPECT_EQ(header->height, c.height);
        }
    }
}
