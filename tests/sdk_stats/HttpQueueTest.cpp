// The persistent queue of forwarded requests in "httpqueue.db" against the loopback server: the
// three request forms, which replies finish a request, passes and the retry, pausing, files that do
// not work, and a process killed with a request in flight (the case HttpQueueChildProcess.Run, which
// does nothing unless a parent case starts it).
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "sdk/core/PendingWork.h"
#include "sdk/core/Schedule.h"
#include "sdk/stats/HttpQueue.h"
#include "tests/sdk_stats/StatsTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::HttpQueue;
using Type = nimbo::network::HttpRequest::Type;
using statstest::answer;

// A loopback port that nothing listens on.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

loopback::Answer dropped() {
    loopback::Answer a;
    a.close = loopback::Answer::Close::NoAnswer;
    return a;
}

// A 200 whose connection closes halfway through the body it announced (libcurl 18).
loopback::Answer halfAnswer() {
    loopback::Answer a = answer(200, "0123456789abcdef");
    a.close = loopback::Answer::Close::HalfAnswer;
    return a;
}

// A 200 whose body says it is gzip and is not (libcurl 61).
loopback::Answer undecodable() {
    loopback::Answer a = answer(200, "this is not gzip");
    a.headers = {"Content-Encoding: gzip"};
    return a;
}

loopback::Answer redirect(const std::string& location) {
    loopback::Answer a = answer(302, "");
    if (!location.empty()) {
        a.headers = {"Location: " + location};
    }
    return a;
}

class HttpQueueTest : public statstest::StatsTest {
protected:
    static HttpQueue* queue() { return HttpQueue::getInstance(); }
    std::string databaseFile() const { return jvm::writableDir() + "/httpqueue.db"; }
    std::string url(const std::string& path) { return server().tlsUrl(path); }
    std::vector<std::string> urlsLeft() {
        statstest::drainWorker();
        std::vector<std::string> urls;
        for (const statstest::QueuedRequest& row : statstest::queuedRequests(databaseFile())) {
            urls.push_back(row.url);
        }
        return urls;
    }
    // Starts the queue with the requests already stored, so that its first pass takes them all.
    void startWith(const std::vector<std::string>& urls) {
        queue()->start();
        for (const std::string& u : urls) {
            queue()->add(u);
        }
        statstest::drainWorker();
    }
    static void step(float seconds) { nimbo::Schedule::getInstance()->update(seconds); }
};

// Which replies finish a request (its row deleted) and which keep it for a later pass.
TEST_F(HttpQueueTest, EachOutcomeFinishesOrKeepsItsRow) {
    const std::string closed = "http://127.0.0.1:" + std::to_string(closedPort()) + "/q/closed";
    struct Case {
        const char* name;
        Type type;
        std::string url;
        std::vector<loopback::Answer> answers;  // at the URL's route
        bool kept;
    };
    const std::vector<Case> cases = {
        {"200", Type::GET, url("/q/200"), {answer(200, "ok")}, false},
        {"204", Type::GET, url("/q/204"), {answer(204, "")}, false},
        {"GET 302 followed to a 503", Type::GET, url("/q/302-get"), {redirect(url("/q/503-target"))}, true},
        {"GET 302 without Location", Type::GET, url("/q/302-get-bare"), {redirect("")}, false},
        {"POST 302 not followed", Type::POST, url("/q/302-post"), {redirect(url("/q/503-target"))}, false},
        {"POST 302 without Location", Type::POST, url("/q/302-post-bare"), {redirect("")}, false},
        {"404", Type::GET, url("/q/404"), {answer(404, "")}, false},
        {"417", Type::POST, url("/q/417"), {answer(417, "")}, false},
        {"408", Type::GET, url("/q/408"), {answer(408, "")}, true},
        {"418", Type::GET, url("/q/418"), {answer(418, "")}, true},
        {"503", Type::POST, url("/q/503"), {answer(503, "")}, true},
        {"unsupported scheme", Type::GET, "foo://x", {}, false},
        {"malformed URL", Type::GET, "not a url", {}, false},
        {"closed port", Type::GET, closed, {}, true},
        {"dropped connection", Type::GET, url("/q/dropped"), {dropped()}, true},
        // The status line said delivered: what happens to the body after it changes nothing.
        {"200 cut short after its status line", Type::GET, url("/q/200-half"), {halfAnswer()}, false},
        {"200 whose body does not decode", Type::POST, url("/q/200-bad-gzip"), {undecodable()}, false},
        {"last", Type::GET, url("/q/last"), {answer(200, "")}, false},
    };
    server().script("GET", "/q/503-target", {answer(503, "")});
    std::vector<std::string> kept;
    queue()->start();
    for (const Case& c : cases) {
        for (const char* method : {"GET", "POST"}) {
            if (!c.answers.empty()) {
                server().script(method, c.url.substr(c.url.find("/q/")), c.answers);
            }
        }
        queue()->add(c.url, c.type, "{}", false);
        if (c.kept) {
            kept.push_back(c.url);
        }
    }
    // One at a time in key order: once the last has been answered, every other was tried.
    ASSERT_TRUE(statstest::pump([this] { return server().count("GET", "/q/last") == 1; }));
    ASSERT_TRUE(statstest::pump([this, &kept] { return urlsLeft() == kept; }));
    // Network reports carry the device's country first.
    EXPECT_EQ(errors(), (std::vector<std::string>{"HttpQueue/us|CURLE_UNSUPPORTED_PROTOCOL",
                                                  "HttpQueue/us|CURLE_URL_MALFORMAT"}));
    EXPECT_EQ(server().count("GET", "/q/503-target"), 1u) << "only the GET follows its redirect";
    EXPECT_TRUE(loopback::noOverlap(server().requests())) << "never two in flight";
    for (const Case& c : cases) {
        if (!c.answers.empty()) {
            EXPECT_EQ(server().count(c.type == Type::GET ? "GET" : "POST", c.url.substr(c.url.find("/q/"))),
                      1u)
                << c.name << ": tried once in the pass";
        }
    }
}

TEST_F(HttpQueueTest, RowsBecomeTheirThreeRequestForms) {
    queue()->start();
    queue()->add(url("/f/get"), Type::GET, "ignored", true);
    queue()->add(url("/f/plain"), Type::POST, "{\"a\":\"\xc3\xa9\"}", false);
    queue()->add(url("/f/gzip"), Type::POST, "{\"b\":2}", true);
    queue()->add(url("/f/get-default"));
    ASSERT_TRUE(statstest::pump([this] { return server().requests().size() == 4; }));
    const std::vector<loopback::Request> sent = server().requests();
    ASSERT_EQ(sent.size(), 4u);

    EXPECT_EQ(sent[0].method + " " + sent[0].target, "GET /f/get");
    EXPECT_EQ(sent[0].body, "") << "a GET sends no body";
    ASSERT_TRUE(sent[0].header("User-Agent"));
    EXPECT_EQ(*sent[0].header("User-Agent"), "nimbo-test");
    EXPECT_FALSE(sent[0].header("Content-Type"));

    EXPECT_EQ(sent[1].method + " " + sent[1].target, "POST /f/plain");
    EXPECT_EQ(sent[1].body, "{\"a\":\"\xc3\xa9\"}");
    ASSERT_TRUE(sent[1].header("Content-Type"));
    EXPECT_EQ(*sent[1].header("Content-Type"), "application/json;charset=UTF-8");
    EXPECT_FALSE(sent[1].header("User-Agent"));

    EXPECT_EQ(sent[2].method + " " + sent[2].target, "POST /f/gzip");
    ASSERT_TRUE(sent[2].inflated);
    EXPECT_EQ(*sent[2].inflated, "{\"b\":2}");
    ASSERT_TRUE(sent[2].header("Content-Length"));
    EXPECT_EQ(*sent[2].header("Content-Length"), std::to_string(sent[2].body.size()));
    EXPECT_FALSE(sent[2].header("Content-Type"));
    // The two header lines in their order.
    std::vector<std::string> names;
    for (const auto& header : sent[2].headers) {
        if (header.first == "Content-Encoding" || header.first == "Content-Length") {
            names.push_back(header.first);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Content-Encoding", "Content-Length"}));

    EXPECT_EQ(sent[3].method + " " + sent[3].target, "GET /f/get-default");
    EXPECT_TRUE(statstest::pump([this] { return urlsLeft().empty(); })) << "404 finishes every one of them";
}

TEST_F(HttpQueueTest, AKeptRowIsTriedAgainSixSecondsAfterThePassWithRowsQueuedMeanwhile) {
    server().script("GET", "/r/first", {answer(200, "")});
    server().script("GET", "/r/second", {dropped(), answer(200, "")});
    server().script("GET", "/r/third", {answer(200, "")});
    server().script("GET", "/r/fourth", {answer(200, "")});
    startWith({url("/r/first"), url("/r/second"), url("/r/third")});
    ASSERT_TRUE(statstest::pump([this] { return server().count("GET", "/r/third") == 1; }));
    ASSERT_TRUE(statstest::pump([this] { return urlsLeft() == std::vector<std::string>{url("/r/second")}; }));
    // Queued after the pass: it waits for the retry with the kept one.
    queue()->add(url("/r/fourth"));
    statstest::pumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(server().count("GET", "/r/fourth"), 0u);
    step(0.0f);
    step(5.9f);
    statstest::pumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(server().count("GET", "/r/second"), 1u) << "nothing before 6 s";
    step(0.2f);
    ASSERT_TRUE(statstest::pump([this] { return server().count("GET", "/r/second") == 2; }));
    std::vector<std::string> order;
    for (const loopback::Request& request : server().requests()) {
        order.push_back(request.target);
    }
    // The kept row goes behind the one queued meanwhile.
    EXPECT_EQ(order,
              (std::vector<std::string>{"/r/first", "/r/second", "/r/third", "/r/fourth", "/r/second"}));
    ASSERT_TRUE(statstest::pump([this] { return urlsLeft().empty(); }));
    EXPECT_TRUE(errors().empty());
}

TEST_F(HttpQueueTest, APassTakesTheThirtyOldestRows) {
    server().script("GET", "/busy", {answer(503, "")});
    std::vector<std::string> urls;
    for (int i = 0; i < 31; ++i) {
        urls.push_back(url("/busy?n=" + std::to_string(i)));
    }
    startWith(urls);
    ASSERT_TRUE(statstest::pump([this] { return server().count("GET", "/busy") == 30; }));
    statstest::pumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(server().count("GET", "/busy"), 30u) << "the 31st waits for the next pass";
    EXPECT_EQ(server().requests().back().query(), "n=29");
    step(0.0f);
    step(6.1f);
    ASSERT_TRUE(statstest::pump([this] { return server().count("GET", "/busy") == 60; }));
    // The rows kept by the first pass went behind the 31st, which leads the next pass.
    EXPECT_EQ(server().requests()[30].query(), "n=30");
    EXPECT_EQ(server().requests()[31].query(), "n=0");
}

// Thirty requests to a host that answers 503 must not hold back the requests queued after them.
TEST_F(HttpQueueTest, RowsKeptByAPassGoBehindTheRowsQueuedAfterThem) {
    server().script("GET", "/k/down", {answer(503, "")});
    server().script("GET", "/k/good", {answer(200, "")});
    startWith(std::vector<std::string>(30, url("/k/down")));
    ASSERT_TRUE(statstest::pump([this] { return server().count("GET", "/k/down") == 30; }));
    for (int i = 0; i < 5; ++i) {
        queue()->add(url("/k/good"));
    }
    statstest::drainWorker();
    // The next pass takes the 30 oldest rows: the five newer ones first, then 25 of the kept ones. Its
    // timer is set once the last reply of the first pass has reached the loop, so the loop's clock
    // moves on until the newer rows have gone, or a whole pass of the kept ones.
    ASSERT_TRUE(statstest::pump([this] {
        if (server().count("GET", "/k/good") == 5 || server().count("GET", "/k/down") >= 60) {
            return true;
        }
        step(0.0f);
        step(6.1f);
        return false;
    }));
    ASSERT_TRUE(statstest::pump([this] { return server().count("GET", "/k/down") == 55; }));
    EXPECT_EQ(server().count("GET", "/k/good"), 5u);
    EXPECT_EQ(server().requests()[30].target, "/k/good");
    ASSERT_TRUE(statstest::pump([this] { return urlsLeft().size() == 30; })) << "no row is ever dropped";
    EXPECT_TRUE(errors().empty());
}

TEST_F(HttpQueueTest, ARowThatStandsForNoRequestIsDeletedWithOneLineWhenLoaded) {
    server().script("GET", "/n/good", {answer(200, "")});
    queue()->start();
    statstest::drainWorker();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
    const std::string sql =
        "insert into http_track (url, data, type, gzip) values ('', '', 0, 0);"
        "insert into http_track (url, data, type, gzip) values ('" +
        url("/n/cut") +
        "' || char(0) || '/more', '', 0, 0);"
        "insert into http_track (url, data, type, gzip) values ('" +
        url("/n/good") + "', '', 0, 0);";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    queue()->add(url("/n/good"));
    ASSERT_TRUE(statstest::pump([this] { return server().count("GET", "/n/good") == 2; }));
    ASSERT_TRUE(statstest::pump([this] { return urlsLeft().empty(); }));
    EXPECT_EQ(server().count("GET", "/n/cut"), 0u) << "never sent to a URL cut short";
    EXPECT_EQ(consoleLinesWith("HttpQueue: row 1 stands for no request: deleted"), 1u);
    EXPECT_EQ(consoleLinesWith("HttpQueue: row 2 stands for no request: deleted"), 1u);
    EXPECT_TRUE(errors().empty());
}

// Another connection holding a read lock for 200 ms makes the queue wait instead of losing requests.
TEST_F(HttpQueueTest, ARequestWaitsOutAShortLockOfAnotherConnection) {
    server().script("GET", "/l/one", {answer(503, "")});
    queue()->start();
    statstest::drainWorker();
    {
        statstest::ReadLock lock(databaseFile(), "http_track", std::chrono::milliseconds(200));
        ASSERT_TRUE(lock.held());
        for (int i = 0; i < 5; ++i) {
            queue()->add(url("/l/one?n=" + std::to_string(i)));
        }
        statstest::drainWorker();
    }
    EXPECT_EQ(urlsLeft().size(), 5u);
    EXPECT_TRUE(errors().empty());
}

TEST_F(HttpQueueTest, AGzipPostWithAnEmptyBodyNeverLeavesAndBlocksNothing) {
    server().script("GET", "/e/after", {answer(200, "")});
    queue()->start();
    queue()->add(url("/e/empty"), Type::POST, "", true);
    queue()->add(url("/e/after"));
    ASSERT_TRUE(statstest::pump([this] { return server().count("GET", "/e/after") == 1; }));
    for (int pass = 0; pass < 3; ++pass) {
        step(0.0f);
        step(6.1f);
        statstest::pumpFor(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(server().count("POST", "/e/empty"), 0u);
    EXPECT_EQ(urlsLeft(), std::vector<std::string>{url("/e/empty")});
}

TEST_F(HttpQueueTest, WhilePausedRowsAreStoredButNoneIsSentUntilResume) {
    server().script("GET", "/p/one", {answer(200, "")});
    queue()->start();
    queue()->pause();
    queue()->add(url("/p/one"));
    queue()->add(url("/p/two"));
    // Both rows stored, a send skipped, and nothing under way that could still reach the server.
    ASSERT_TRUE(statstest::pump([this] {
        return urlsLeft().size() == 2 && consoleLinesWith("HttpQueue::send:skip by paused!") >= 1 &&
               nimbo::PendingWork::count() == 0;
    }));
    EXPECT_EQ(server().requests().size(), 0u);
    queue()->resume();
    ASSERT_TRUE(statstest::pump([this] { return server().requests().size() == 2; }));
    ASSERT_TRUE(statstest::pump([this] { return urlsLeft().empty(); }));
}

TEST_F(HttpQueueTest, RequestsThatCannotBeStoredAreDroppedAsTheySay) {
    // Before the start, nothing is stored.
    queue()->add(url("/d/early"));
    // An empty URL is refused with a line.
    queue()->start();
    queue()->add("");
    queue()->add("", Type::POST, "{}", true);
    statstest::pumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(consoleLinesWith("HttpQueue::add invalid!"), 2u);
    EXPECT_TRUE(urlsLeft().empty());
    EXPECT_EQ(server().requests().size(), 0u);
}

TEST_F(HttpQueueTest, WithoutAWritablePathNothingIsOpenedOrSent) {
    jvm::answer("NBHelper", "getWritablePath", "\"\"");
    queue()->start();
    queue()->add(url("/w/one"));
    statstest::pumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(server().requests().size(), 0u);
    EXPECT_TRUE(errors().empty());
    EXPECT_FALSE(std::filesystem::exists(databaseFile()));
    EXPECT_FALSE(std::filesystem::exists("httpqueue.db"));
}

TEST_F(HttpQueueTest, AFileThatIsNotADatabaseIsReportedNeverCrashes) {
    std::ofstream(databaseFile()) << "this is not a database, only text that is long enough to be read";
    queue()->start();
    queue()->add(url("/b/one"));
    ASSERT_TRUE(statstest::pump([this] { return errors().size() >= 2; }));
    statstest::pumpFor(std::chrono::milliseconds(100));
    // The first load and the insert run in either order.
    std::vector<std::string> reported = errors();
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, (std::vector<std::string>{"HttpQueue/addEvent", "HttpQueue/checkDB"}));
    EXPECT_EQ(server().requests().size(), 0u);
}

// The child: starts the queue over the given folder; in "queue" mode it also queues one request
// (which the server holds unanswered) and then ticks until it is killed; in "resend" mode it only
// ticks, so the rows of the killed run go out.
TEST(HttpQueueChildProcess, Run) {
    const char* mode = std::getenv("QUEUE_CHILD_MODE");
    if (!mode) {
        GTEST_SKIP() << "runs only as the child of the kill case";
    }
    jvm::answer("NBHelper", "getWritablePath", std::string("\"") + std::getenv("QUEUE_CHILD_DIR") + "\"");
    HttpQueue::getInstance()->start();
    if (std::string(mode) == "queue") {
        HttpQueue::getInstance()->add(
            "https://127.0.0.1:" + std::string(std::getenv("PUZZLE_LOOPBACK_TLS")) + "/k/held", Type::POST,
            "{\"n\":1}", true);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
        nimbo::Schedule::getInstance()->update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(HttpQueueTest, ARequestInFlightWhenTheProcessIsKilledIsSentAgainAfterTheNextStart) {
    loopback::Answer held = answer(200, "");
    held.delayBeforeStatus = std::chrono::seconds(20);
    server().script("POST", "/k/held", {held, answer(200, "")});
    const std::string dir = jvm::writableDir() + "/killed";
    std::filesystem::create_directories(dir);
    const std::vector<std::string> variables = {"QUEUE_CHILD_DIR=" + dir};

    std::vector<std::string> queueing = variables;
    queueing.push_back("QUEUE_CHILD_MODE=queue");
    const int first = statstest::spawnChild("HttpQueueChildProcess.Run", queueing);
    ASSERT_GT(first, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (server().requests("POST", "/k/held").empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(server().requests("POST", "/k/held").size(), 1u) << "the request went out";
    statstest::killAndReap(first);
    const std::vector<statstest::QueuedRequest> left = statstest::queuedRequests(dir + "/httpqueue.db");
    ASSERT_EQ(left.size(), 1u) << "its row outlives the process";
    EXPECT_EQ(left[0].type, 1);
    EXPECT_EQ(left[0].gzip, 1);

    std::vector<std::string> resending = variables;
    resending.push_back("QUEUE_CHILD_MODE=resend");
    const int second = statstest::spawnChild("HttpQueueChildProcess.Run", resending);
    ASSERT_GT(second, 0);
    ASSERT_TRUE(server().waitFor("POST", "/k/held", 2, std::chrono::seconds(30)));
    const auto emptied = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!statstest::queuedRequests(dir + "/httpqueue.db").empty() &&
           std::chrono::steady_clock::now() < emptied) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    statstest::killAndReap(second);
    const std::vector<loopback::Request> received = server().requests("POST", "/k/held");
    ASSERT_EQ(received.size(), 2u) << "the receiver sees it twice";
    ASSERT_TRUE(received[1].inflated);
    EXPECT_EQ(*received[1].inflated, "{\"n\":1}");
    EXPECT_TRUE(statstest::queuedRequests(dir + "/httpqueue.db").empty());
}

}  // namespace
