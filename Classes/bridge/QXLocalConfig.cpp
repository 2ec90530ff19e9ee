/*
 * Reads the app's local configuration from the Java side, one boundary call per getter and no
 * caching here, so a value needed every frame is better kept by the caller. The keyed getters take
 * no fallback; what a missing key yields is decided in Java.
 */
#include "bridge/QXLocalConfig.h"

#include "bridge/JavaBoundary.h"

std::string QXLocalConfig::getStaId() {
    return getStaIdJni();
}

std::string QXLocalConfig::getFbPage() {
    return getFbPageJni();
}

std::string QXLocalConfig::getFeedbackEmail() {
    return getFeedbackEmailJni();
}

int QXLocalConfig::getIntValue(const std::string& key) {
    return getIntValueJni(key.c_str());
}

double QXLocalConfig::getDoubleValue(const std::string& key) {
    return getDoubleValueJni(key.c_str());
}

bool QXLocalConfig::getBoolValue(const std::string& key) {
    return getBoolValueJni(key.c_str());
}

std::string QXLocalConfig::getStringValue(const std::string& key) {
    return getStringValueJni(key.c_str());
}

std::string QXLocalConfig::getAdjustEventToken(const std::string& key) {
    return getAdjustEventTokenJni(key.c_str());
}

bool QXLocalConfig::getTestConfigValue(const std::string& key) {
    return getTestConfigValueJni(key.c_str());
}
