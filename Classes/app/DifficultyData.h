#pragma once

#include <array>
#include <string_view>

// One entry of the endless difficulty table: a value per key, 0 where the entry lacks it.
class DifficultyData {
public:
    static constexpr size_t kKeyCount = 33;
    static const std::array<const char*, kKeyCount> kKeys;

    // The value of a key of kKeys; 0 for any other key.
    double get(std::string_view key) const;

    std::array<double, kKeyCount> values{};
};
