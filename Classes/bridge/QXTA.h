#pragma once

#include <string>

// The event-analytics SDK of the Java side (class TA): events, super properties, user properties and
// login. Every operation passes its arguments on unchanged; properties are JSON texts. Engine thread.
class QXTA {
public:
    static bool isUserEnabled();
    static void userEnable(bool enabled);
    static std::string getDeviceId();
    static std::string getDistinctId();
    static void login(const std::string& accountId);
    static void logout();
    static void userDelete();
    static void track(const std::string& eventName, const std::string& propertiesJson);
    static void trackFirstEvent(const std::string& eventName, const std::string& propertiesJson);
    static void trackUpdatableEvent(const std::string& eventName, const std::string& propertiesJson,
                                    const std::string& eventId);
    static void trackOverWritableEvent(const std::string& eventName, const std::string& propertiesJson,
                                       const std::string& eventId);
    static void setSuperProperties(const std::string& propertiesJson);
    static void userSet(const std::string& propertiesJson);
    static void userSetOnce(const std::string& propertiesJson);
    static void userAdd(const std::string& propertiesJson);
    static void userAppend(const std::string& propertiesJson);
    static void userUnset(const std::string& property);
};
