#pragma once

#include <exception>

#include "sdk/core/Console.h"

namespace nimbo {

// Runs the body of a Java entry point: nothing raised inside crosses back into Java, where it would
// end the process; the fallback is returned instead.
template <typename Result, typename Body>
Result guarded(const char* entry, Result fallback, Body body) {
    try {
        return body();
    } catch (const std::exception& e) {
        Console::log("%s raised: %s", entry, e.what());
    } catch (...) {
        Console::log("%s raised", entry);
    }
    return fallback;
}

template <typename Body>
void guarded(const char* entry, Body body) {
    guarded<int>(entry, 0, [&body] {
        body();
        return 0;
    });
}

}  // namespace nimbo
