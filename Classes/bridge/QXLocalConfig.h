#pragma once

#include <string>

// Values of the app's local configuration, kept on the Java side (class LocalConfig). Engine thread.
class QXLocalConfig {
public:
    static std::string getStaId();
    static std::string getFbPage();
    static std::string getFeedbackEmail();
    static int getIntValue(const std::string& key);
    static double getDoubleValue(const std::string& key);
    static bool getBoolValue(const std::string& key);
    static std::string getStringValue(const std::string& key);
    static std::string getAdjustEventToken(const std::string& key);
    static bool getTestConfigValue(const std::string& key);
};
