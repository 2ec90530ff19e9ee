/*
 * Runs HTTP requests on background threads with libcurl and hands the responses to the SDK loop.
 * An immediate request gets a detached thread of its own, while queued ones share a single thread
 * that is started by the first send and stopped by a sentinel request. Both paths take a snapshot
 * of the settings, fill a response in the same perform step and post the callback. One mutex
 * guards the settings and another the two queues; threads and posted calls hold shared references
 * that keep the client alive, and each accepted request is counted as pending work until its
 * response is handed over.
 */
#include "sdk/core/network/HttpClient.h"

#include <pthread.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include <curl/curl.h>
#include <openssl/crypto.h>

#include "sdk/core/FileManager.h"
#include "sdk/core/PendingWork.h"
#include "sdk/core/ProcessState.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/SdkSettings.h"

namespace nimbo {
namespace network {
namespace {

struct Holder {
    std::mutex mutex;
    std::shared_ptr<HttpClient> client;
};

Holder& holder() {
    // Never destroyed: request threads still finish while the process exits.
    static Holder* instance = new Holder();
    return *instance;
}

// A fresh process makes its client at the first request, with the settings and timeouts of that
// time; the client before lives on until its requests in flight have called back.
[[maybe_unused]] const bool kRegistered = ProcessState::add(
    "nimbo::network::HttpClient", ProcessState::Stage::Managers, [] { HttpClient::destroyInstance(); });

void initialiseLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        // No clean-up at exit: a request thread may still be inside a TLS handshake then.
        OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
        // Runs second because OpenSSL's no-atexit choice counts only at its first initialisation,
        // which libcurl could otherwise trigger itself.
        curl_global_init(CURL_GLOBAL_ALL);
    });
}

// Serves both the body and the header sink. libcurl compares the result with the bytes it offered,
// so any other number aborts the transfer; the exception is caught here because it must not pass
// through C code.
size_t appendChunk(char* data, size_t size, size_t count, void* sink) {
    const size_t bytes = size * count;
    try {
        auto* out = static_cast<std::vector<char>*>(sink);
        out->insert(out->end(), data, data + bytes);
    } catch (const std::bad_alloc&) {
        return 0;  // the transfer ends with a write error instead of the process
    }
    return bytes;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    const size_t length = std::strlen(prefix);
    if (text.size() < length) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Whether the header list names the header (a whole name before the colon, any case).
bool hasHeader(const std::vector<std::string>& headers, const char* name) {
    const size_t length = std::strlen(name);
    for (const auto& line : headers) {
        // For "content-type" the colon must stand at index 12, so "Content-Type: a/b" matches and
        // "Content-Type-X: a" does not.
        if (line.size() > length && line[length] == ':' && startsWithNoCase(line, name)) {
            return true;
        }
    }
    return false;
}

// A URL names its scheme before "://"; libcurl would otherwise guess one for a bare text.
bool hasScheme(const std::string& url) {
    const size_t end = url.find("://");
    if (end == std::string::npos || end == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    for (size_t i = 1; i < end; ++i) {
        const char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

void nameThisThread() {
    pthread_setname_np(pthread_self(), "nimbo-http");
}

// A request follows at most this many redirects; the next one ends it with the library's
// "too many redirects" code.
constexpr long kMostRedirects = 10;

// The transfer handle and the header list of one request, released however the request ends.
struct CurlCleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Transfer = std::unique_ptr<CURL, CurlCleanup>;
using HeaderList = std::unique_ptr<curl_slist, CurlCleanup>;

// Appends a header line; false (the list left as it was) when the library cannot.
bool appendHeader(HeaderList& list, const char* line) {
    curl_slist* grown = curl_slist_append(list.get(), line);
    if (!grown) {
        return false;
    }
    // Appending to a non-empty list returns the same head, so the old pointer is released first; a
    // plain reset would free the list it is about to keep.
    list.release();
    list.reset(grown);
    return true;
}

// Loopback traffic never goes through a proxy, whatever the environment's proxy settings say; other
// hosts still follow them, and the environment's own no-proxy list, which this setting replaces, is
// kept.
std::string hostsWithoutProxy() {
    std::string hosts = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        const char* listed = std::getenv(name);
        if (listed && *listed) {
            return std::strcmp(listed, "*") == 0 ? std::string("*") : hosts + "," + listed;
        }
    }
    return hosts;
}

// libcurl gives these times in microseconds, so 1500000 becomes 1.5; a value that cannot be read
// becomes 0.
double seconds(CURL* handle, CURLINFO info) {
    curl_off_t micros = 0;
    return curl_easy_getinfo(handle, info, &micros) == CURLE_OK ? static_cast<double>(micros) / 1e6 : 0.0;
}

}  // namespace

HttpClient::HttpClient() {
    initialiseLibraries();
    certificateFile_ = SdkSettings::get().kHttpCertificateFile;
    // An ordinary request object recognised by its address alone; the queue thread stops on it and
    // never performs it.
    sentinel_ = std::make_shared<HttpRequest>();
}

HttpClient::~HttpClient() = default;

// The returned pointer carries no ownership, so callers should fetch it for each use rather than
// keep it across destroyInstance.
HttpClient* HttpClient::getInstance() {
    Holder& h = holder();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (!h.client) {
        h.client.reset(new HttpClient());
    }
    return h.client.get();
}

void HttpClient::destroyInstance() {
    std::shared_ptr<HttpClient> client;
    {
        Holder& h = holder();
        std::lock_guard<std::mutex> lock(h.mutex);
        // Swapping the reference out means that a client whose last reference this is gets
        // destroyed after the holder's lock is released.
        client.swap(h.client);
    }
    if (!client) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(client->queueMutex_);
        // The queue thread holds a reference to the client and would wait forever without this
        // wake-up. The sentinel goes to the back, so requests queued earlier are still performed
        // first.
        if (client->queueThreadStarted_) {
            client->requestQueue_.push_back(client->sentinel_);
        }
    }
    client->queueWake_.notify_one();
}

// Returns a copy taken under one lock, so a transfer sees one consistent set of values. It is
// taken when the transfer starts: changing a timeout still affects requests waiting in the queue,
// but not one already running.
HttpClient::Settings HttpClient::settings() {
    std::lock_guard<std::mutex> lock(settingsMutex_);
    return Settings{connectTimeout_, readTimeout_, cookieFile_, certificateFile_};
}

void HttpClient::setTimeoutForConnect(int seconds) {
    std::lock_guard<std::mutex> lock(settingsMutex_);
    connectTimeout_ = seconds;
}

int HttpClient::getTimeoutForConnect() {
    std::lock_guard<std::mutex> lock(settingsMutex_);
    return connectTimeout_;
}

void HttpClient::setTimeoutForRead(int seconds) {
    std::lock_guard<std::mutex> lock(settingsMutex_);
    readTimeout_ = seconds;
}

int HttpClient::getTimeoutForRead() {
    std::lock_guard<std::mutex> lock(settingsMutex_);
    return readTimeout_;
}

void HttpClient::enableCookies(const char* file) {
    // The path is worked out before locking, so the file manager is not called with the settings
    // lock held.
    std::string path =
        file ? std::string(file) : FileManager::getInstance()->getWritablePath() + "cookieFile.txt";
    std::lock_guard<std::mutex> lock(settingsMutex_);
    cookieFile_ = std::move(path);
}

std::string HttpClient::getCookieFilename() {
    std::lock_guard<std::mutex> lock(settingsMutex_);
    return cookieFile_;
}

void HttpClient::setSSLVerification(const std::string& file) {
    std::lock_guard<std::mutex> lock(settingsMutex_);
    certificateFile_ = file;
}

std::string HttpClient::getSSLVerification() {
    std::lock_guard<std::mutex> lock(settingsMutex_);
    return certificateFile_;
}

std::string HttpClient::escapeURL(const std::string& text) {
    // This function is static and may run before any client exists, so it cannot rely on the
    // constructor for the set-up.
    initialiseLibraries();
    // libcurl takes the length as an int. A length of 0 makes it measure the text itself, which
    // still gives an empty result because the string is terminated.
    if (text.size() > static_cast<size_t>(INT32_MAX)) {
        return text;
    }
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) {
        return text;
    }
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

void HttpClient::sendImmediate(const std::shared_ptr<HttpRequest>& request) {
    if (!request) {
        return;
    }
    auto response = std::make_shared<HttpResponse>(request);
    std::shared_ptr<HttpClient> self = shared_from_this();
    // Counted before the thread starts, so that the matching end cannot come first.
    PendingWork::begin();
    try {
        // The thread's function holds its own copy of the response, so the one here is still
        // usable in the handler if the thread cannot start.
        std::thread([self, response]() mutable { self->networkThreadAlone(std::move(response)); }).detach();
    } catch (const std::system_error& e) {
        // Without a thread the request cannot run; its caller still hears of it once.
        response->setErrorBuffer(std::string("cannot start a request thread: ") + e.what());
        deliver(std::move(response));
        PendingWork::end();
    }
}

void HttpClient::send(const std::shared_ptr<HttpRequest>& request) {
    if (!request) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (!queueThreadStarted_) {
            std::shared_ptr<HttpClient> self = shared_from_this();
            std::thread([self] { self->networkThread(); }).detach();
            // Set after the thread has been created; if creation throws, the flag stays false and
            // a later send tries again.
            queueThreadStarted_ = true;
        }
        requestQueue_.push_back(request);
        // Still under the queue lock, so the worker cannot take the request and end its count
        // before it has begun.
        PendingWork::begin();
    }
    queueWake_.notify_one();
}

void HttpClient::networkThreadAlone(std::shared_ptr<HttpResponse> response) {
    nameThisThread();
    perform(settings(), *response);
    deliver(std::move(response));
    PendingWork::end();
}

void HttpClient::networkThread() {
    nameThisThread();
    for (;;) {
        std::shared_ptr<HttpRequest> request;
        {
            std::unique_lock<std::mutex> lock(queueMutex_);
            // The condition is tested before sleeping and after each wake-up, which covers a
            // notification sent before the wait and a wake-up without cause.
            queueWake_.wait(lock, [this] { return !requestQueue_.empty(); });
            request = requestQueue_.front();
            requestQueue_.pop_front();
            if (request == sentinel_) {
                // Each request behind the sentinel was counted in send, so its count is given back
                // here; with two requests left, the call ends 2. Sentinels were never counted and
                // are left out.
                long dropped = 0;
                for (const std::shared_ptr<HttpRequest>& queued : requestQueue_) {
                    dropped += queued != sentinel_ ? 1 : 0;
                }
                PendingWork::end(dropped);
                requestQueue_.clear();
                responseQueue_.clear();
                // Cleared under the lock that send checks, so a later send on this client starts a
                // new thread.
                queueThreadStarted_ = false;
                return;
            }
        }
        auto response = std::make_shared<HttpResponse>(request);
        // Performed without the queue lock, so callers can go on queueing during a long transfer.
        perform(settings(), *response);
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            responseQueue_.push_back(response);
        }
        std::shared_ptr<HttpClient> self = shared_from_this();
        // One call is posted for each finished response and takes one from the front, which keeps
        // the callbacks in the order of completion.
        Schedule::getInstance()->performFunctionInMainThread([self] {
            std::shared_ptr<HttpResponse> next;
            {
                std::lock_guard<std::mutex> lock(self->queueMutex_);
                if (self->responseQueue_.empty()) {
                    return;
                }
                next = self->responseQueue_.front();
                self->responseQueue_.pop_front();
            }
            // The queue lock is already released here: a callback may call send, which takes the
            // same non-recursive mutex and would otherwise deadlock.
            const auto& callback = next->getHttpRequest()->getResponseCallback();
            if (callback) {
                callback(self.get(), next);
            }
        });
        PendingWork::end();
    }
}

void HttpClient::deliver(std::shared_ptr<HttpResponse> response) {
    // The posted call keeps the client alive until the callback has run.
    std::shared_ptr<HttpClient> self = shared_from_this();
    Schedule::getInstance()->performFunctionInMainThread([self, response = std::move(response)] {
        const auto& callback = response->getHttpRequest()->getResponseCallback();
        if (callback) {
            callback(self.get(), response);
        }
    });
}

// Works only on its arguments, so several threads can run it at once. The response code is an HTTP
// status such as 404 when the transfer completed, or a libcurl code such as 28 (timed out) when it
// did not; success needs a status from 200 to 299, except for unsent types.
void HttpClient::perform(const Settings& settings, HttpResponse& response) {
    const HttpRequest& request = *response.getHttpRequest();
    const HttpRequest::Type type = request.getRequestType();
    if (type != HttpRequest::Type::GET && type != HttpRequest::Type::POST && type != HttpRequest::Type::PUT &&
        type != HttpRequest::Type::DELETE) {
        // Never sent, and counted as done.
        response.setSucceed(true);
        return;
    }
    const std::string& url = request.getUrl();
    if (!hasScheme(url)) {
        response.setResponseCode(CURLE_URL_MALFORMAT);
        response.setErrorBuffer(curl_easy_strerror(CURLE_URL_MALFORMAT));
        return;
    }
    Transfer transfer(curl_easy_init());
    if (!transfer) {
        response.setErrorBuffer("cannot create a transfer");
        return;
    }
    CURL* handle = transfer.get();
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    HeaderList headers;
    bool listed = true;
    for (const auto& line : request.getHeaders()) {
        // The append stands before the "&&" so that it runs for each line; one failure keeps the
        // flag false, and the request is then not sent with a header missing.
        listed = appendHeader(headers, line.c_str()) && listed;
    }
    // No content type or "Expect" of libcurl's own: a request sends only the headers it names.
    if (!hasHeader(request.getHeaders(), "content-type")) {
        // A name with nothing after the colon tells libcurl to leave the header out, not to send
        // it empty.
        listed = appendHeader(headers, "Content-Type:") && listed;
    }
    if (!hasHeader(request.getHeaders(), "expect")) {
        listed = appendHeader(headers, "Expect:") && listed;
    }
    if (!listed) {
        response.setErrorBuffer(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
        return;
    }
    const int readTimeout =
        request.getTimeoutForRead() >= 1 ? request.getTimeoutForRead() : settings.readTimeout;
    const int connectTimeout =
        request.getTimeoutForConnect() >= 1 ? request.getTimeoutForConnect() : settings.connectTimeout;
    // An https request is never redirected to plain http.
    const char* redirectProtocols = startsWithNoCase(url, "https:") ? "https" : "http,https";

    CURLcode set = CURLE_OK;
    // The first failing option is remembered, later ones are skipped and the transfer is not
    // started. The value reaches a variadic C function with its own type, so callers must pass
    // exactly what libcurl expects, hence the casts to long and curl_off_t.
    auto option = [&set, handle](CURLoption what, auto value) {
        if (set == CURLE_OK) {
            set = curl_easy_setopt(handle, what, value);
        }
    };
    option(CURLOPT_ERRORBUFFER, errorBuffer);
    // This limits the whole transfer, connecting included: with the defaults of 45 and 60, a
    // connection made after 40 seconds leaves 20 for the rest.
    option(CURLOPT_TIMEOUT, static_cast<long>(readTimeout));
    option(CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
    option(CURLOPT_SSL_VERIFYPEER, 1L);
    option(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.certificateFile.empty()) {
        option(CURLOPT_CAINFO, settings.certificateFile.c_str());
        // Clears the built-in certificate directory, so that it is not consulted beside the named
        // file.
        option(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    // Keeps libcurl from using signals for timeouts, which does not work reliably with several
    // threads.
    option(CURLOPT_NOSIGNAL, 1L);
    option(CURLOPT_ACCEPT_ENCODING, "");
    option(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    option(CURLOPT_PROTOCOLS_STR, "http,https");
    option(CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols);
    // libcurl keeps only the pointer, so the list must live until the transfer has ended.
    option(CURLOPT_HTTPHEADER, headers.get());
    const std::string noProxy = hostsWithoutProxy();
    option(CURLOPT_NOPROXY, noProxy.c_str());
    if (!settings.cookieFile.empty()) {
        option(CURLOPT_COOKIEFILE, settings.cookieFile.c_str());
        // The jar is written when the handle is cleaned up, which happens as this function
        // returns.
        option(CURLOPT_COOKIEJAR, settings.cookieFile.c_str());
    }
    option(CURLOPT_URL, url.c_str());
    option(CURLOPT_WRITEFUNCTION, appendChunk);
    option(CURLOPT_WRITEDATA, static_cast<void*>(&response.getResponseData()));
    // Header lines of each response in a redirect chain arrive here, so the buffer can hold more
    // than one header block.
    option(CURLOPT_HEADERFUNCTION, appendChunk);
    option(CURLOPT_HEADERDATA, static_cast<void*>(&response.getResponseHeader()));

    const std::vector<char>& body = request.getRequestData();
    static const char kNoBody[] = "";
    switch (type) {
        case HttpRequest::Type::GET:
            option(CURLOPT_FOLLOWLOCATION, 1L);
            option(CURLOPT_MAXREDIRS, kMostRedirects);
            break;
        case HttpRequest::Type::PUT:
            // Replaces only the method word; the body is sent by the POST options below. Neither
            // method follows redirects, so a 302 comes back as an unsuccessful response.
            option(CURLOPT_CUSTOMREQUEST, "PUT");
            [[fallthrough]];
        case HttpRequest::Type::POST:
            option(CURLOPT_POST, 1L);
            // The size is given because a body, such as a gzip stream, may contain zero bytes, at
            // which libcurl would otherwise stop counting.
            option(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            // An empty vector may give a null pointer, which would make libcurl ask its read
            // callback for the body. The bytes are not copied, so the request must stay unchanged
            // during the transfer.
            option(CURLOPT_POSTFIELDS, body.empty() ? kNoBody : body.data());
            break;
        default:
            option(CURLOPT_CUSTOMREQUEST, "DELETE");
            option(CURLOPT_FOLLOWLOCATION, 1L);
            option(CURLOPT_MAXREDIRS, kMostRedirects);
            break;
    }

    if (set != CURLE_OK) {
        response.setErrorBuffer(curl_easy_strerror(set));
    } else {
        const CURLcode done = curl_easy_perform(handle);
        if (done != CURLE_OK) {
            response.setResponseCode(done);
            response.setErrorBuffer(errorBuffer[0] ? errorBuffer : curl_easy_strerror(done));
        } else {
            long status = -1;
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
            response.setResponseCode(status);
            if (status >= 200 && status <= 299) {
                curl_off_t speed = 0;
                curl_easy_getinfo(handle, CURLINFO_SPEED_DOWNLOAD_T, &speed);
                // Each time is measured from the start of the transfer, so they overlap and must
                // not be added up; the speed is in bytes per second.
                response.setTimings(seconds(handle, CURLINFO_CONNECT_TIME_T),
                                    seconds(handle, CURLINFO_PRETRANSFER_TIME_T),
                                    seconds(handle, CURLINFO_STARTTRANSFER_TIME_T),
                                    seconds(handle, CURLINFO_TOTAL_TIME_T), static_cast<double>(speed));
                response.setSucceed(true);
            } else {
                // libcurl treats a status such as 404 as a completed transfer, so this text may be
                // empty and the status is what tells the cause.
                response.setErrorBuffer(errorBuffer);
            }
        }
    }
}

}  // namespace network
}  // namespace nimbo
