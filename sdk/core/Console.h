#pragma once

#include <functional>
#include <string>

namespace nimbo {

// The SDK's log. `log` is the routine line of every SDK part and writes nothing; `_log` writes one
// whole line to the system log (debug priority, tag "NimboShow") and serves only the ad-server
// client's debug output, whose switch the caller tests.
class Console {
public:
    static void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void _log(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // Tests read the routine lines through a listener, called with each formatted line on the
    // logging thread; an empty function removes it. With none installed `log` formats nothing.
    using Listener = std::function<void(const std::string& line)>;
    static void setListener(Listener listener);
};

}  // namespace nimbo
