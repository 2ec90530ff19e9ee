#pragma once

#include <string>

namespace nimbo {

// The IP lookup's answer to the Java side: the static callback "onIP" of the Java class OrvaneSta,
// skipped silently when the Java side does not have it. No lock may be held while calling it.
class OrvaneStaAndroidDelegate {
public:
    // The lookup's JSON text, the country code and whether a country code is held.
    static void onIP(const std::string& json, const std::string& countryCode, bool ok);
};

}  // namespace nimbo
