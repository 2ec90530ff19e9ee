#pragma once

#include <string>

namespace nimbo {

// The SDK's key-value store. Nothing is kept natively: every read and write goes to the SDK's Java
// class of the same operations, which persists each write itself. When that Java method cannot be
// reached, a getter gives the caller's default and a setter does nothing. Callable from any thread.
class UserDefaultManager {
public:
    static UserDefaultManager* getInstance();

    virtual ~UserDefaultManager() = default;

    virtual bool getBoolForKey(const char* key, bool defaultValue);
    virtual int getIntegerForKey(const char* key, int defaultValue);
    virtual float getFloatForKey(const char* key, float defaultValue);
    virtual double getDoubleForKey(const char* key, double defaultValue);
    // A null answer of the Java side reads as "".
    virtual std::string getStringForKey(const char* key, const std::string& defaultValue);
    virtual void setBoolForKey(const char* key, bool value);
    virtual void setIntegerForKey(const char* key, int value);
    virtual void setFloatForKey(const char* key, float value);
    virtual void setDoubleForKey(const char* key, double value);
    virtual void setStringForKey(const char* key, const std::string& value);
    virtual void flush();

private:
    UserDefaultManager() = default;
};

}  // namespace nimbo
