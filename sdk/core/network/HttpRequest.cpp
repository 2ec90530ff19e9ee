/*
 * Compresses into a local buffer, so a failure returns before the request changes; on success,
 * headers set earlier are replaced, and a later setHeaders must repeat both lines.
 */
#include "sdk/core/network/HttpRequest.h"

#include "sdk/core/StringUtil.h"
#include "sdk/core/ZipUtil.h"

namespace nimbo {
namespace network {

bool HttpRequest::setGzipBody(const std::string& text) {
    std::vector<unsigned char> compressed;
    if (!ZipUtil::gzipCompress(text, compressed)) {
        return false;
    }
    headers_ = {"Content-Encoding: gzip",
                StringUtil::format("Content-Length: %d", static_cast<int>(compressed.size()))};
    data_.assign(compressed.begin(), compressed.end());
    return true;
}

}  // namespace network
}  // namespace nimbo
