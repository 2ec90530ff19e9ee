#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// The bytes of small image files whose headers carry a chosen pixel size (the engine reads only the
// header). Write them with TempDir::write to give a test an asset of a known size.
class ImageBytes {
public:
    static std::string png(uint32_t width, uint32_t height, const char* firstChunk = "IHDR") {
        std::string out("\x89PNG\r\n\x1a\n", 8);
        be32(out, 13);
        out += firstChunk;
        be32(out, width);
        be32(out, height);
        out += std::string("\x08\x06\x00\x00\x00", 5);
        be32(out, 0);  // the chunk's checksum: a header reader does not need it
        return out + "IDAT...";
    }

    // A JPEG whose frame header (the SOFn marker given) comes after the segments in `before`.
    static std::string jpeg(uint32_t width, uint32_t height, uint8_t frameMarker = 0xc0,
                            const std::string& before = "") {
        std::string frame("\x08", 1);
        be16(frame, height);
        be16(frame, width);
        frame += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
        return std::string("\xff\xd8", 2) + segment(0xe0, std::string("JFIF\0\x01\x01", 7)) + before +
               segment(frameMarker, frame) + segment(0xda, std::string(10, '\x01')) + "\xff\xd9";
    }

    // One JPEG segment: marker, length, body.
    static std::string segment(uint8_t marker, const std::string& body) {
        std::string out("\xff", 1);
        out.push_back(static_cast<char>(marker));
        be16(out, static_cast<uint32_t>(body.size() + 2));
        return out + body;
    }

private:
    static void be32(std::string& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<char>((v >> shift) & 0xff));
        }
    }
    static void be16(std::string& out, uint32_t v) {
        out.push_back(static_cast<char>((v >> 8) & 0xff));
        out.push_back(static_cast<char>(v & 0xff));
    }
};

}  // namespace testsupport
