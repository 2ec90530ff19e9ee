#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

namespace loopback {

class TestCertificates;

// Which listener a request came in on.
enum class Listener { Plain, Tls, UntrustedTls, WrongNameTls, StalledTls };

// One recorded request, as it arrived.
struct Request {
    Listener listener = Listener::Plain;
    std::string method;
    std::string target;  // raw, byte for byte ("//ajax/…", "?url=https://…" kept)
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers;  // in order, names as received
    std::string body;                                          // raw bytes
    // With "Content-Encoding: gzip": the inflated body, or nothing when it did not inflate.
    std::optional<std::string> inflated;
    bool inflateFailed = false;
    // The (inflated) body parsed as JSON, member order kept; null when it does not parse.
    std::shared_ptr<const rapidjson::Document> json;
    // ALPN protocols the client offered (TLS only).
    std::vector<std::string> alpnOffered;
    std::chrono::steady_clock::time_point arrived;   // request head read
    std::chrono::steady_clock::time_point finished;  // answer sent or connection closed
    int answerIndex = -1;                            // index in its route's script; -1 the default
    int status = 0;                                  // status sent; 0 when none was

    std::string path() const;   // the target before '?'
    std::string query() const;  // after '?', or ""
    // The body a reader sees: inflated when it was gzip, else raw.
    const std::string& content() const;
    // The value of the first header of that name (any case), or nothing.
    std::optional<std::string> header(const std::string& name) const;
    // The top-level member names of the JSON body, in order (empty when it is not an object).
    std::vector<std::string> memberOrder() const;
};

// One scripted answer. Header lines are written exactly as given (case, order and duplicates
// kept); the server adds "Content-Length" and "Connection: close" unless the lines carry them, and
// "Date" by `dateLine`.
struct Answer {
    int status = 200;
    std::string reason;  // "" gives the standard phrase
    std::vector<std::string> headers;
    std::string body;
    // Computed at answer time instead of `body` (server clock, own port, the request itself).
    std::function<std::string(const Request&)> bodyFrom;
    bool gzip = false;        // gzip the body and add "Content-Encoding: gzip"
    std::string scrambleKey;  // XOR the body with this key before sending (after gzip)
    // Entity tag: "ETag: \"<tag>\"" is sent, and a request whose If-None-Match equals the quoted
    // tag gets 304 with no body.
    std::string etag;
    // Unset: "Date: <IMF-fixdate of the server clock>"; "": no Date line; any other text: that line.
    std::optional<std::string> dateLine;
    std::chrono::milliseconds delayBeforeStatus{0};
    std::chrono::milliseconds delayBeforeBody{0};
    enum class Close { None, NoAnswer, HalfAnswer };
    Close close = Close::None;  // NoAnswer: close without a byte; HalfAnswer: half the body, then close
};

// What a script answers: method and target, and optionally one JSON member of the body. A target
// with '?' matches the whole raw target; one without matches the path with any query. The most
// specific route wins (body member, then query, then path).
struct Route {
    std::string method;
    std::string target;
    std::string bodyPointer;  // e.g. "/mode"; empty: any body
    std::string bodyValue;    // the string the member must hold
};

// Parameters of the canned answers of the SDK's exchanges.
struct CannedOptions {
    std::string package = "com.pellum.number_puzzle";
    std::string version = "1.0.0";
    std::string localListName = "ccbconfig";
    std::string scrambleKey;  // key of the proxy route; empty leaves the proxy route out
    // The bodies of the two configuration files; empty: the copies packaged with the app.
    std::string appConfigDocument;
    std::string remoteConfigDocument;
};

// The loopback HTTP server of the tests and the desktop host: a plain and a TLS listener on
// 127.0.0.1 with ephemeral ports, one route table, scripted answers and a record of every request.
// Thread-safe: tests script and query it while its own threads serve.
class Server {
public:
    // Makes a fresh test CA in a temporary folder and starts the two listeners.
    Server();
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int plainPort() const;
    int tlsPort() const;
    // The test CA's certificate file (PEM), for the client's certificate setting.
    const std::string& caFile() const;
    std::string plainUrl(const std::string& target) const;  // "http://127.0.0.1:<plain>" + target
    std::string tlsUrl(const std::string& target) const;    // "https://127.0.0.1:<tls>" + target

    // Extra listeners for negative tests (UntrustedTls, WrongNameTls, StalledTls); the port.
    int startListener(Listener kind);

    // Replaces the route's script: answers in turn, the last one repeating.
    void script(const Route& route, std::vector<Answer> answers);
    void script(const std::string& method, const std::string& target, std::vector<Answer> answers);
    void clearScripts();
    // The answers of every exchange of the SDK, on this server (see README).
    void installCannedDefaults(const CannedOptions& options = CannedOptions());

    // Recorded requests in arrival order; with a method and target, those of that route (a target
    // without '?' matching any query).
    std::vector<Request> requests() const;
    std::vector<Request> requests(const std::string& method, const std::string& target) const;
    size_t count(const std::string& method, const std::string& target) const;
    std::optional<Request> last(const std::string& method, const std::string& target) const;
    // Waits until that route has had at least `n` requests whose answers are done; false on timeout.
    bool waitFor(const std::string& method, const std::string& target, size_t n,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Forgets the recorded requests (between phases of one test).
    void reset();
    // What a server just started holds: no request, no script, the real clock (the listeners and the
    // CA stay). Between the cases of a test program that share one server.
    void startOver();

    // The server's clock, in seconds since the epoch, for Date lines and the time answers; unset is
    // the real clock.
    void setClock(std::optional<std::int64_t> seconds);
    // Moves the real clock that far (seconds, added up over calls); a fixed clock stays fixed.
    void moveClock(std::int64_t seconds);
    std::int64_t clock() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The image "/img/<name>.png" answers when no script takes it: a small valid PNG of that name's own.
std::string promotedImage(const std::string& name);
// That answer (entity tag "img-<name>") for a GET of such a path; nothing for any other request.
std::optional<Answer> promotedImageAnswer(const std::string& method, const std::string& path);

// Checks for tests.
// Whether no two of the requests were in flight at the same time; a request not answered yet counts
// as in flight until further notice.
bool noOverlap(const std::vector<Request>& requests);
// The IMF-fixdate of a time ("Sun, 06 Nov 1994 08:49:37 GMT").
std::string httpDate(std::int64_t seconds);
// gzip and gunzip with zlib, for bodies; gunzip gives nothing when the data does not inflate.
std::string gzip(const std::string& data);
std::optional<std::string> gunzip(const std::string& data);

}  // namespace loopback
