#pragma once

namespace nimbo {

// The SDK's log. `log` is the routine line of every SDK part and writes nothing; `_log` writes one
// whole line to the system log (debug priority, tag "NimboShow") and serves only the ad-server
// client's debug output, whose switch the caller tests.
class Console {
public:
    static void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void _log(const char* format, ...) __attribute__((format(printf, 1, 2)));
};

}  // namespace nimbo
