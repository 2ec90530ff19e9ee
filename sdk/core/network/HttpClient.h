#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/core/network/HttpRequest.h"
#include "sdk/core/network/HttpResponse.h"

namespace nimbo {
namespace network {

// Every HTTP request of the system goes through this client: each one on a thread of its own,
// performed with libcurl (HTTP/1.1 only, http and https only, TLS that verifies the server's
// certificate and host name), its callback called exactly once, on the SDK loop.
class HttpClient : public std::enable_shared_from_this<HttpClient> {
public:
    static HttpClient* getInstance();
    // Forgets the client; it is deleted once no request thread or pending callback holds it.
    static void destroyInstance();

    // Returns at once; an empty reference does nothing.
    void sendImmediate(const std::shared_ptr<HttpRequest>& request);
    // Queued mode: one thread performs the queued requests one after another.
    void send(const std::shared_ptr<HttpRequest>& request);

    // Percent-encodes every byte but letters, digits, "-", ".", "_" and "~"; the text unchanged
    // when it cannot be encoded.
    static std::string escapeURL(const std::string& text);

    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect();
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead();
    // No path: "cookieFile.txt" in the writable directory.
    void enableCookies(const char* file = nullptr);
    std::string getCookieFilename();
    // The certificate authorities to trust; empty means the platform's trust store.
    void setSSLVerification(const std::string& file);
    std::string getSSLVerification();

    ~HttpClient();

private:
    struct Settings {
        int connectTimeout;
        int readTimeout;
        std::string cookieFile;
        std::string certificateFile;
    };

    HttpClient();
    Settings settings();
    void networkThreadAlone(std::shared_ptr<HttpResponse> response);
    void networkThread();
    static void perform(const Settings& settings, HttpResponse& response);
    void deliver(std::shared_ptr<HttpResponse> response);

    std::mutex settingsMutex_;
    int connectTimeout_ = 45;
    int readTimeout_ = 60;
    std::string cookieFile_;
    std::string certificateFile_;

    std::mutex queueMutex_;
    std::condition_variable queueWake_;
    bool queueThreadStarted_ = false;
    std::deque<std::shared_ptr<HttpRequest>> requestQueue_;
    std::deque<std::shared_ptr<HttpResponse>> responseQueue_;
    std::shared_ptr<HttpRequest> sentinel_;
};

}  // namespace network
}  // namespace nimbo
