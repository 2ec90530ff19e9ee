#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/core/Singleton.h"

namespace nimbo {

namespace network {
class HttpRequest;
class HttpResponse;
}  // namespace network

// The trusted wall-clock time of the process: whole seconds since the epoch, learned from three
// endpoints asked in order (two public time services, then the maker's API server) and carried
// forward with the SDK's monotonic clock, so moving the device clock moves nothing. Never stored:
// after a start it is unknown until a synchronisation succeeds.
//
// Threads: the engine thread and Java threads start and poll it, answers arrive on the SDK loop. The
// readers (`isValid`, `hasCache`, `now`, `utc`, `last`) take no lock and allocate nothing; the rest is
// serialised by one mutex, so two threads that start a synchronisation at once still send one
// request.
class TimeServer : public Singleton<TimeServer> {
public:
    // One endpoint.
    struct Cfg {
        bool post = false;       // POST with the body "{}", else GET without a body
        int divisor = 0;         // 1 or more: the value read is divided by it
        int connectTimeout = 0;  // seconds
        std::string url;
        std::string pointer;  // JSON pointer of the time in the answer
    };

    virtual ~TimeServer() = default;

    // Marks the service started; unless a time is held or `noAutoSync` is set, synchronises.
    void start(bool noAutoSync);
    // Asks the endpoint of the current cycle; nothing while not started or while a request is out.
    void sync();

    bool isValid() const;
    // A synchronisation has succeeded in this process (kept by `invalidate`).
    bool hasCache() const;
    // The server time; 0 while none is held.
    std::int64_t now() const;
    // The same without the validity check.
    std::int64_t utc() const;
    // The time carried forward from the last success, also after `invalidate`; 0 before any.
    std::int64_t last() const;

    // Forgets the validity of the held time; with `resync`, and when started, synchronises again.
    void invalidate(bool resync);
    // Ends the service and forgets the request out; its answer is still evaluated.
    void stop();
    // Forgets the request out, so that the next `sync` may send another.
    void stopSync();
    void onPause();
    // Synchronises when started, auto-sync is allowed, no time is held and no request is out.
    void onResume();

    // The text after the first "Date: " of the header bytes, up to and including the next "GMT";
    // "" when either is missing.
    static std::string parseHeaderDate(const std::string& headers);
    // Seconds since the epoch of an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT"), read as UTC whatever
    // the device's zone; what the date format cannot read stays zero. 0 for an empty text or a
    // conversion that fails.
    static std::int64_t parse(const std::string& date);

    // Evaluates the current endpoint's answer (on the SDK loop) and moves the cycle on.
    void onResponse(std::shared_ptr<network::HttpResponse> response);
    // The request out (its endpoint's URL and connect timeout), null when none is.
    std::shared_ptr<const network::HttpRequest> pendingRequest() const;

private:
    friend class Singleton<TimeServer>;
    TimeServer();

    // The time the endpoint's answer body gives at its pointer; 0 when none.
    static std::int64_t bodyTime(const std::string& body, const Cfg& endpoint);
    void accept(std::int64_t seconds);
    std::int64_t extrapolated() const;

    // Everything but the readers' fields.
    mutable std::mutex mutex_;
    bool started_ = false;
    bool noAutoSync_ = false;
    int endpointIndex_ = 0;
    std::array<Cfg, 3> endpoints_;
    std::shared_ptr<network::HttpRequest> pendingRequest_;

    // The readers' fields. The pair of the last success is written under a sequence count (odd while
    // it changes), so a reader on another thread never mixes two successes.
    std::atomic<bool> valid_{false};
    std::atomic<bool> cached_{false};
    std::atomic<std::uint32_t> sequence_{0};
    std::atomic<std::int64_t> serverSeconds_{0};
    // Monotonic clock reading of the last success, in microseconds.
    std::atomic<std::int64_t> syncStamp_{0};
};

}  // namespace nimbo
