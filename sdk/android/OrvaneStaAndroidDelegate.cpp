/*
 * Forwards the IP lookup's text, country code and flag, in that order, to one Java callback.
 */
#include "sdk/android/OrvaneStaAndroidDelegate.h"

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaStaticCall.h"

namespace nimbo {

void OrvaneStaAndroidDelegate::onIP(const std::string& json, const std::string& countryCode, bool ok) {
    JavaStaticCall::callVoid(java::OrvaneSta::onIP, {json, countryCode, ok});
}

}  // namespace nimbo
