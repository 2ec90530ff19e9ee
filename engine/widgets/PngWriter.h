#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Encodes an image as a PNG file's bytes (8-bit RGBA or RGB, no interlacing), compressed with zlib.
class PngWriter {
public:
    // `pixels` holds width × height × (alpha ? 4 : 3) bytes, rows top to bottom; empty means all zero.
    // Nothing when a side is 0 or the pixel data has the wrong length.
    static std::vector<uint8_t> encode(uint32_t width, uint32_t height, bool alpha,
                                       const std::vector<uint8_t>& pixels = {});
};

}  // namespace engine
