#include "sdk/core/RandomHelper.h"

namespace nimbo {

std::mt19937& RandomHelper::getEngine() {
    static std::mt19937 engine = [] {
        std::random_device device("/dev/urandom");
        return std::mt19937(device());
    }();
    return engine;
}

}  // namespace nimbo
