/*
 * Runs a Server inside the test process and talks to it over real sockets with libcurl, then
 * checks both what the client received and what the server recorded. A test scripts answers for a
 * route, calls exchange() with a plain or TLS URL, and compares the Reply with the list from
 * server.requests(). Scripts, answer positions and records belong to the Server object, so each
 * test that needs a server builds its own and starts empty. Two tests leave that pattern: one
 * constructs servers under a lowered descriptor limit, the other spawns the standalone program and
 * steers it through pipes.
 */
#include "tools/loopback/LoopbackServer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>

extern char** environ;

namespace {

using loopback::Answer;
using loopback::Route;
using loopback::Server;

// What one exchange brought back. A status still at 0 means the transfer failed, since a real HTTP
// status is never 0. The headers are kept as raw text with their CRLF endings, which lets tests
// look for a complete line such as "Connection: close\r\n".
struct Reply {
    long status = 0;
    std::string headers;
    std::string body;
};

// Serves as both body and header callback, with out pointing at the string to fill. libcurl may
// deliver a body in several pieces, so this appends, and it must return the full byte count
// because any other value makes libcurl abort the transfer.
size_t append(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// One synchronous exchange through libcurl, HTTP/1.1, trusting the server's test CA.
Reply exchange(const std::string& caFile, const std::string& method, const std::string& url,
               std::vector<std::string> headers = {}, const std::string& body = "") {
    Reply reply;
    CURL* curl = curl_easy_init();
    curl_slist* list = nullptr;
    // curl_slist_append copies each line, so the strings may go away, but the list itself is only
    // referenced by the handle and has to live until the transfer is over.
    for (const auto& line : headers) {
        list = curl_slist_append(list, line.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // Some tests call this from several threads at once, and libcurl must not use signals for its
    // timeouts there.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");  // never the environment's proxy
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    // This replaces only the method word in the request line. What makes libcurl send a body is
    // POSTFIELDS below, so a POST with an empty body goes out without one.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (!body.empty()) {
        // libcurl keeps this pointer without copying; the caller's string outlives the transfer,
        // which ends inside this function. The explicit size matters for gzip data, which may
        // contain zero bytes that would otherwise cut the body short.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, append);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply.headers);
    // Stops libcurl from resolving dot segments in the path, so the target arrives as the test
    // wrote it.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    // On failure the status keeps its 0, while body and headers may hold whatever arrived before
    // the error.
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    }
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return reply;
}

// Sets only status and body; tests that need a tag, a date line, a delay or a scramble key change
// that field on the returned Answer.
Answer text(const std::string& body, int status = 200) {
    Answer a;
    a.status = status;
    a.body = body;
    return a;
}

// Both listeners share one script and one position in it: the plain request takes answer 0, the
// TLS request answer 1, and the third request, with the script used up, gets answer 1 again. The
// query "?v=1" does not keep it from matching a route scripted without a query.
TEST(LoopbackServer, ScriptsAnswerInTurnAndTheLastRepeats) {
    Server server;
    server.script("GET", "/config", {text("first"), text("second", 500)});
    const Reply one = exchange(server.caFile(), "GET", server.plainUrl("/config"));
    const Reply two = exchange(server.caFile(), "GET", server.tlsUrl("/config"));
    const Reply three = exchange(server.caFile(), "GET", server.plainUrl("/config?v=1"));
    EXPECT_EQ(one.body, "first");
    EXPECT_EQ(two.status, 500);
    EXPECT_EQ(three.body, "second");
    // Five is the byte length of "first".
    EXPECT_NE(one.headers.find("Content-Length: 5\r\n"), std::string::npos);
    EXPECT_NE(one.headers.find("Connection: close\r\n"), std::string::npos);
    const auto recorded = server.requests("GET", "/config");
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0].listener, loopback::Listener::Plain);
    EXPECT_EQ(recorded[1].listener, loopback::Listener::Tls);
    EXPECT_EQ(recorded[2].answerIndex, 1);
    EXPECT_EQ(recorded[2].query(), "v=1");
    EXPECT_EQ(recorded[2].status, 500);

    // A request that no script matches gets an empty 404 but is still recorded, which is why the
    // total becomes 4.
    const Reply unscripted = exchange(server.caFile(), "GET", server.plainUrl("/nothing"));
    EXPECT_EQ(unscripted.status, 404);
    EXPECT_EQ(unscripted.body, "");
    EXPECT_EQ(server.requests().size(), 4u);
    server.reset();
    EXPECT_TRUE(server.requests().empty());
}

// The more specific route wins whatever the order of scripting. For the query, the bare path is
// scripted first and the full target second; for the body member it is the other way round, so
// neither "first wins" nor "last wins" would pass both.
TEST(LoopbackServer, RoutesByRawTargetQueryAndBodyMember) {
    Server server;
    server.script("GET", "//ajax/queryServerData.html", {text("double slash")});
    server.script("GET", "/op/s3_res", {text("any query")});
    server.script("GET", "/op/s3_res?url=https://127.0.0.1:1/a.json", {text("this query")});
    // The last two values are the path of a body member and the value it must have; left empty, as
    // in the next route, they set no condition.
    server.script(Route{"POST", "/app/start", "/mode", "banner"}, {text("banner")});
    server.script(Route{"POST", "/app/start", "", ""}, {text("other mode")});
    EXPECT_EQ(exchange(server.caFile(), "GET", server.tlsUrl("//ajax/queryServerData.html")).body,
              "double slash");
    EXPECT_EQ(server.last("GET", "//ajax/queryServerData.html")->target, "//ajax/queryServerData.html");
    EXPECT_EQ(
        exchange(server.caFile(), "GET", server.tlsUrl("/op/s3_res?url=https://127.0.0.1:1/a.json")).body,
        "this query");
    // Only the file name in the query differs from the scripted target, which is enough to fall
    // back to the bare path.
    EXPECT_EQ(
        exchange(server.caFile(), "GET", server.tlsUrl("/op/s3_res?url=https://127.0.0.1:1/b.json")).body,
        "any query");
    EXPECT_EQ(
        exchange(server.caFile(), "POST", server.tlsUrl("/app/start"), {}, "{\"mode\":\"banner\"}").body,
        "banner");
    EXPECT_EQ(
        exchange(server.caFile(), "POST", server.tlsUrl("/app/start"), {}, "{\"mode\":\"native\"}").body,
        "other mode");
    // A body that does not parse has no member to compare, so it reaches the unconditional route
    // instead of being refused.
    EXPECT_EQ(exchange(server.caFile(), "POST", server.tlsUrl("/app/start"), {}, "not json").body,
              "other mode");
}

// Sends the same JSON compressed, chunked and after an Expect header, then a body that only claims
// to be gzip. All four must be recorded in order, the broken one included.
TEST(LoopbackServer, ReadsEveryBodyFormAndRecordsItAsSent) {
    Server server;
    server.script("POST", "/sta/batch2", {text("{}")});
    const std::string json = "{\"b\":1,\"a\":[2],\"c\":{}}";
    exchange(server.caFile(), "POST", server.plainUrl("/sta/batch2"),
             {"Content-Encoding: gzip", "X-Case: Kept"}, loopback::gzip(json));
    exchange(server.caFile(), "POST", server.plainUrl("/sta/batch2"), {"Transfer-Encoding: chunked"}, json);
    // With this header libcurl holds the body back while it waits for the server's interim 100
    // answer.
    exchange(server.caFile(), "POST", server.plainUrl("/sta/batch2"), {"Expect: 100-continue"}, json);
    exchange(server.caFile(), "POST", server.plainUrl("/sta/batch2"), {"Content-Encoding: gzip"}, "not gzip");
    const auto recorded = server.requests("POST", "/sta/batch2");
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].inflated, json);
    // The members are deliberately out of alphabetical order: a sorted list would read a, b, c and
    // fail.
    EXPECT_EQ(recorded[0].memberOrder(), (std::vector<std::string>{"b", "a", "c"}));
    // Lookup by name ignores case, while the stored list checked below keeps the spelling the
    // client used.
    EXPECT_EQ(recorded[0].header("x-case"), "Kept");
    bool nameAsSent = false;
    for (const auto& [name, value] : recorded[0].headers) {
        nameAsSent = nameAsSent || name == "X-Case";
    }
    EXPECT_TRUE(nameAsSent);
    EXPECT_EQ(recorded[1].body, json) << "chunked";
    EXPECT_EQ(recorded[2].body, json) << "after 100 Continue";
    // Data that cannot be inflated is flagged and leaves json unset, but does not cost the record.
    EXPECT_TRUE(recorded[3].inflateFailed);
    EXPECT_FALSE(recorded[3].json);
}

TEST(LoopbackServer, EntityTagsDatesAndScrambledBodies) {
    Server server;
    Answer tagged = text("{\"v\":1}");
    // The tag is given bare and the server adds the quotes; a client must send it back quoted to
    // match. The single answer repeats, so all three requests meet the same tag: none sent gives
    // 200, "v0" gives 200, "v1" gives 304 without a body.
    tagged.etag = "v1";
    server.script("GET", "/tagged", {tagged});
    const Reply fresh = exchange(server.caFile(), "GET", server.tlsUrl("/tagged"));
    EXPECT_NE(fresh.headers.find("ETag: \"v1\"\r\n"), std::string::npos);
    const Reply stale = exchange(server.caFile(), "GET", server.tlsUrl("/tagged"), {"If-None-Match: \"v0\""});
    EXPECT_EQ(stale.status, 200);
    const Reply same = exchange(server.caFile(), "GET", server.tlsUrl("/tagged"), {"If-None-Match: \"v1\""});
    EXPECT_EQ(same.status, 304);
    EXPECT_EQ(same.body, "");

    // The clock is in seconds since 1970, and this value is the moment spelled out in the Date
    // lines below.
    server.setClock(784111777);
    Answer custom = text("");
    // A set dateLine replaces the whole header line, name included: here a lower-case name and no
    // GMT. An empty one drops the header, and an untouched one leaves the line made from the
    // clock.
    custom.dateLine = "date: Sun, 06 Nov 1994 08:49:37";
    Answer none = text("");
    none.dateLine = "";
    server.script("GET", "/dated", {text(""), custom, none});
    EXPECT_NE(exchange(server.caFile(), "GET", server.plainUrl("/dated"))
                  .headers.find("Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n"),
              std::string::npos);
    EXPECT_NE(exchange(server.caFile(), "GET", server.plainUrl("/dated"))
                  .headers.find("date: Sun, 06 Nov 1994 08:49:37\r\n"),
              std::string::npos);
    // Leaving off the first letter catches both "Date:" and "date:".
    EXPECT_EQ(exchange(server.caFile(), "GET", server.plainUrl("/dated")).headers.find("ate:"),
              std::string::npos);
    EXPECT_EQ(loopback::httpDate(0), "Thu, 01 Jan 1970 00:00:00 GMT");

    Answer scrambled = text("{\"a\":1}");
    scrambled.scrambleKey = "k1";
    server.script("GET", "/scrambled", {scrambled});
    const std::string body = exchange(server.caFile(), "GET", server.plainUrl("/scrambled")).body;
    ASSERT_EQ(body.size(), 7u);
    std::string back = body;
    for (size_t i = 0; i < back.size(); ++i) {
        // The key repeats over the body, so even positions use 'k' and odd ones '1'. XOR undoes
        // itself: '{' is 0x7B, with 'k' (0x6B) it becomes 0x10, and with 'k' again 0x7B. The
        // length stays 7 for the same reason.
        back[i] = static_cast<char>(back[i] ^ "k1"[i % 2]);
    }
    EXPECT_EQ(back, "{\"a\":1}");
}

// Reads in binary so the text can be compared byte for byte with a reply. A file that cannot be
// opened yields an empty string.
std::string packagedConfig(const std::string& name) {
    std::ifstream in(std::string(PACKAGED_CONFIGS) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LoopbackServer, CannedAnswersOfEveryExchange) {
    Server server;
    // Set in seconds, while some answers carry milliseconds: 5000 shows up as 5000000 in the first
    // two cases and as 5000 in the third.
    server.setClock(5000);
    server.installCannedDefaults();
    // The table below keeps only c_str() pointers into these two strings, so they have to outlive
    // it unchanged.
    const std::string appConfig = packagedConfig("appconfig.json");
    const std::string remoteConfig = packagedConfig("remoteconfig.json");
    const struct {
        const char* method;
        std::string url;
        std::string body;
        const char* expected;  // the whole body, or null for "any JSON"
    } cases[] = {
        {"GET", server.tlsUrl("/rest/api3.do?api=mtop.common.getTimestamp"), "",
         "{\"data\":{\"t\":\"5000000\"}}"},
        {"GET", server.tlsUrl("//ajax/queryServerData.html"), "", "{\"serverTime\":5000000}"},
        {"POST", server.tlsUrl("/config/get_time"), "{}", "{\"time\":5000}"},
        {"GET", server.plainUrl("/json"), "", "{\"countryCode\":\"US\",\"query\":\"203.0.113.5\"}"},
        {"GET", server.tlsUrl("/json/"), "", "{\"country_code\":\"US\",\"ip\":\"203.0.113.5\"}"},
        {"POST", server.tlsUrl("/sta/batch2"), "x", "{}"},
        {"POST", server.tlsUrl("/cloud/auth_facebook"), "{}", "{\"userid\":\"u1\",\"token\":\"t1\"}"},
        {"POST", server.tlsUrl("/cloud/push_data"), "{}", ""},
        {"POST", server.tlsUrl("/app/init"), "{}", "{}"},
        {"POST", server.tlsUrl("/app/start"), "{\"mode\":\"screen\"}", nullptr},
        {"POST", server.tlsUrl("/app/start"), "{\"mode\":\"stickee\"}", nullptr},
        {"POST", server.tlsUrl("/app/start"), "{\"mode\":\"popup\"}", nullptr},
        {"POST", server.tlsUrl("/app/start"), "{\"mode\":\"banner\"}", nullptr},
        {"POST", server.tlsUrl("/app/start"), "{\"mode\":\"native\"}", nullptr},
        {"POST", server.tlsUrl("/app/more"), "{}", nullptr},
        // The configuration files are the documents packaged with the app.
        {"GET", server.tlsUrl("/pellumres/projconfig2/com.pellum.number_puzzle/1.0.0.json"), "",
         appConfig.c_str()},
        {"GET", server.tlsUrl("/pellumres/projconfig9/com.pellum.number_puzzle/app.json"), "",
         remoteConfig.c_str()},
        {"GET", server.tlsUrl("/pellumres/ccbconfig/config/android/ccbconfig.json"), "", "[]"},
    };
    for (const auto& c : cases) {
        const Reply reply = exchange(server.caFile(), c.method, c.url, {}, c.body);
        EXPECT_EQ(reply.status, 200) << c.url;
        // An empty expected string is not null: push_data must answer 200 with no body at all,
        // whereas null selects the check of the parsed document.
        if (c.expected) {
            EXPECT_EQ(reply.body, c.expected) << c.url;
        } else {
            rapidjson::Document document;
            document.Parse(reply.body.c_str());
            ASSERT_TRUE(document.IsObject()) << c.url << ": " << reply.body;
            EXPECT_EQ(document["time"].GetInt(), 5000) << c.url;
            EXPECT_EQ(std::string(document["apps"][0]["package"].GetString()), "com.example.one") << c.url;
        }
    }
    const Reply image = exchange(server.caFile(), "GET", server.tlsUrl("/img/two.png"));
    EXPECT_EQ(image.body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_NE(image.headers.find("ETag: \"img-two\""), std::string::npos);
}

// The name between "/img/" and ".png" alone determines the image and its tag, so the tag received
// over TLS is also good for a 304 on the plain listener.
TEST(LoopbackServer, AnyPromotedImageAnswersWithoutAScriptUnlessOneTakesIt) {
    Server server;
    const Reply first = exchange(server.caFile(), "GET", server.tlsUrl("/img/anything.png"));
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, loopback::promotedImage("anything"));
    EXPECT_EQ(first.body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_NE(first.body, loopback::promotedImage("other")) << "each name has an image of its own";
    EXPECT_NE(first.headers.find("ETag: \"img-anything\""), std::string::npos);
    const Reply again = exchange(server.caFile(), "GET", server.plainUrl("/img/anything.png"),
                                 {"If-None-Match: \"img-anything\""});
    EXPECT_EQ(again.status, 304);
    EXPECT_EQ(again.body, "");
    // In turn: an empty name, a name with a slash, another extension and another directory.
    for (const char* other : {"/img/.png", "/img/a/b.png", "/img/a.jpg", "/other/a.png"}) {
        EXPECT_EQ(exchange(server.caFile(), "GET", server.plainUrl(other)).status, 404) << other;
    }
    EXPECT_EQ(exchange(server.caFile(), "POST", server.plainUrl("/img/a.png"), {}, "x").status, 404);
    // A script for the same path takes precedence over the generated image, even when it answers
    // 404.
    server.script("GET", "/img/anything.png", {text("", 404)});
    EXPECT_EQ(exchange(server.caFile(), "GET", server.plainUrl("/img/anything.png")).status, 404);
}

TEST(LoopbackServer, TellsWhetherRequestsOverlapped) {
    Server server;
    Answer slow = text("slow");
    // The delay keeps each request open long enough for two threads started together to be in
    // flight at the same time.
    slow.delayBeforeStatus = std::chrono::milliseconds(200);
    server.script("GET", "/slow", {slow});
    exchange(server.caFile(), "GET", server.plainUrl("/slow"));
    exchange(server.caFile(), "GET", server.plainUrl("/slow"));
    EXPECT_TRUE(loopback::noOverlap(server.requests("GET", "/slow")));
    std::thread other([&server] { exchange(server.caFile(), "GET", server.plainUrl("/slow")); });
    exchange(server.caFile(), "GET", server.plainUrl("/slow"));
    other.join();
    // The list now holds four requests, two in sequence and two at once; a single overlapping pair
    // is enough for false.
    EXPECT_FALSE(loopback::noOverlap(server.requests("GET", "/slow")));
    // The count covers all recorded requests, not new ones. Four are there already; a fifth never
    // comes, so the second wait runs out.
    EXPECT_TRUE(server.waitFor("GET", "/slow", 4, std::chrono::milliseconds(100)));
    EXPECT_FALSE(server.waitFor("GET", "/slow", 5, std::chrono::milliseconds(100)));

    // Two sent at once and looked at before either is answered overlap: an unfinished request is in
    // flight, not over.
    server.reset();
    Answer slower = text("slower");
    slower.delayBeforeStatus = std::chrono::milliseconds(1000);
    server.script("GET", "/slower", {slower});
    std::thread first([&server] { exchange(server.caFile(), "GET", server.plainUrl("/slower")); });
    std::thread second([&server] { exchange(server.caFile(), "GET", server.plainUrl("/slower")); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Requests are counted on arrival, before their answer, so this loop ends well within the
    // one-second delay. The deadline keeps a lost request from hanging the test.
    while (server.count("GET", "/slower") < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::vector<loopback::Request> inFlight = server.requests("GET", "/slower");
    ASSERT_EQ(inFlight.size(), 2u);
    EXPECT_EQ(inFlight[0].status, 0) << "looked at before the answer";
    EXPECT_FALSE(loopback::noOverlap(inFlight));
    first.join();
    second.join();
}

// Short of file descriptors, the server stops at its pipe, then at each listener, as the limit rises
// by one: every time it throws an error the caller can catch, whatever listener already runs, and
// closes what it opened, so that the next descriptor takes it one step further.
TEST(LoopbackServer, AServerThatCannotOpenItsSocketsThrows) {
#ifdef PUZZLE_UBSAN
    // UBSan's vptr check tells readable memory from unreadable through a pipe of its own; with every
    // descriptor taken it cannot make one and reports the threads' objects as having no valid vptr.
    GTEST_SKIP() << "cannot run under UBSan's vptr check: it needs a file descriptor this test takes away";
#endif
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // dup returns the lowest free descriptor; closing it again leaves firstFree as the number the
    // next open will take.
    const int firstFree = dup(STDIN_FILENO);
    ASSERT_GE(firstFree, 0);
    close(firstFree);
    int failures = 0;
    bool started = false;
    // The limit is one above the highest descriptor allowed. If firstFree is 7, a limit of 8
    // permits only descriptor 7, too few for a pipe, which needs two.
    const rlim_t first = static_cast<rlim_t>(firstFree) + 1;
    for (rlim_t limit = first; !started && limit < first + 32 && limit < saved.rlim_cur; ++limit) {
        // Only the soft limit is lowered; the hard limit stays as saved, since without it the
        // process might not be allowed to raise the soft one again.
        rlimit lowered = saved;
        lowered.rlim_cur = limit;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        try {
            // Reaching the next line means the constructor did not throw. The server is destroyed
            // at the end of the block, before the limit goes back up.
            Server server;
            started = true;
        } catch (const std::runtime_error&) {
            ++failures;
        }
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    }
    EXPECT_TRUE(started);
    EXPECT_GE(failures, 3) << "the pipe, the plain listener and the TLS listener";
}

TEST(LoopbackServer, TheProgramServesUntilItsInputCloses) {
    int input[2];
    int output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The child must not keep the parent's ends: holding the write end of its own input open, it
    // would never see that input close.
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* argv[] = {const_cast<char*>(LOOPBACK_SERVER_PROGRAM), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, LOOPBACK_SERVER_PROGRAM, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends for the same reason: the read loop below gets end of file
    // if the child exits without printing a line.
    close(input[0]);
    close(output[1]);
    std::string line;
    char c;
    // The program announces itself with one line of JSON giving its port and the path of its CA
    // file. Waiting for that line also ensures that requests are sent only once the ports are
    // known.
    while (read(output[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    close(output[0]);
    rapidjson::Document ports;
    ports.Parse(line.c_str());
    ASSERT_TRUE(ports.IsObject()) << line;
    const std::string url = "http://127.0.0.1:" + std::to_string(ports["plain"].GetInt()) + "/json";
    // Plain HTTP needs no CA file. The reply is the canned one, although nothing was scripted
    // here.
    EXPECT_EQ(exchange("", "GET", url).body, "{\"countryCode\":\"US\",\"query\":\"203.0.113.5\"}");
    EXPECT_EQ(access(ports["ca"].GetString(), R_OK), 0);
    // Closes the last write end of the child's input, which is its signal to stop. It has to come
    // before waitpid, which would otherwise wait for a program still serving.
    close(input[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
