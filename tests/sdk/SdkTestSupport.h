#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "sdk/core/network/HttpClient.h"
#include "tools/loopback/LoopbackServer.h"

namespace sdktest {

// The process's loopback server, started on first use. Starting it points the SDK settings'
// placeholders at it ({plain}, {tls}, {ca}), so it must come before the first SDK call that reads
// the settings (the HTTP client's creation among them).
loopback::Server& server();

// Ticks the SDK loop with a step of 0 on this thread until `done` holds or `timeout` passes.
bool pumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(20));

// The outcome of one request sent with `fetch`.
struct Fetched {
    std::shared_ptr<nimbo::network::HttpResponse> response;  // null when no callback came in time
    int callbacks = 0;
    bool onLoopThread = true;  // every callback ran on the thread that ticked the loop
};

// Sends the request through the client and ticks the loop until its callback has run.
Fetched fetch(const std::shared_ptr<nimbo::network::HttpRequest>& request,
              std::chrono::milliseconds timeout = std::chrono::seconds(20));

// A request of that type and URL with the given header lines and body.
std::shared_ptr<nimbo::network::HttpRequest> request(nimbo::network::HttpRequest::Type type,
                                                     const std::string& url,
                                                     std::vector<std::string> headers = {},
                                                     const std::string& body = "");

std::string text(const std::vector<char>& bytes);

}  // namespace sdktest
