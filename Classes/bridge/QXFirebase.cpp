/*
 * Forwards analytics events, user properties, dynamic links and remote-configuration lookups to
 * the Java side through the calls of JavaBoundary.h, keeping no state of its own. Methods that
 * take std::string pass c_str() straight on, so the pointer is good only while the call runs.
 * Those that take raw pointers test them first, so a null never crosses the boundary.
 */
#include "bridge/QXFirebase.h"

#include "bridge/JavaBoundary.h"

void QXFirebase::analyticsLogEvent(const std::string& name, const std::string& parameters) {
    firAnalyticsLogEventJNI(name.c_str(), parameters.c_str());
}

void QXFirebase::setUserProperty(const char* name, const char* value) {
    if (name != nullptr && value != nullptr) {
        setFirebaseUserPropertyJni(name, value);
    }
}

std::string QXFirebase::buildLink(const std::string& first, const std::string& second,
                                  const std::string& third, const std::string& fourth, bool flag) {
    return firBuildLinkJNI(first.c_str(), second.c_str(), third.c_str(), fourth.c_str(), flag);
}

std::string QXFirebase::getDynamicLinks() {
    return firGetDynamicLinksJNI();
}

void QXFirebase::removeDynamicLink(const std::string& link) {
    firRemoveDynamicLinkJNI(link.c_str());
}

// The fallback belongs to the Java lookup, not to the null test: getRemoteConfigBool(nullptr,
// true) gives false, because && stops before Java is asked.
bool QXFirebase::getRemoteConfigBool(const char* key, bool fallback) {
    return key != nullptr && getFirebaseBoolJni(key, fallback);
}

std::int64_t QXFirebase::getRemoteConfigLong(const char* key, std::int64_t fallback) {
    return key != nullptr ? getFirebaseLongJni(key, fallback) : 0;
}

double QXFirebase::getRemoteConfigDouble(const char* key, double fallback) {
    return key != nullptr ? getFirebaseDoubleJni(key, fallback) : 0.0;
}

// Both texts are tested because building a std::string or a Java text from null is not allowed;
// the numeric getters have only the key to test.
std::string QXFirebase::getRemoteConfigString(const char* key, const char* fallback) {
    if (key == nullptr || fallback == nullptr) {
        return std::string();
    }
    return getFirebaseStringJni(key, fallback);
}
