#include "sdk/core/ZipUtil.h"

#include <climits>
#include <string>

#include <zlib.h>

#include "sdk/core/Error.h"

namespace nimbo {
namespace {

// Compression failures have no domain of their own in the error table.
constexpr Error::Domain kCompressionDomain = static_cast<Error::Domain>(8);

bool fail(int code) {
    Error::handleError(kCompressionDomain, "reason", std::to_string(code));
    return false;
}

}  // namespace

bool ZipUtil::gzipCompress(const std::string& text, std::vector<unsigned char>& out) {
    if (text.empty()) {
        return false;
    }
    // zlib counts in 32-bit units; a body beyond that is refused like any other compression error.
    if (text.size() > UINT_MAX / 2) {
        return fail(Z_BUF_ERROR);
    }
    z_stream stream{};
    int code = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK) {
        return fail(code);
    }
    std::vector<unsigned char> buffer(text.size());
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    for (;;) {
        stream.next_out = buffer.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(buffer.size() - stream.total_out);
        code = deflate(&stream, Z_FINISH);
        if (code == Z_STREAM_END) {
            break;
        }
        if (code != Z_OK && code != Z_BUF_ERROR) {
            deflateEnd(&stream);
            return fail(code);
        }
        // The output is full: grow by the input's length and go on.
        buffer.resize(buffer.size() + text.size());
    }
    buffer.resize(stream.total_out);
    deflateEnd(&stream);
    out.swap(buffer);
    return true;
}

}  // namespace nimbo
