/*
 * Asks a list of HTTP endpoints for the current time, one at a time, and extrapolates the last
 * good answer with a monotonic clock. A call to `sync` sends one request, whose reply `onResponse`
 * turns into seconds, taken from the JSON body or else from the Date header. A usable value goes
 * through `accept`, which publishes it with the clock reading of that moment for the lock-free
 * readers. Without one, and while no time is valid, the next endpoint is asked until the list
 * ends. The mutex is not recursive, so each path releases it before calling `sync`.
 */
#include "sdk/stats/TimeServer.h"

#include <locale.h>
#include <time.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <vector>

#include <rapidjson/pointer.h>

#include "sdk/core/CheckedNumbers.h"
#include "sdk/core/Clock.h"
#include "sdk/core/JsonUtil.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/network/HttpClient.h"

namespace nimbo {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr char kDateHeader[] = "Date: ";

// The leading decimal integer of a text: optional blanks and a sign, then digits; 0 without digits,
// and held within 64 bits.
std::int64_t leadingInteger(const char* text) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return end == text ? 0 : static_cast<std::int64_t>(value);
}

// HTTP dates use English names whatever the process's locale.
locale_t englishDates() {
    // Created on the first call and kept for the life of the process. It is null if creation
    // failed, and `parse` then falls back to the process's locale.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

// The array order is the order of asking. A divisor of 1000 turns 1700000000123 into 1700000000
// seconds; a divisor of 1 leaves the value as it is.
TimeServer::TimeServer() {
    const SdkSettings& settings = SdkSettings::get();
    endpoints_[0] = {false, 1000, 3,
                     "https://" + settings.kTimeHost0 + "/rest/api3.do?api=mtop.common.getTimestamp",
                     "/data/t"};
    // Two slashes after the host, sent as written.
    endpoints_[1] = {false, 1000, 3, "https://" + settings.kTimeHost1 + "//ajax/queryServerData.html",
                     "/serverTime"};
    endpoints_[2] = {true, 1, 6, "https://" + settings.kTimeHost2 + "/config/get_time", "/time"};
}

void TimeServer::start(bool noAutoSync) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        started_ = true;
        noAutoSync_ = noAutoSync;
        if (noAutoSync || valid_.load()) {
            return;
        }
    }
    sync();
}

void TimeServer::sync() {
    std::shared_ptr<network::HttpRequest> request;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The test and the assignment of `pendingRequest_` below share one lock, so a second
        // caller finds the slot taken and returns.
        if (!started_ || pendingRequest_ || endpointIndex_ < 0 || endpointIndex_ > 2) {
            return;
        }
        const Cfg endpoint = endpoints_[static_cast<size_t>(endpointIndex_)];
        request = std::make_shared<network::HttpRequest>();
        if (endpoint.post) {
            request->setRequestType(network::HttpRequest::Type::POST);
            request->setRequestData("{}", 2);
        } else {
            request->setRequestType(network::HttpRequest::Type::GET);
        }
        request->setUrl(endpoint.url);
        request->setTimeoutForConnect(endpoint.connectTimeout);
        request->setResponseCallback(
            [this](network::HttpClient*, std::shared_ptr<network::HttpResponse> response) {
                onResponse(std::move(response));
            });
        pendingRequest_ = request;
    }
    // Sent after the lock is released: `onResponse` takes the same mutex and would deadlock if it
    // ran inside this call.
    network::HttpClient::getInstance()->sendImmediate(request);
}

std::shared_ptr<const network::HttpRequest> TimeServer::pendingRequest() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pendingRequest_;
}

bool TimeServer::isValid() const {
    return valid_.load(std::memory_order_acquire);
}

bool TimeServer::hasCache() const {
    return cached_.load(std::memory_order_acquire);
}

std::int64_t TimeServer::now() const {
    return isValid() ? extrapolated() : 0;
}

// Before the first success the held pair is 0 and 0, so this gives the monotonic clock's own
// seconds, not a date; `now` and `last` return 0 then.
std::int64_t TimeServer::utc() const {
    return extrapolated();
}

std::int64_t TimeServer::last() const {
    return hasCache() ? extrapolated() : 0;
}

// Adds the whole seconds since the last success. With 1700000000 held at stamp 10000000 and the
// clock at 14900000, 4900000 microseconds have passed, which count as 4, giving 1700000004.
std::int64_t TimeServer::extrapolated() const {
    std::int64_t seconds = 0;
    std::int64_t stamp = 0;
    for (;;) {
        // Acquire on the pair too: a reader that sees a new value then sees the count it changed.
        const std::uint32_t before = sequence_.load(std::memory_order_acquire);
        seconds = serverSeconds_.load(std::memory_order_acquire);
        stamp = syncStamp_.load(std::memory_order_acquire);
        // An odd count means a write is under way, and a changed one means the pair may be mixed;
        // either way both values are read again.
        if ((before & 1u) == 0 && sequence_.load(std::memory_order_relaxed) == before) {
            break;
        }
    }
    const std::optional<std::int64_t> mono = Clock::loopMicros();
    if (!mono) {
        return seconds;
    }
    std::int64_t elapsed = 0;
    if (__builtin_sub_overflow(*mono, stamp, &elapsed)) {
        return seconds;
    }
    // Whole seconds, truncated toward zero.
    return checked::add(seconds, elapsed / kMicrosPerSecond);
}

void TimeServer::accept(std::int64_t seconds) {
    // Called under the mutex, so this is the only writer.
    const std::int64_t stamp = Clock::loopMicros().value_or(0);
    sequence_.fetch_add(1, std::memory_order_acq_rel);  // odd while the pair changes
    serverSeconds_.store(seconds, std::memory_order_release);
    syncStamp_.store(stamp, std::memory_order_release);
    sequence_.fetch_add(1, std::memory_order_release);
    // The flags follow the pair, so a reader that sees either one set also sees the time it
    // vouches for.
    cached_.store(true, std::memory_order_release);
    valid_.store(true, std::memory_order_release);
}

// The held pair and `cached_` stay untouched, which is why `last` goes on counting. If a request
// is already out, `sync` sends nothing, but that request's answer can still restore validity.
void TimeServer::invalidate(bool resync) {
    bool again = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        valid_.store(false, std::memory_order_release);
        again = started_ && resync;
    }
    if (again) {
        sync();
    }
}

// A held time stays valid and readable. If an answer that arrives later fails, `sync` stops at the
// `started_` test, so the cycle ends there.
void TimeServer::stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    started_ = false;
    pendingRequest_.reset();
}

void TimeServer::stopSync() {
    std::lock_guard<std::mutex> lock(mutex_);
    pendingRequest_.reset();
}

void TimeServer::onPause() {}

// The state may change between this check and the call; `sync` tests `started_` and the pending
// request again under its own lock.
void TimeServer::onResume() {
    bool ask = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ask = started_ && !noAutoSync_ && !valid_.load() && !pendingRequest_;
    }
    if (ask) {
        sync();
    }
}

std::string TimeServer::parseHeaderDate(const std::string& headers) {
    const size_t name = headers.find(kDateHeader);
    if (name == std::string::npos) {
        return "";
    }
    const size_t zone = headers.find("GMT", name);
    if (zone == std::string::npos) {
        return "";
    }
    const size_t begin = name + sizeof kDateHeader - 1;
    // For "Date: Sun, 06 Nov 1994 08:49:37 GMT" at offset 0, `begin` is 6 and `zone` is 32, so 29
    // characters are copied. The test keeps the unsigned length from wrapping.
    return zone + 3 > begin ? headers.substr(begin, zone + 3 - begin) : std::string();
}

std::int64_t TimeServer::parse(const std::string& date) {
    if (date.empty()) {
        return 0;
    }
    std::tm tm{};
    // The result is not tested: the fields read before a mismatch keep their values, the rest stay
    // zero. The zone word is not an offset the format reads, and the time is taken as UTC anyway.
    if (const locale_t english = englishDates()) {
        strptime_l(date.c_str(), "%a, %d %b %Y %H:%M:%S %z", &tm, english);
    } else {
        strptime(date.c_str(), "%a, %d %b %Y %H:%M:%S %z", &tm);
    }
    // `timegm` reads the fields as UTC, so the example date in the header gives 784111777. Fields
    // left at zero mean a day before 1900, hence no positive result, and `onResponse` discards
    // anything below 1.
    const time_t seconds = timegm(&tm);
    return seconds == static_cast<time_t>(-1) ? 0 : static_cast<std::int64_t>(seconds);
}

std::int64_t TimeServer::bodyTime(const std::string& body, const Cfg& endpoint) {
    if (endpoint.pointer.empty() || body.empty()) {
        return 0;
    }
    nbjson::Document document;
    if (!JsonUtil::parse(document, body) || document.IsNull()) {
        return 0;
    }
    const nbjson::Pointer pointer(endpoint.pointer.c_str());
    const nbjson::Value* value = pointer.IsValid() ? pointer.Get(document) : nullptr;
    if (!value) {
        return 0;
    }
    if (value->IsUint64()) {
        std::uint64_t number = value->GetUint64();
        if (endpoint.divisor >= 1) {
            number /= static_cast<std::uint64_t>(endpoint.divisor);
        }
        // The division comes before the clamp, so the limit matters only for values that are still
        // too large for a signed 64-bit result afterwards.
        constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return static_cast<std::int64_t>(number > most ? most : number);
    }
    // Some answers may carry the number as text: "1700000000123" with divisor 1000 gives
    // 1700000000. A negative text stays negative and is dropped by the caller.
    if (value->IsString()) {
        std::int64_t number = leadingInteger(value->GetString());
        if (endpoint.divisor >= 1) {
            number /= endpoint.divisor;
        }
        return number;
    }
    return 0;  // a negative or real number, a boolean, null, an object or an array
}

void TimeServer::onResponse(std::shared_ptr<network::HttpResponse> response) {
    // Copied under the lock so that parsing can run without it. The default has an empty pointer,
    // for which `bodyTime` returns 0.
    Cfg endpoint;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (endpointIndex_ >= 0 && endpointIndex_ <= 2) {
            endpoint = endpoints_[static_cast<size_t>(endpointIndex_)];
        }
    }
    std::int64_t seconds = 0;
    if (response && response->isSucceed()) {
        const std::vector<char>& body = response->getResponseData();
        seconds = bodyTime(std::string(body.begin(), body.end()), endpoint);
        // The header date is a fallback for a successful response without a usable body time, and
        // it never replaces a time that is still valid.
        if (seconds < 1 && !isValid()) {
            const std::vector<char>& header = response->getResponseHeader();
            const std::string date = parseHeaderDate(std::string(header.begin(), header.end()));
            if (!date.empty()) {
                seconds = parse(date);
            }
        }
    }
    bool next = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Must be cleared before the `sync` below, which would otherwise see a request still out
        // and return.
        pendingRequest_.reset();
        if (seconds >= 1) {
            accept(seconds);
        }
        // Validity counts whether it came from this answer or an earlier one, and sends the cycle
        // back to the first endpoint. With no valid time the index goes 0, 1, 2; after the third
        // failure it returns to 0 with `next` false, so a round ends instead of looping and waits
        // for another call to `sync`.
        if (isValid()) {
            endpointIndex_ = 0;
        } else if (++endpointIndex_ >= static_cast<int>(endpoints_.size())) {
            endpointIndex_ = 0;
        } else {
            next = true;
        }
    }
    if (next) {
        sync();
    }
}

}  // namespace nimbo
