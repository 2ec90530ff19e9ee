#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/jvm/JavaValue.h"

namespace jvm {

// One call a stand-in received: its order, class (simple name), method, descriptor, the Java thread
// that made it, and its arguments typed by the descriptor.
struct JavaCall {
    std::int64_t seq = 0;
    std::string cls;
    std::string method;
    std::string desc;
    std::string thread;
    JavaArgs args;
};

inline std::ostream& operator<<(std::ostream& os, const JavaCall& c) {
    os << "#" << c.seq << " " << c.cls << "." << c.method << c.desc << " on " << c.thread << " (";
    for (size_t i = 0; i < c.args.size(); ++i) {
        os << (i ? ", " : "") << c.args[i];
    }
    return os << ")";
}

}  // namespace jvm
