#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The pixel size of a PNG or JPEG image, read from its header. The format is recognised by the bytes,
// never by the file name, so "bgnew1.JPG" holding a PNG reads as the PNG it is.
struct ImageHeader {
    enum class Format { Png, Jpeg };
    Format format;
    int width;
    int height;

    // Nothing when the bytes are neither format or the header is cut short or nonsensical.
    static std::optional<ImageHeader> parse(const uint8_t* data, size_t size);
    // Reads only as much of the file as the header needs.
    static std::optional<ImageHeader> readFile(const std::string& path);
};

}  // namespace engine
