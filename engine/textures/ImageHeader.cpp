#include "engine/textures/ImageHeader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t kMaxDimension = 1u << 24;

uint32_t be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint16_t be16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

std::optional<ImageHeader> sized(ImageHeader::Format format, uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
        return std::nullopt;
    }
    return ImageHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageHeader> parsePng(const uint8_t* data, size_t size) {
    // Signature, then the first chunk, which must be IHDR: length 13, type, width, height.
    if (size < 24 || be32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return sized(ImageHeader::Format::Png, be32(data + 16), be32(data + 20));
}

bool isStartOfFrame(uint8_t marker) {
    // SOF0 to SOF15, leaving out DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<ImageHeader> parseJpeg(const uint8_t* data, size_t size) {
    size_t at = 2;
    while (at < size) {
        if (data[at] != 0xff) {
            return std::nullopt;
        }
        while (at < size && data[at] == 0xff) {
            ++at;  // fill bytes
        }
        if (at >= size) {
            return std::nullopt;
        }
        uint8_t marker = data[at++];
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            continue;  // markers without a length
        }
        if (marker == 0xd9 || marker == 0xda || at + 2 > size) {
            return std::nullopt;  // image data or the end before any frame header
        }
        uint16_t length = be16(data + at);
        if (length < 2) {
            return std::nullopt;
        }
        if (isStartOfFrame(marker)) {
            // Length, precision, height, width.
            if (length < 7 || at + 7 > size) {
                return std::nullopt;
            }
            return sized(ImageHeader::Format::Jpeg, be16(data + at + 5), be16(data + at + 3));
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ImageHeader::parse(const uint8_t* data, size_t size) {
    if (size >= 8 && std::memcmp(data, kPngSignature, 8) == 0) {
        return parsePng(data, size);
    }
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) {
        return parseJpeg(data, size);
    }
    return std::nullopt;
}

std::optional<ImageHeader> ImageHeader::readFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    // A PNG header is in the first 24 bytes and a JPEG frame header usually within the first few
    // kilobytes, but metadata (an embedded thumbnail) can push it further: the read grows until the
    // header is found or the file ends.
    std::vector<uint8_t> bytes;
    size_t want = 4096;
    std::optional<ImageHeader> header;
    bool atEnd = false;
    while (!header && !atEnd) {
        size_t have = bytes.size();
        bytes.resize(want);
        while (have < want) {
            ssize_t n = ::read(fd, bytes.data() + have, want - have);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                atEnd = true;
                break;
            }
            have += static_cast<size_t>(n);
        }
        bytes.resize(have);
        header = parse(bytes.data(), bytes.size());
        if (bytes.size() < 3 || bytes[0] != 0xff || bytes[1] != 0xd8) {
            break;  // only a JPEG can need more than the first read
        }
        want *= 4;
    }
    ::close(fd);
    return header;
}

}  // namespace engine
