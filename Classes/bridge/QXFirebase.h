#pragma once

#include <cstdint>
#include <string>

// Firebase analytics events, user properties, dynamic links and remote-configuration values on the
// Java side (classes UnityFirebase and OVFirebaseRemoteConfig). Engine thread only.
class QXFirebase {
public:
    static void analyticsLogEvent(const std::string& name, const std::string& parameters);
    // Nothing happens when either text is null.
    static void setUserProperty(const char* name, const char* value);
    static std::string buildLink(const std::string& first, const std::string& second,
                                 const std::string& third, const std::string& fourth, bool flag);
    static std::string getDynamicLinks();
    static void removeDynamicLink(const std::string& link);
    // A null key (or, for texts, a null fallback) gives false, 0, 0.0 or "" without asking Java.
    static bool getRemoteConfigBool(const char* key, bool fallback);
    static std::int64_t getRemoteConfigLong(const char* key, std::int64_t fallback);
    static double getRemoteConfigDouble(const char* key, double fallback);
    static std::string getRemoteConfigString(const char* key, const char* fallback);
};
