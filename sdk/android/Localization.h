#pragma once

#include <string>

namespace nimbo {

// Localized texts of the app, asked of the SDK's Java helper class.
class Localization {
public:
    // "" when the Java side cannot be reached or has no text.
    static std::string getLocalizedString(const std::string& key);
};

}  // namespace nimbo
