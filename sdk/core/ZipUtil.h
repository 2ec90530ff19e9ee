#pragma once

#include <string>
#include <vector>

namespace nimbo {

// Gzip compression of request bodies.
class ZipUtil {
public:
    // Replaces `out` with a gzip stream of `text` (deflate, default level). False for an empty text,
    // and for a compression error, which is reported through nimbo::Error; `out` is then untouched.
    static bool gzipCompress(const std::string& text, std::vector<unsigned char>& out);
};

}  // namespace nimbo
