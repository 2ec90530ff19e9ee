/*
 * Builds a PNG in memory from raw pixels. The encoder checks the sizes, puts a filter byte before
 * each row, compresses the result in one go and wraps it in chunks. The helpers append to the same
 * growing buffer, so the order of calls is the order of bytes in the file. Bad sizes or a failed
 * compression give an empty result.
 */
#include "engine/widgets/PngWriter.h"

#include <zlib.h>

#include <string>

namespace engine {
namespace {

// Writes the highest byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>((v >> shift) & 0xffu));
    }
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // Marks the spot after the length field, because the checksum covers the type and data but not
    // the length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> PngWriter::encode(uint32_t width, uint32_t height, bool alpha,
                                       const std::vector<uint8_t>& pixels) {
    const size_t channels = alpha ? 4 : 3;
    const size_t stride = static_cast<size_t>(width) * channels;
    if (width == 0 || height == 0 || (!pixels.empty() && pixels.size() != stride * height)) {
        return {};
    }
    // Each row: filter type 0, then the row's bytes.
    std::vector<uint8_t> raw((stride + 1) * height, 0);
    if (!pixels.empty()) {
        for (uint32_t y = 0; y < height; ++y) {
            // The target offset skips one filter byte per row so far. For RGB pixels 2 wide,
            // stride is 6, so row 1 is read from byte 6 and written from byte 8.
            std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(y * stride),
                      pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                      raw.begin() + static_cast<std::ptrdiff_t>(y * (stride + 1) + 1));
        }
    }
    // This is zlib's worst-case size; compress2 replaces it with the real one, and the buffer is
    // then cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) !=
        Z_OK) {
        return {};
    }
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    put32(header, width);
    put32(header, height);
    header.push_back(8);              // bits per channel
    header.push_back(alpha ? 6 : 2);  // RGBA or RGB
    header.push_back(0);              // deflate
    header.push_back(0);              // adaptive filtering
    header.push_back(0);              // no interlace
    // IHDR must be the first chunk and IEND the last.
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

}  // namespace engine
