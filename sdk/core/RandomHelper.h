#pragma once

#include <random>

namespace nimbo {

// The SDK's shared random engine, seeded once from the system's random device on first use. Used on
// the SDK loop only.
class RandomHelper {
public:
    static std::mt19937& getEngine();
};

}  // namespace nimbo
