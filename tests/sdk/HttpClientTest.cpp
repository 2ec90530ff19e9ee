#include "sdk/core/network/HttpClient.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/core/Schedule.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using loopback::Answer;
using loopback::Listener;
using nimbo::network::HttpClient;
using nimbo::network::HttpRequest;
using nimbo::network::HttpResponse;
using sdktest::fetch;
using sdktest::request;
using sdktest::server;
using sdktest::text;
using Type = HttpRequest::Type;

// libcurl's error numbers the callers rely on.
constexpr long kUnsupportedProtocol = 1;
constexpr long kMalformedUrl = 3;
constexpr long kHostNotResolved = 6;
constexpr long kCannotConnect = 7;
constexpr long kTimedOut = 28;
constexpr long kTooManyRedirects = 47;
constexpr long kPeerCertificate = 60;

// Environment variables of one case: the values before come back when it ends, so that later cases of
// the program meet the environment they started with.
class ScopedVariables {
public:
    ScopedVariables() = default;
    ScopedVariables(const ScopedVariables&) = delete;
    ScopedVariables& operator=(const ScopedVariables&) = delete;
    ~ScopedVariables() {
        for (auto it = before_.rbegin(); it != before_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }
    void set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        before_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> before_;
};

Answer answer(int status, const std::string& body = "", std::vector<std::string> headers = {}) {
    Answer a;
    a.status = status;
    a.body = body;
    a.headers = std::move(headers);
    return a;
}

TEST(HttpClient, RedirectsAreFollowedForGetAndDeleteOnly) {
    server().script("GET", "/moved", {answer(302, "", {"Location: /final"})});
    server().script("POST", "/moved", {answer(302, "", {"Location: /final"})});
    server().script("PUT", "/moved", {answer(307, "", {"Location: /final"})});
    server().script("DELETE", "/moved", {answer(301, "", {"Location: /final"})});
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
        server().script(method, "/final", {answer(200, std::string("final ") + method)});
    }
    const struct {
        Type type;
        const char* method;
        bool follows;
        long redirectStatus;
    } cases[] = {{Type::GET, "GET", true, 302},
                 {Type::POST, "POST", false, 302},
                 {Type::PUT, "PUT", false, 307},
                 {Type::DELETE, "DELETE", true, 301}};
    for (const auto& c : cases) {
        const auto got = fetch(request(c.type, server().tlsUrl("/moved"), {}, "body"));
        ASSERT_TRUE(got.response) << c.method;
        const std::string headers = text(got.response->getResponseHeader());
        if (c.follows) {
            EXPECT_TRUE(got.response->isSucceed()) << c.method;
            EXPECT_EQ(got.response->getResponseCode(), 200) << c.method;
            EXPECT_EQ(text(got.response->getResponseData()), std::string("final ") + c.method);
            // The header bytes hold every hop, first hop first.
            EXPECT_LT(headers.find("Location: /final"), headers.find("HTTP/1.1 200")) << c.method;
        } else {
            EXPECT_FALSE(got.response->isSucceed()) << c.method;
            EXPECT_EQ(got.response->getResponseCode(), c.redirectStatus) << c.method;
            EXPECT_EQ(server().count(c.method, "/final"), 0u) << c.method;
        }
    }
}

TEST(HttpClient, AtMostTenRedirectsAreFollowed) {
    server().script("GET", "/again", {answer(302, "", {"Location: /again"})});
    server().script("GET", "/hop1", {answer(302, "", {"Location: /hop2"})});
    server().script("GET", "/hop2", {answer(302, "", {"Location: /hop3"})});
    server().script("GET", "/hop3", {answer(302, "", {"Location: /end"})});
    server().script("GET", "/end", {answer(200, "end")});

    const auto looped = fetch(request(Type::GET, server().plainUrl("/again")));
    EXPECT_FALSE(looped.response->isSucceed());
    EXPECT_EQ(looped.response->getResponseCode(), kTooManyRedirects);
    EXPECT_EQ(server().count("GET", "/again"), 11u) << "the request and ten redirects";
    EXPECT_EQ(looped.callbacks, 1);

    const auto chain = fetch(request(Type::GET, server().plainUrl("/hop1")));
    EXPECT_TRUE(chain.response->isSucceed());
    EXPECT_EQ(text(chain.response->getResponseData()), "end");
}

// Loopback traffic never depends on the environment's proxy settings.
TEST(HttpClient, LoopbackNeverGoesThroughAProxy) {
    server().script("GET", "/direct", {answer(200, "direct")});
    const int closedPort = [] {
        loopback::Server gone;
        return gone.plainPort();
    }();
    const std::string deadProxy = "http://127.0.0.1:" + std::to_string(closedPort);
    ScopedVariables variables;
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"}) {
        variables.set(name, deadProxy);
    }
    variables.set("no_proxy", "example.invalid");
    for (const std::string& url : {server().plainUrl("/direct"), server().tlsUrl("/direct"),
                                   "http://localhost:" + std::to_string(server().plainPort()) + "/direct"}) {
        const auto got = fetch(request(Type::GET, url));
        EXPECT_TRUE(got.response->isSucceed()) << url << ": " << got.response->getErrorBuffer();
        EXPECT_EQ(text(got.response->getResponseData()), "direct") << url;
    }
    // Other hosts still follow the environment: through the (dead) proxy.
    const auto proxied = fetch(request(Type::GET, "http://elsewhere.invalid/x"));
    EXPECT_EQ(proxied.response->getResponseCode(), kCannotConnect);
}

// The connection phase has its own limit; the whole transfer keeps the longer read limit.
TEST(HttpClient, AShortConnectTimeoutLeavesTheTransferItsReadTimeout) {
    Answer slow = answer(200, "slow");
    slow.delayBeforeStatus = std::chrono::milliseconds(1500);
    server().script("GET", "/slow", {slow});
    auto r = request(Type::GET, server().plainUrl("/slow"));
    r->setTimeoutForConnect(1);
    const auto got = fetch(r);
    EXPECT_TRUE(got.response->isSucceed()) << got.response->getErrorBuffer();
    EXPECT_EQ(text(got.response->getResponseData()), "slow");
}

TEST(HttpClient, RedirectsStayOnHttpOrHttps) {
    server().script("GET", "/to-plain", {answer(302, "", {"Location: " + server().plainUrl("/landing")})});
    server().script("GET", "/to-tls", {answer(302, "", {"Location: " + server().tlsUrl("/landing")})});
    server().script("GET", "/to-file", {answer(302, "", {"Location: file:///etc/hosts"})});
    server().script("GET", "/landing", {answer(200, "landed")});

    const auto downgraded = fetch(request(Type::GET, server().tlsUrl("/to-plain")));
    EXPECT_FALSE(downgraded.response->isSucceed()) << "an https request never follows to http";
    EXPECT_EQ(downgraded.response->getResponseCode(), kUnsupportedProtocol);
    const auto secure = fetch(request(Type::GET, server().tlsUrl("/to-tls")));
    EXPECT_EQ(text(secure.response->getResponseData()), "landed");
    const auto upgraded = fetch(request(Type::GET, server().plainUrl("/to-tls")));
    EXPECT_EQ(text(upgraded.response->getResponseData()), "landed");
    const auto toFile = fetch(request(Type::GET, server().plainUrl("/to-file")));
    EXPECT_EQ(toFile.response->getResponseCode(), kUnsupportedProtocol);
    EXPECT_EQ(server().count("GET", "/landing"), 2u);
}

TEST(HttpClient, NotModifiedKeepsItsHeaderLinesAndGzipArrivesDecoded) {
    Answer tagged = answer(200, "{\"v\":1}");
    tagged.etag = "v1";
    server().script("GET", "/pellumres/projconfig2/app/1.json", {tagged});
    const auto fresh = fetch(request(Type::GET, server().tlsUrl("/pellumres/projconfig2/app/1.json")));
    ASSERT_TRUE(fresh.response->isSucceed());
    EXPECT_NE(text(fresh.response->getResponseHeader()).find("ETag: \"v1\"\r\n"), std::string::npos);

    const auto same = fetch(
        request(Type::GET, server().tlsUrl("/pellumres/projconfig2/app/1.json"), {"If-None-Match: \"v1\""}));
    EXPECT_FALSE(same.response->isSucceed());
    EXPECT_EQ(same.response->getResponseCode(), 304);
    EXPECT_TRUE(same.response->getResponseData().empty());
    EXPECT_NE(text(same.response->getResponseHeader()).find("ETag: \"v1\"\r\n"), std::string::npos);
    EXPECT_EQ(same.response->getTotalTime(), 0.0) << "timings only for 2xx";

    Answer zipped = answer(200, std::string(5000, 'z') + "end");
    zipped.gzip = true;
    server().script("GET", "/zipped", {zipped});
    const auto decoded = fetch(request(Type::GET, server().plainUrl("/zipped")));
    EXPECT_EQ(text(decoded.response->getResponseData()), std::string(5000, 'z') + "end");
    EXPECT_NE(text(decoded.response->getResponseHeader()).find("Content-Encoding: gzip"), std::string::npos);
    EXPECT_GT(decoded.response->getTotalTime(), 0.0);
}

TEST(HttpClient, RequestsSayExactlyWhatTheirCallersGive) {
    server().script("POST", "/sta/batch2", {answer(200, "{}")});
    const std::string binary("\x1f\x8b\0gz\xff", 6);
    const auto batch =
        fetch(request(Type::POST, server().tlsUrl("/sta/batch2"),
                      {"Content-Encoding: gzip", "Content-Length: 6", "X-Dup: 1", "X-Dup: 2"}, binary));
    ASSERT_TRUE(batch.response->isSucceed());
    const auto got = *server().last("POST", "/sta/batch2");
    EXPECT_EQ(got.version, "HTTP/1.1");
    EXPECT_EQ(got.body, binary);
    EXPECT_FALSE(got.header("Content-Type")) << "no content type unless the caller names one";
    EXPECT_FALSE(got.header("Expect"));
    std::vector<std::string> own;
    for (const auto& [name, value] : got.headers) {
        if (name.rfind("Content-", 0) == 0 || name == "X-Dup") {
            own.push_back(name + ": " + value);
        }
    }
    EXPECT_EQ(own, (std::vector<std::string>{"Content-Encoding: gzip", "Content-Length: 6", "X-Dup: 1",
                                             "X-Dup: 2"}));
    EXPECT_TRUE(got.inflateFailed) << "the loopback marks a gzip body that does not inflate";

    server().script("POST", "/queued", {answer(200)});
    const auto typed = fetch(request(Type::POST, server().plainUrl("/queued"),
                                     {"Content-Type: application/json;charset=UTF-8"}, "{\"a\":1}"));
    EXPECT_EQ(server().last("POST", "/queued")->header("Content-Type"), "application/json;charset=UTF-8");
    EXPECT_EQ(server().last("POST", "/queued")->memberOrder(), std::vector<std::string>{"a"});

    const auto empty = fetch(request(Type::POST, server().plainUrl("/queued")));
    EXPECT_TRUE(empty.response->isSucceed());
    EXPECT_EQ(server().last("POST", "/queued")->header("Content-Length"), "0");
    EXPECT_EQ(server().last("POST", "/queued")->body, "");

    // A large body goes out whole (libcurl would otherwise ask to "Expect: 100-continue").
    const std::string large(3 << 20, 'L');
    const auto put = fetch(request(Type::PUT, server().plainUrl("/queued"), {}, large));
    EXPECT_EQ(server().last("PUT", "/queued")->body.size(), large.size());
}

TEST(HttpClient, TransferFailuresCarryTheLibraryErrorNumber) {
    server().script("GET", "/silent", {[] {
                        Answer a;
                        a.delayBeforeStatus = std::chrono::seconds(30);
                        return a;
                    }()});
    const int stalled = server().startListener(Listener::StalledTls);
    const std::string stalledUrl = "https://127.0.0.1:" + std::to_string(stalled) + "/time";
    const int closedPort = [] {
        loopback::Server gone;
        return gone.plainPort();
    }();
    const struct {
        const char* name;
        std::string url;
        int connectTimeout;
        int readTimeout;
        long code;
    } cases[] = {
        {"host that does not resolve", "https://no-such-host.invalid/x", 0, 0, kHostNotResolved},
        {"closed port", "http://127.0.0.1:" + std::to_string(closedPort) + "/x", 0, 0, kCannotConnect},
        {"local file", "file:///etc/hosts", 0, 0, kUnsupportedProtocol},
        {"other scheme", "foo://x", 0, 0, kUnsupportedProtocol},
        {"no scheme", "not a url", 0, 0, kMalformedUrl},
        // The TLS handshake never ends: the connection phase runs out (the whole transfer may last 60 s).
        {"connect timeout", stalledUrl, 1, 0, kTimedOut},
        // The server takes the request and never answers: the whole transfer runs out.
        {"read timeout", server().plainUrl("/silent"), 0, 1, kTimedOut},
    };
    for (const auto& c : cases) {
        auto r = request(Type::GET, c.url);
        r->setTimeoutForConnect(c.connectTimeout);
        r->setTimeoutForRead(c.readTimeout);
        const auto got = fetch(r);
        ASSERT_TRUE(got.response) << c.name;
        EXPECT_FALSE(got.response->isSucceed()) << c.name;
        EXPECT_EQ(got.response->getResponseCode(), c.code)
            << c.name << ": " << got.response->getErrorBuffer();
        EXPECT_FALSE(got.response->getErrorBuffer().empty()) << c.name;
        EXPECT_EQ(got.callbacks, 1) << c.name;
    }
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForConnect(), 45);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 60);

    // A request of the unset type is not sent, and counts as done.
    auto unset = std::make_shared<HttpRequest>();
    unset->setUrl(server().plainUrl("/unset"));
    const auto notSent = fetch(unset);
    EXPECT_TRUE(notSent.response->isSucceed());
    EXPECT_EQ(notSent.response->getResponseCode(), -1);
    EXPECT_EQ(server().count("GET", "/unset"), 0u);
}

TEST(HttpClient, TlsTrustsTheConfiguredAuthoritiesAndTheServersName) {
    server().script("GET", "/secure", {answer(200, "secure")});
    const int untrusted = server().startListener(Listener::UntrustedTls);
    const int wrongName = server().startListener(Listener::WrongNameTls);
    const auto trusted = fetch(request(Type::GET, server().tlsUrl("/secure")));
    EXPECT_TRUE(trusted.response->isSucceed()) << trusted.response->getErrorBuffer();
    const auto byName =
        fetch(request(Type::GET, "https://localhost:" + std::to_string(server().tlsPort()) + "/secure"));
    EXPECT_TRUE(byName.response->isSucceed()) << byName.response->getErrorBuffer();
    // HTTP/1.1 only: the client offers nothing else.
    const auto hello = *server().last("GET", "/secure");
    EXPECT_EQ(hello.alpnOffered, std::vector<std::string>{"http/1.1"});

    for (int port : {untrusted, wrongName}) {
        const auto refused =
            fetch(request(Type::GET, "https://127.0.0.1:" + std::to_string(port) + "/secure"));
        EXPECT_FALSE(refused.response->isSucceed()) << port;
        EXPECT_EQ(refused.response->getResponseCode(), kPeerCertificate)
            << refused.response->getErrorBuffer();
    }
    EXPECT_EQ(server().count("GET", "/secure"), 2u) << "no request reached a refused server";

    // With the platform's trust store instead, the test CA is unknown.
    const std::string configured = HttpClient::getInstance()->getSSLVerification();
    EXPECT_EQ(configured, server().caFile());
    HttpClient::getInstance()->setSSLVerification("");
    const auto platform = fetch(request(Type::GET, server().tlsUrl("/secure")));
    EXPECT_FALSE(platform.response->isSucceed());
    HttpClient::getInstance()->setSSLVerification(configured);
}

TEST(HttpClient, CallbacksRunOnlyOnTheLoopOncePerRequest) {
    server().script("GET", "/many", {answer(200, "ok")});
    constexpr int kRequests = 24;
    std::atomic<int> called{0};
    std::atomic<bool> offLoop{false};
    const std::thread::id loop = std::this_thread::get_id();
    for (int i = 0; i < kRequests; ++i) {
        auto r = request(Type::GET, server().plainUrl("/many?i=" + std::to_string(i)));
        r->setResponseCallback([&](HttpClient* client, std::shared_ptr<HttpResponse> response) {
            offLoop = offLoop || std::this_thread::get_id() != loop;
            EXPECT_EQ(client, HttpClient::getInstance());
            EXPECT_TRUE(response->isSucceed());
            ++called;
        });
        HttpClient::getInstance()->sendImmediate(r);
    }
    // Every answer is in, and still no callback has run: the loop has not ticked.
    ASSERT_TRUE(server().waitFor("GET", "/many", kRequests));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(sdktest::pumpUntil([&] { return called == kRequests; }));
    sdktest::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(called, kRequests);
    EXPECT_FALSE(offLoop);

    // A request without a callback is performed all the same.
    HttpClient::getInstance()->sendImmediate(request(Type::GET, server().plainUrl("/many?silent")));
    EXPECT_TRUE(server().waitFor("GET", "/many?silent", 1));
    HttpClient::getInstance()->sendImmediate(nullptr);
}

TEST(HttpClient, LargeAndBrokenAnswers) {
    std::string large(24 << 20, 'b');
    large.back() = 'e';
    server().script("GET", "/large", {answer(200, large)});
    const auto big = fetch(request(Type::GET, server().plainUrl("/large")));
    ASSERT_TRUE(big.response->isSucceed());
    EXPECT_EQ(big.response->getResponseData().size(), large.size());
    EXPECT_EQ(big.response->getResponseData().back(), 'e');

    Answer half = answer(200, std::string(1000, 'h'));
    half.close = Answer::Close::HalfAnswer;
    Answer none;
    none.close = Answer::Close::NoAnswer;
    server().script("GET", "/half", {half});
    server().script("GET", "/none", {none});
    for (const char* path : {"/half", "/none"}) {
        const auto broken = fetch(request(Type::GET, server().plainUrl(path)));
        EXPECT_FALSE(broken.response->isSucceed()) << path;
        EXPECT_GT(broken.response->getResponseCode(), 0) << path;
        EXPECT_LT(broken.response->getResponseCode(), 100) << "a library error number, not a status";
    }
    const auto status = fetch(request(Type::GET, server().plainUrl("/no-route")));
    EXPECT_EQ(status.response->getResponseCode(), 404);
    EXPECT_FALSE(status.response->isSucceed());
}

TEST(HttpClient, QueuedModeAnswersInOrder) {
    server().script("GET", "/queue", {answer(200, "q")});
    std::vector<std::string> order;
    for (const char* id : {"1", "2", "3"}) {
        auto r = request(Type::GET, server().plainUrl(std::string("/queue?") + id));
        r->setResponseCallback([&order, id](HttpClient*, std::shared_ptr<HttpResponse> response) {
            order.push_back(std::string(id) + text(response->getResponseData()));
        });
        HttpClient::getInstance()->send(r);
    }
    ASSERT_TRUE(sdktest::pumpUntil([&order] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"1q", "2q", "3q"}));
    EXPECT_TRUE(loopback::noOverlap(server().requests("GET", "/queue")));
}

TEST(HttpClient, AForgottenClientLivesUntilItsLastCallbackHasRun) {
    Answer slow = answer(200, "late");
    slow.delayBeforeStatus = std::chrono::milliseconds(200);
    server().script("GET", "/late", {slow});
    HttpClient* first = HttpClient::getInstance();
    first->setTimeoutForRead(33);
    int calls = 0;
    auto r = request(Type::GET, server().plainUrl("/late"));
    r->setResponseCallback([&calls](HttpClient* client, std::shared_ptr<HttpResponse> response) {
        EXPECT_EQ(client->getTimeoutForRead(), 33) << "the client that sent the request is still whole";
        EXPECT_EQ(text(response->getResponseData()), "late");
        ++calls;
    });
    first->sendImmediate(r);
    HttpClient::destroyInstance();
    EXPECT_NE(HttpClient::getInstance(), first);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 60) << "a new client with the defaults";
    ASSERT_TRUE(sdktest::pumpUntil([&calls] { return calls == 1; }));
}

TEST(HttpClient, EscapeUrl) {
    EXPECT_EQ(HttpClient::escapeURL("aZ09-._~"), "aZ09-._~");
    EXPECT_EQ(HttpClient::escapeURL("a b/c?d=é"), "a%20b%2Fc%3Fd%3D%C3%A9");
    EXPECT_EQ(HttpClient::escapeURL(""), "");
}

}  // namespace
