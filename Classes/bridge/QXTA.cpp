/*
 * Passes analytics events, user properties and login changes to the Java SDK, one call per method,
 * with no queue, cache or check on this side. JSON is not parsed here, so a malformed text goes to
 * Java as it is and the caller must build it correctly. Texts travel as C strings and therefore
 * end at the first zero byte.
 */
#include "bridge/QXTA.h"

#include "bridge/JavaBoundary.h"

bool QXTA::isUserEnabled() {
    return taGetIsEnabledJNI();
}

void QXTA::userEnable(bool enabled) {
    taEnableJNI(enabled);
}

std::string QXTA::getDeviceId() {
    return taGetDeviceIdJNI();
}

std::string QXTA::getDistinctId() {
    return taGetDistinctIdJNI();
}

void QXTA::login(const std::string& accountId) {
    taLoginJNI(accountId.c_str());
}

void QXTA::logout() {
    taLogoutJNI();
}

void QXTA::userDelete() {
    taUserDeleteJNI();
}

void QXTA::track(const std::string& eventName, const std::string& propertiesJson) {
    taTrackJNI(eventName.c_str(), propertiesJson.c_str());
}

void QXTA::trackFirstEvent(const std::string& eventName, const std::string& propertiesJson) {
    taTrackFirstEventJNI(eventName.c_str(), propertiesJson.c_str());
}

// The eventId is the caller's to choose and keep: later reports about the same event need the same
// id. The same goes for trackOverWritableEvent.
void QXTA::trackUpdatableEvent(const std::string& eventName, const std::string& propertiesJson,
                               const std::string& eventId) {
    taTrackUpdatableEventJNI(eventName.c_str(), propertiesJson.c_str(), eventId.c_str());
}

void QXTA::trackOverWritableEvent(const std::string& eventName, const std::string& propertiesJson,
                                  const std::string& eventId) {
    taTrackOverWritableEventJNI(eventName.c_str(), propertiesJson.c_str(), eventId.c_str());
}

void QXTA::setSuperProperties(const std::string& propertiesJson) {
    taSetSuperPropertiesJNI(propertiesJson.c_str());
}

void QXTA::userSet(const std::string& propertiesJson) {
    taUserSetJNI(propertiesJson.c_str());
}

void QXTA::userSetOnce(const std::string& propertiesJson) {
    taUserSetOnceJNI(propertiesJson.c_str());
}

void QXTA::userAdd(const std::string& propertiesJson) {
    taUserAddJNI(propertiesJson.c_str());
}

void QXTA::userAppend(const std::string& propertiesJson) {
    taUserAppendJNI(propertiesJson.c_str());
}

// Takes the bare name of one property, not a JSON text as the other property operations do.
void QXTA::userUnset(const std::string& property) {
    taUserUnsetJNI(property.c_str());
}
