#include "sdk/config/Serializable.h"

namespace nimbo {

std::string Serializable::serialize() const {
    return "";
}

bool Serializable::deserialize(const std::string& /*text*/) {
    return true;
}

}  // namespace nimbo
