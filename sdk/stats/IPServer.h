#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/core/Singleton.h"

namespace nimbo {

namespace network {
class HttpRequest;
class HttpResponse;
}  // namespace network

// The device's public IP address and country, asked of IP-geolocation services one at a time in
// list order until one names a country; the answer is held for the process and stored in the SDK
// key-value store for later runs. One mutex guards all of its state, since the engine thread, Java
// threads and the SDK loop all reach it; the listener is called outside it.
class IPServer : public Singleton<IPServer> {
public:
    // One service: its URL and the JSON pointer of the country code in its answer.
    struct Cfg {
        std::string url;
        std::string pointer;
    };
    using Listener = std::function<void(IPServer&, bool)>;

    virtual ~IPServer() = default;
    virtual Listener getCallback();
    // An empty function removes the listener.
    virtual void setCallback(Listener listener);

    // Begins a lookup cycle unless one is running.
    void start();
    // Sends the request for the current service.
    void req();
    // Evaluates one service's answer (on the SDK loop) and moves the cycle on.
    void onResponse(std::shared_ptr<network::HttpResponse> response);
    // Calls a copy of the listener with `status()`.
    void callback();

    // This process's values: "country", "ip", and the answer's JSON text for any other key.
    std::string get(const std::string& key);
    // The stored values, from this run or an earlier one; "" when never stored.
    std::string last(const std::string& key);
    // This process holds a country code.
    bool status();
    bool isRunning();
    // Ends the cycle; a request in flight is not cancelled, and its answer is still evaluated.
    void stop();

    // The service list of a text "url[,field],url[,field]…"; items that start neither a URL (h, p
    // or t) nor follow one are skipped.
    static std::vector<Cfg> parse(const std::string& text);

private:
    friend class Singleton<IPServer>;
    IPServer() = default;

    std::mutex mutex_;
    std::vector<Cfg> endpoints_;
    Listener listener_;
    bool running_ = false;
    int endpointIndex_ = 0;
    std::string json_;
    std::string ip_;
    std::string countryCode_;
    std::shared_ptr<network::HttpRequest> pendingRequest_;
};

}  // namespace nimbo
