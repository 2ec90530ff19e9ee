#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nimbo {
namespace network {

class HttpClient;
class HttpResponse;

// One HTTP request, shared between the caller and the client. Every sender names its method: a new
// request is of the unset type, which the client does not send.
class HttpRequest {
public:
    enum class Type : int { GET = 0, POST = 1, PUT = 2, DELETE = 3, UNKNOWN = 4 };
    using ResponseCallback = std::function<void(HttpClient*, std::shared_ptr<HttpResponse>)>;

    HttpRequest() = default;
    virtual ~HttpRequest() = default;

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }

    void setRequestData(const char* data, size_t size) { data_.assign(data, data + size); }
    void setRequestData(const std::vector<char>& data) { data_ = data; }
    // The text gzip-compressed whole as the body, with exactly "Content-Encoding: gzip" and
    // "Content-Length: <compressed bytes>" as the headers; false, and nothing changed, when the
    // compression fails (an empty text among others).
    bool setGzipBody(const std::string& text);
    const std::vector<char>& getRequestData() const { return data_; }

    void setResponseCallback(ResponseCallback callback) { callback_ = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return callback_; }

    // Whole header lines ("Name: value"), sent in this order.
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    // Seconds; below 1 means the client's own.
    void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }
    int getTimeoutForRead() const { return readTimeout_; }
    void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeout_; }

private:
    Type type_ = Type::UNKNOWN;
    std::string url_;
    std::vector<char> data_;
    ResponseCallback callback_;
    std::vector<std::string> headers_;
    int readTimeout_ = 0;
    int connectTimeout_ = 0;
};

}  // namespace network
}  // namespace nimbo
