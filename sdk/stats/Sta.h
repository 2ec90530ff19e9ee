#pragma once

#include <string>

namespace nimbo {

// The SDK's statistics recorder. So far only what the SDK core's Java entry points ask of it.
class Sta {
public:
    // The install's country code, upper case; "" when no source knows one.
    static std::string getCountryCode();
};

}  // namespace nimbo
