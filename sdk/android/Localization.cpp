/*
 * Resolves a key with one static Java call, falling back to the empty text.
 */
#include "sdk/android/Localization.h"

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaStaticCall.h"

namespace nimbo {

std::string Localization::getLocalizedString(const std::string& key) {
    return JavaStaticCall::callString(java::NBHelper::getLocalizedString, "", {key});
}

}  // namespace nimbo
