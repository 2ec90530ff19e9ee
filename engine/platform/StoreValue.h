#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

namespace engine {

// The five kinds the key-value store keeps; the order matches StoreValue's alternatives.
enum class StoreType : uint8_t { Int, Bool, Float, Double, String };

// One stored value with its type. Floats and doubles compare bit for bit, so a stored NaN or -0.0 is
// kept exactly; strings are byte strings and may hold NUL bytes.
struct StoreValue {
    std::variant<int32_t, bool, float, double, std::string> data;

    StoreType type() const { return static_cast<StoreType>(data.index()); }

    bool operator==(const StoreValue& other) const {
        if (data.index() != other.data.index()) {
            return false;
        }
        switch (type()) {
            case StoreType::Float: {
                float a = std::get<float>(data);
                float b = std::get<float>(other.data);
                return std::memcmp(&a, &b, sizeof a) == 0;
            }
            case StoreType::Double: {
                double a = std::get<double>(data);
                double b = std::get<double>(other.data);
                return std::memcmp(&a, &b, sizeof a) == 0;
            }
            default:
                return data == other.data;
        }
    }
    bool operator!=(const StoreValue& other) const { return !(*this == other); }
};

}  // namespace engine
