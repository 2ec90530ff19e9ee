#include "tools/loopback/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <list>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <rapidjson/pointer.h>
#include <zlib.h>

#include "tools/loopback/TestCertificates.h"

namespace loopback {
namespace {

// Limits how much Reader buffers while still looking for the end of a head or a line: 1,048,576
// bytes, plus at most one more read. Bodies read by length are not held to it.
constexpr size_t kMaxHead = 1 << 20;

std::string lower(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char matters: std::tolower is undefined for negative values, which
        // bytes above 127 are where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Strips spaces and tabs at both ends and keeps inner ones: in "  a b " first is 2 and last is 4,
// so three characters, "a b", remain. Text that is empty or all blanks gives "".
std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

const char* standardReason(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 206:
            return "Partial Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 307:
            return "Temporary Redirect";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

bool hasLine(const std::vector<std::string>& lines, const std::string& name) {
    // The colon is part of the prefix, so asking for "Connection" is not satisfied by a line such
    // as "Connection-Id: 1". Case is ignored, and a line shorter than the prefix simply compares
    // unequal.
    const std::string prefix = lower(name) + ":";
    for (const auto& line : lines) {
        if (lower(line.substr(0, prefix.size())) == prefix) {
            return true;
        }
    }
    return false;
}

// Blocks SIGPIPE in a server thread, so that writing to a client that hung up fails with EPIPE
// instead of ending the process.
void blockSigpipe() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// One accepted connection, plain or TLS.
class Connection {
public:
    // Takes over the SSL object but not the descriptor: the destructor frees the former, while the
    // worker in acceptLoop closes the latter after serve returns. A null ssl means plain TCP.
    Connection(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}
    ~Connection() {
        if (ssl_) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        } else {
            ::shutdown(fd_, SHUT_WR);
        }
    }

    // Up to `size` bytes; 0 at the end or on an error.
    size_t read(char* into, size_t size) {
        if (ssl_) {
            const int got = SSL_read(ssl_, into, static_cast<int>(size));
            return got > 0 ? static_cast<size_t>(got) : 0;
        }
        for (;;) {
            const ssize_t got = ::recv(fd_, into, size, 0);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            return got > 0 ? static_cast<size_t>(got) : 0;
        }
    }

    // Loops because a send may take only part of the bytes. False means the connection failed,
    // possibly after some bytes had already left.
    bool write(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            if (ssl_) {
                const int put = SSL_write(ssl_, bytes.data() + done, static_cast<int>(bytes.size() - done));
                if (put <= 0) {
                    return false;
                }
                done += static_cast<size_t>(put);
            } else {
                // MSG_NOSIGNAL covers this call alone; SSL_write does its own socket writes and
                // depends on blockSigpipe having run in the thread.
                const ssize_t put = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                if (put < 0 && errno == EINTR) {
                    continue;
                }
                if (put <= 0) {
                    return false;
                }
                done += static_cast<size_t>(put);
            }
        }
        return true;
    }

private:
    int fd_;
    SSL* ssl_;
};

// Reads from the connection, keeping what came after the part asked for.
class Reader {
public:
    explicit Reader(Connection& connection) : connection_(connection) {}

    // Returns the request line and headers without the blank line that ends them. Bytes past it,
    // such as the start of a body that arrived in the same packet, stay in buffer_ for the next
    // call.
    bool head(std::string& out) {
        for (;;) {
            const size_t end = buffer_.find("\r\n\r\n");
            if (end != std::string::npos) {
                out = buffer_.substr(0, end);
                buffer_.erase(0, end + 4);
                return true;
            }
            if (buffer_.size() > kMaxHead || !fill()) {
                return false;
            }
        }
    }

    // Appends to out instead of replacing it, which lets chunked collect a body by passing the
    // same string for each chunk. On failure out is left as it was.
    bool exactly(size_t size, std::string& out) {
        while (buffer_.size() < size) {
            if (!fill()) {
                return false;
            }
        }
        out.append(buffer_, 0, size);
        buffer_.erase(0, size);
        return true;
    }

    // Unlike exactly, this replaces out. The line comes back without its CRLF, so a blank line is
    // an empty string.
    bool line(std::string& out) {
        for (;;) {
            const size_t end = buffer_.find("\r\n");
            if (end != std::string::npos) {
                out = buffer_.substr(0, end);
                buffer_.erase(0, end + 2);
                return true;
            }
            if (buffer_.size() > kMaxHead || !fill()) {
                return false;
            }
        }
    }

    // Decodes a chunked body: a hexadecimal size line, that many bytes, a CRLF, and so on until
    // size 0. A size line of "1a" means 26 bytes follow.
    bool chunked(std::string& out) {
        for (;;) {
            std::string sizeLine;
            if (!line(sizeLine)) {
                return false;
            }
            // Parsing stops at the first character that is not a hex digit, so a chunk extension
            // after ";" is ignored.
            const size_t size = std::strtoul(sizeLine.c_str(), nullptr, 16);
            if (size == 0) {
                std::string trailer;
                // Trailer lines after the last chunk are read and dropped; the blank line ends the
                // body.
                do {
                    if (!line(trailer)) {
                        return false;
                    }
                } while (!trailer.empty());
                return true;
            }
            std::string crlf;
            if (!exactly(size, out) || !exactly(2, crlf)) {
                return false;
            }
        }
    }

private:
    // The only place that reads from the connection. False covers a closed connection, an error
    // and a receive timeout alike, since Connection::read returns 0 for all of them.
    bool fill() {
        char chunk[16384];
        const size_t got = connection_.read(chunk, sizeof chunk);
        if (got == 0) {
            return false;
        }
        buffer_.append(chunk, got);
        return true;
    }

    Connection& connection_;
    std::string buffer_;
};

// Called by OpenSSL during SSL_accept when the client sends an ALPN list. It notes every offered
// protocol for the request record and selects only "http/1.1".
int alpnSelect(SSL* ssl, const unsigned char** out, unsigned char* outLength, const unsigned char* in,
               unsigned int inLength, void* /*arg*/) {
    auto* offered = static_cast<std::vector<std::string>*>(SSL_get_app_data(ssl));
    const unsigned char* selected = nullptr;
    // The list is a run of length-prefixed names. For "h2" then "http/1.1" it is 12 bytes long,
    // and i goes 0, 3, 12. An entry whose length would run past the end stops the walk.
    for (unsigned int i = 0; i < inLength;) {
        const unsigned int length = in[i];
        if (i + 1 + length > inLength) {
            break;
        }
        std::string protocol(reinterpret_cast<const char*>(in + i + 1), length);
        if (protocol == "http/1.1") {
            // Points at the length byte, not the name, so both the name and its length can be
            // returned below. The pointer stays inside the client's list, so no copy has to
            // outlive the callback.
            selected = in + i;
        }
        if (offered) {
            offered->push_back(std::move(protocol));
        }
        i += 1 + length;
    }
    if (!selected) {
        return SSL_TLSEXT_ERR_NOACK;  // HTTP/1.1 only: never agree to anything else
    }
    *out = selected + 1;
    *outLength = selected[0];
    return SSL_TLSEXT_ERR_OK;
}

// A route with a query must equal the whole target; one without a query ignores what the client
// put there. So "/a" matches "/a?x=1", while "/a?x=1" does not match "/a" or "/a?x=2".
bool matchesTarget(const std::string& routeTarget, const Request& request) {
    return routeTarget.find('?') != std::string::npos ? routeTarget == request.target
                                                      : routeTarget == request.path();
}

// Checks method and target, then, if the route has a bodyPointer, the JSON body: the member at
// that JSON Pointer must exist, be a string and equal bodyValue. A request whose body did not
// parse as JSON cannot match such a route.
bool matches(const Route& route, const Request& request) {
    if (route.method != request.method || !matchesTarget(route.target, request)) {
        return false;
    }
    if (route.bodyPointer.empty()) {
        return true;
    }
    if (!request.json) {
        return false;
    }
    const rapidjson::Value* member = rapidjson::Pointer(route.bodyPointer.c_str()).Get(*request.json);
    return member && member->IsString() && route.bodyValue == member->GetString();
}

// Ranks matching routes so the narrowest wins: a body condition counts 4 and a query 2, giving 0,
// 2, 4 or 6. A body condition alone therefore outranks a query alone.
int specificity(const Route& route) {
    return (route.bodyPointer.empty() ? 0 : 4) + (route.target.find('?') == std::string::npos ? 0 : 2);
}

bool sameRoute(const Route& a, const Route& b) {
    return a.method == b.method && a.target == b.target && a.bodyPointer == b.bodyPointer &&
           a.bodyValue == b.bodyValue;
}

}  // namespace

std::string Request::path() const {
    // Without a "?" find returns npos, and substr then yields the whole target.
    return target.substr(0, target.find('?'));
}

std::string Request::query() const {
    const size_t mark = target.find('?');
    return mark == std::string::npos ? "" : target.substr(mark + 1);
}

// The body as the client meant it: the unpacked bytes if gunzip succeeded, even when they are
// empty, otherwise the bytes as received.
const std::string& Request::content() const {
    return inflated ? *inflated : body;
}

// Compares names without regard to case and returns the first match; a repeated header's later
// values are reachable only through headers.
std::optional<std::string> Request::header(const std::string& name) const {
    const std::string wanted = lower(name);
    for (const auto& [key, value] : headers) {
        if (lower(key) == wanted) {
            return value;
        }
    }
    return std::nullopt;
}

// Lists the top-level JSON names in the order the client wrote them, which RapidJSON preserves,
// duplicates included. The result is empty when the body is not a JSON object.
std::vector<std::string> Request::memberOrder() const {
    std::vector<std::string> names;
    if (json && json->IsObject()) {
        for (auto it = json->MemberBegin(); it != json->MemberEnd(); ++it) {
            names.emplace_back(it->name.GetString(), it->name.GetStringLength());
        }
    }
    return names;
}

// State shared by the listener threads, the workers and the public methods. Listeners and workers
// live in std::list because running threads hold references to the elements, and a list never
// moves them.
struct Server::Impl {
    struct Script {
        Route route;
        std::vector<Answer> answers;
        // Index of the answer to give next. It stops at the last one, which then repeats: three
        // answers are given as 0, 1, 2, 2, 2.
        size_t next = 0;
    };
    struct ListenerState {
        Listener kind;
        int fd = -1;
        int port = 0;
        SSL_CTX* context = nullptr;
        std::thread thread;
    };
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
    };

    std::string folder;
    std::unique_ptr<TestCertificates> certificates;
    std::list<ListenerState> listeners;
    // The pipe stop uses to wake listeners out of poll. The -1 values let stop run even if the
    // constructor threw before the pipe existed.
    int wake[2] = {-1, -1};

    // Guards the fields declared below it. It is not recursive, so pause, now and finish, which
    // take it themselves, must not be called with it held.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopping = false;
    std::vector<Script> scripts;
    std::vector<Request> records;
    // Runs parallel to records: recordIds[i] is the id of records[i], so the two are appended to
    // and cleared together.
    std::vector<std::uint64_t> recordIds;
    std::uint64_t nextId = 0;
    std::list<Worker> workers;
    // Client sockets currently being served, kept so that stop can shut them down and unblock
    // their workers.
    std::set<int> open;
    std::optional<std::int64_t> clockSeconds;
    std::int64_t clockOffset = 0;

    ListenerState& listen(Listener kind);
    void acceptLoop(ListenerState& state);
    void serve(int fd, const ListenerState& state);
    void answer(Connection& connection, Request& request, std::uint64_t id);
    bool pause(std::chrono::milliseconds delay);
    std::int64_t now() const;
    void finish(std::uint64_t id, int status, int answerIndex);
    void reapWorkers();
    void stop();

    // Also when the server's constructor fails halfway: no listener outlives its state.
    ~Impl() {
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Server::Server() : impl_(std::make_unique<Impl>()) {
    // Comes before any other OpenSSL call, because the option has no effect once the library has
    // set up its own cleanup at exit.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    OPENSSL_init_ssl(0, nullptr);
    // Has to be a writable array: mkdtemp replaces the X characters in place with the name it
    // created.
    char folder[] = "/tmp/loopback-XXXXXX";
    if (!mkdtemp(folder)) {
        throw std::runtime_error("loopback: cannot make a temporary folder");
    }
    impl_->folder = folder;
    impl_->certificates = std::make_unique<TestCertificates>(impl_->folder);
    if (::pipe(impl_->wake) != 0) {
        throw std::runtime_error("loopback: cannot make a pipe");
    }
    // This order is relied on: plainPort reads the first list element and tlsPort the second.
    // Listeners started later go after them.
    impl_->listen(Listener::Plain);
    impl_->listen(Listener::Tls);
}

Server::~Server() = default;

// Opens a socket, fills in a ListenerState and starts its thread last, so the thread sees a
// complete state. Throws if the socket cannot be set up, after closing it.
Server::Impl::ListenerState& Server::Impl::listen(Listener kind) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw std::runtime_error("loopback: cannot make a socket");
    }
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free port; getsockname below reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 128) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("loopback: cannot listen on 127.0.0.1");
    }
    std::lock_guard<std::mutex> lock(mutex);
    ListenerState& state = listeners.emplace_back();
    state.kind = kind;
    state.fd = fd;
    state.port = ntohs(address.sin_port);
    // The remaining kinds get no context. serve treats a null context as plain TCP, except for
    // StalledTls, which it handles before looking at the context.
    if (kind == Listener::Tls || kind == Listener::UntrustedTls || kind == Listener::WrongNameTls) {
        const auto certificate = kind == Listener::Tls
                                     ? TestCertificates::Kind::Trusted
                                     : (kind == Listener::UntrustedTls ? TestCertificates::Kind::Untrusted
                                                                       : TestCertificates::Kind::WrongName);
        state.context = certificates->newServerContext(certificate);
        SSL_CTX_set_alpn_select_cb(state.context, alpnSelect, nullptr);
    }
    state.thread = std::thread([this, &state] { acceptLoop(state); });
    return state;
}

void Server::Impl::acceptLoop(ListenerState& state) {
    blockSigpipe();
    for (;;) {
        // The wake byte is never read, so the pipe stays readable and the single byte written by
        // stop ends every listener's loop.
        pollfd fds[2] = {{state.fd, POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (fds[1].revents) {
            return;
        }
        const int client = ::accept4(state.fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        std::lock_guard<std::mutex> lock(mutex);
        // Covers a client accepted just as stop began. Starting a worker now would add a socket
        // that stop has already passed over when shutting down the open ones.
        if (stopping) {
            ::close(client);
            return;
        }
        // Finished threads are collected here, on the next accepted connection, so they do not
        // pile up during a long run.
        reapWorkers();
        open.insert(client);
        Worker& worker = workers.emplace_back();
        worker.thread = std::thread([this, client, &state, &worker] {
            blockSigpipe();
            serve(client, state);
            {
                // The socket leaves the set before it is closed. In the opposite order the kernel
                // could reuse the number and stop would shut down an unrelated descriptor.
                std::lock_guard<std::mutex> guard(mutex);
                open.erase(client);
            }
            ::close(client);
            // Must stay the last step, after the mutex was released: reapWorkers joins the thread
            // while holding the mutex and would deadlock if the worker still needed it.
            worker.done = true;
        });
    }
}

// Called with the mutex held.
void Server::Impl::reapWorkers() {
    for (auto it = workers.begin(); it != workers.end();) {
        if (it->done) {
            it->thread.join();
            it = workers.erase(it);
        } else {
            ++it;
        }
    }
}

// Sleeps for the delay and returns true, or returns false as soon as the server is stopping.
// Notifications from finish do not shorten it, since the predicate is checked again.
bool Server::Impl::pause(std::chrono::milliseconds delay) {
    std::unique_lock<std::mutex> lock(mutex);
    return !changed.wait_for(lock, delay, [this] { return stopping; });
}

// A fixed clock wins and ignores the offset. With setClock(1000) and moveClock(60) this gives
// 1000; once the fixed value is removed, it gives system time plus 60.
std::int64_t Server::Impl::now() const {
    std::lock_guard<std::mutex> lock(mutex);
    return clockSeconds ? *clockSeconds : static_cast<std::int64_t>(std::time(nullptr)) + clockOffset;
}

// Handles one connection and one request. Any failure before the record is made, be it the
// handshake, a malformed request line or an incomplete body, just returns, leaving no trace in
// records.
void Server::Impl::serve(int fd, const ListenerState& state) {
    if (state.kind == Listener::StalledTls) {
        // Takes the connection and never says a word: the client's connect phase runs out.
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return stopping; });
        return;
    }
    // Ten seconds without incoming data ends a read, handshake included, so a silent client cannot
    // hold a worker forever.
    timeval timeout{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    SSL* ssl = nullptr;
    std::vector<std::string> alpn;
    if (state.context) {
        ssl = SSL_new(state.context);
        if (!ssl) {
            return;
        }
        SSL_set_fd(ssl, fd);
        // Gives alpnSelect a place to store the offered names. The vector is declared before
        // connection, so it outlives the SSL object that points to it.
        SSL_set_app_data(ssl, &alpn);
        if (SSL_accept(ssl) != 1) {
            // No Connection owns the SSL object yet, so it is freed by hand here.
            SSL_free(ssl);
            ERR_clear_error();
            return;
        }
    }
    Connection connection(fd, ssl);
    Reader reader(connection);
    std::string head;
    if (!reader.head(head)) {
        return;
    }
    Request request;
    request.listener = state.kind;
    request.arrived = std::chrono::steady_clock::now();
    request.alpnOffered = alpn;
    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const size_t firstSpace = requestLine.find(' ');
    const size_t lastSpace = requestLine.rfind(' ');
    // Needs two different spaces. In "GET /a HTTP/1.1" they are at 3 and 6, so the target starts
    // at 4 and is 6 - 3 - 1 = 2 characters long.
    if (firstSpace == std::string::npos || lastSpace == firstSpace) {
        return;
    }
    request.method = requestLine.substr(0, firstSpace);
    request.target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    request.version = requestLine.substr(lastSpace + 1);
    while (lineEnd != std::string::npos) {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line =
            head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon != std::string::npos) {
            request.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
        }
    }
    // Sent before reading the body, because a client that asked for it may hold the body back
    // until it arrives.
    if (lower(request.header("Expect").value_or("")) == "100-continue") {
        connection.write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    // Chunked coding takes precedence over Content-Length. With neither header the body is taken
    // to be empty.
    if (lower(request.header("Transfer-Encoding").value_or("")) == "chunked") {
        if (!reader.chunked(request.body)) {
            return;
        }
    } else if (auto length = request.header("Content-Length")) {
        if (!reader.exactly(std::strtoul(length->c_str(), nullptr, 10), request.body)) {
            return;
        }
    }
    if (lower(request.header("Content-Encoding").value_or("")) == "gzip") {
        request.inflated = gunzip(request.body);
        request.inflateFailed = !request.inflated;
    }
    auto json = std::make_shared<rapidjson::Document>();
    json->Parse(request.content().c_str(), request.content().size());
    // An empty or non-JSON body is not an error; request.json just stays unset.
    if (!json->HasParseError()) {
        request.json = std::move(json);
    }
    std::uint64_t id;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // An id is used instead of an index because reset may clear the records while this request
        // is still being answered. Ids are not restarted by reset or startOver.
        id = nextId++;
        // Recorded before answering, so requests() already shows it while in flight, with finished
        // still at its default value.
        records.push_back(request);
        recordIds.push_back(id);
    }
    answer(connection, request, id);
}

// Picks the answer under the mutex, then builds and sends it without the lock, so a delay or a
// slow client does not hold up other requests. Every way out calls finish once.
void Server::Impl::answer(Connection& connection, Request& request, std::uint64_t id) {
    Answer chosen;
    // The reply when nothing matches: 404, with an empty dateLine so that no Date header is sent,
    // and index -1 to show it came from no script.
    chosen.status = 404;
    chosen.dateLine = std::string();
    int answerIndex = -1;
    {
        std::lock_guard<std::mutex> lock(mutex);
        Script* best = nullptr;
        for (Script& script : scripts) {
            if (matches(script.route, request) &&
                (!best || specificity(script.route) > specificity(best->route))) {
                best = &script;
            }
        }
        if (best && !best->answers.empty()) {
            answerIndex = static_cast<int>(best->next);
            // Copied, because a call to script may replace the list as soon as the mutex is
            // released.
            chosen = best->answers[best->next];
            if (best->next + 1 < best->answers.size()) {
                ++best->next;
            }
        } else if (std::optional<Answer> image = promotedImageAnswer(request.method, request.path())) {
            chosen = std::move(*image);
        }
    }
    if (chosen.delayBeforeStatus.count() > 0 && !pause(chosen.delayBeforeStatus)) {
        // Status 0 records that no status line was sent.
        finish(id, 0, answerIndex);
        return;
    }
    if (chosen.close == Answer::Close::NoAnswer) {
        finish(id, 0, answerIndex);
        return;
    }
    // bodyFrom runs without the mutex held, so it may call Server methods that lock it.
    std::string body = chosen.bodyFrom ? chosen.bodyFrom(request) : chosen.body;
    int status = chosen.status;
    std::vector<std::string> lines = chosen.headers;
    if (!chosen.etag.empty()) {
        const std::string quoted = "\"" + chosen.etag + "\"";
        lines.push_back("ETag: " + quoted);
        // Matches only when the header is exactly this one quoted tag: etag abc needs
        // If-None-Match to be "abc", quotes included.
        if (request.header("If-None-Match") == quoted) {
            status = 304;
        }
    }
    if (status == 304) {
        body.clear();
    } else {
        if (chosen.gzip) {
            body = gzip(body);
            lines.push_back("Content-Encoding: gzip");
        }
        // XORs the body with the repeating key after compression, so a client has to undo this
        // step before it can unpack the gzip data.
        if (!chosen.scrambleKey.empty()) {
            for (size_t i = 0; i < body.size(); ++i) {
                body[i] = static_cast<char>(body[i] ^ chosen.scrambleKey[i % chosen.scrambleKey.size()]);
            }
        }
    }
    // An unset dateLine produces a Date from the server's clock, an empty one leaves the header
    // out, and other text is sent as given.
    if (!chosen.dateLine) {
        lines.push_back("Date: " + httpDate(now()));
    } else if (!chosen.dateLine->empty()) {
        lines.push_back(*chosen.dateLine);
    }
    // Counts the final bytes, after gzip and scrambling. A scripted Content-Length is left alone,
    // even if it differs from the body's size.
    if (status != 304 && !hasLine(lines, "Content-Length") && !hasLine(lines, "Transfer-Encoding")) {
        lines.push_back("Content-Length: " + std::to_string(body.size()));
    }
    if (!hasLine(lines, "Connection")) {
        lines.push_back("Connection: close");
    }
    std::string out =
        "HTTP/1.1 " + std::to_string(status) + " " +
        (chosen.reason.empty() || status != chosen.status ? standardReason(status) : chosen.reason) + "\r\n";
    for (const auto& line : lines) {
        out += line + "\r\n";
    }
    out += "\r\n";
    if (chosen.delayBeforeBody.count() > 0) {
        if (!connection.write(out) || !pause(chosen.delayBeforeBody)) {
            finish(id, status, answerIndex);
            return;
        }
        // The head has already been sent; emptying out keeps it from being sent again with the
        // body.
        out.clear();
    }
    // A half answer still announces the full length: for a 10-byte body, Content-Length says 10
    // but 5 bytes are sent before the connection ends.
    out += chosen.close == Answer::Close::HalfAnswer ? body.substr(0, body.size() / 2) : body;
    // Marked done before the last bytes leave: a client cannot have the whole answer earlier, so a
    // request it sends afterwards never seems to overlap this one.
    finish(id, status, answerIndex);
    connection.write(out);
}

void Server::Impl::finish(std::uint64_t id, int status, int answerIndex) {
    std::lock_guard<std::mutex> lock(mutex);
    // Searches from the newest record back. If the records were cleared in the meantime nothing
    // matches, and only the waiters are woken.
    for (size_t i = recordIds.size(); i-- > 0;) {
        if (recordIds[i] == id) {
            records[i].finished = std::chrono::steady_clock::now();
            records[i].status = status;
            records[i].answerIndex = answerIndex;
            break;
        }
    }
    changed.notify_all();
}

// The order matters: set the flag, wake everything that sleeps, join the listeners so no new
// worker can appear, join the workers, and only then release the sockets and contexts they were
// using.
void Server::Impl::stop() {
    std::list<Worker> running;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        // Shuts the sockets down without closing them, since each worker closes its own. A worker
        // blocked in a read then gets the end of the stream.
        for (int fd : open) {
            ::shutdown(fd, SHUT_RDWR);
        }
    }
    changed.notify_all();
    const char byte = 0;
    if (::write(wake[1], &byte, 1) < 0) {
        // The listeners also end when their sockets close below.
    }
    for (ListenerState& state : listeners) {
        // A listener whose setup threw before its thread started has nothing to join.
        if (state.thread.joinable()) {
            state.thread.join();
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Moved out so the joins happen without the mutex, which the workers still need to finish.
        // Swapping lists keeps the elements in place, so the references held by the threads remain
        // valid.
        running.swap(workers);
    }
    for (Worker& worker : running) {
        worker.thread.join();
    }
    for (ListenerState& state : listeners) {
        ::close(state.fd);
        SSL_CTX_free(state.context);
    }
    ::close(wake[0]);
    ::close(wake[1]);
}

int Server::plainPort() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->listeners.front().port;
}

int Server::tlsPort() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return std::next(impl_->listeners.begin())->port;
}

const std::string& Server::caFile() const {
    return impl_->certificates->caFile();
}

std::string Server::plainUrl(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(plainPort()) + target;
}

std::string Server::tlsUrl(const std::string& target) const {
    return "https://127.0.0.1:" + std::to_string(tlsPort()) + target;
}

// Adds one of the special listeners and returns its port. It runs until the server is destroyed.
int Server::startListener(Listener kind) {
    if (kind == Listener::Plain || kind == Listener::Tls) {
        throw std::invalid_argument("loopback: the plain and TLS listeners always run");
    }
    return impl_->listen(kind).port;
}

// Scripting the same route again replaces its answers and starts from the first one, but keeps its
// place in the list, which decides ties in answer.
void Server::script(const Route& route, std::vector<Answer> answers) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (auto& existing : impl_->scripts) {
        if (sameRoute(existing.route, route)) {
            existing.answers = std::move(answers);
            existing.next = 0;
            return;
        }
    }
    impl_->scripts.push_back(Impl::Script{route, std::move(answers), 0});
}

void Server::script(const std::string& method, const std::string& target, std::vector<Answer> answers) {
    script(Route{method, target, "", ""}, std::move(answers));
}

void Server::clearScripts() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->scripts.clear();
}

// Returns copies, so the result does not change as requests go on. The order is that in which
// requests were completely read, not that in which connections were opened.
std::vector<Request> Server::requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->records;
}

std::vector<Request> Server::requests(const std::string& method, const std::string& target) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    std::vector<Request> out;
    for (const auto& request : impl_->records) {
        if (request.method == method && matchesTarget(target, request)) {
            out.push_back(request);
        }
    }
    return out;
}

// Includes requests still being answered; waitFor counts only finished ones.
size_t Server::count(const std::string& method, const std::string& target) const {
    return requests(method, target).size();
}

std::optional<Request> Server::last(const std::string& method, const std::string& target) const {
    std::vector<Request> matching = requests(method, target);
    if (matching.empty()) {
        return std::nullopt;
    }
    return matching.back();
}

// Waits until n matching requests have finished, counting those recorded since the last clear, not
// since this call: with two already done, n = 3 waits for one more. Returns false if the timeout
// passes first.
bool Server::waitFor(const std::string& method, const std::string& target, size_t n,
                     std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] {
        size_t done = 0;
        for (const auto& request : impl_->records) {
            if (request.method == method && matchesTarget(target, request) &&
                request.finished != std::chrono::steady_clock::time_point()) {
                ++done;
            }
        }
        return done >= n;
    });
}

// Forgets the requests but keeps the scripts, their positions and the clock; startOver clears
// those too.
void Server::reset() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->records.clear();
    impl_->recordIds.clear();
}

void Server::startOver() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->records.clear();
    impl_->recordIds.clear();
    impl_->scripts.clear();
    impl_->clockSeconds.reset();
    impl_->clockOffset = 0;
}

void Server::setClock(std::optional<std::int64_t> seconds) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->clockSeconds = seconds;
}

// Moves add up: 60 and then -10 leave the clock 50 seconds ahead.
void Server::moveClock(std::int64_t seconds) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->clockOffset += seconds;
}

std::int64_t Server::clock() const {
    return impl_->now();
}

// True if no request arrived before an earlier one had finished. Lists with fewer than two
// requests pass.
bool noOverlap(const std::vector<Request>& requests) {
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::chrono::steady_clock::time_point>>
        spans;
    for (const auto& request : requests) {
        // A request still in flight lasts until further notice: whatever arrived after it overlaps.
        const bool inFlight = request.finished == std::chrono::steady_clock::time_point();
        spans.emplace_back(request.arrived,
                           inFlight ? std::chrono::steady_clock::time_point::max() : request.finished);
    }
    std::sort(spans.begin(), spans.end());
    // After sorting by arrival, checking neighbours is enough: if each starts no earlier than the
    // previous one ends, none further apart can overlap. Touching is allowed, so 0 to 5 and 5 to 8
    // pass.
    for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first < spans[i - 1].second) {
            return false;
        }
    }
    return true;
}

// Formats Unix seconds as an HTTP date: 0 gives "Thu, 01 Jan 1970 00:00:00 GMT". The names come
// from fixed tables because HTTP wants English whatever the locale.
std::string httpDate(std::int64_t seconds) {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    // The _r form writes to a local struct; workers may format dates at the same time, and gmtime
    // shares a static buffer.
    gmtime_r(&t, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string gzip(const std::string& data) {
    z_stream stream{};
    // Adding 16 to the 15 window bits makes zlib write a gzip header and trailer instead of its
    // own format.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return "";
    }
    // deflateBound gives the largest possible output, so the single deflate call with Z_FINISH
    // completes the stream; the string is then cut to the size used.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Unpacks one gzip stream through a fixed chunk, as the unpacked size is not known beforehand.
// Returns nothing for data that is corrupt, empty or truncated.
std::optional<std::string> gunzip(const std::string& data) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char chunk[16384];
    int code;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        code = inflate(&stream, Z_NO_FLUSH);
        // Truncated input ends up here too: with no input left and no progress possible, inflate
        // returns Z_BUF_ERROR, so the loop cannot run forever.
        if (code != Z_OK && code != Z_STREAM_END) {
            inflateEnd(&stream);
            return std::nullopt;
        }
        out.append(chunk, sizeof chunk - stream.avail_out);
    } while (code != Z_STREAM_END);
    inflateEnd(&stream);
    return out;
}

}  // namespace loopback
