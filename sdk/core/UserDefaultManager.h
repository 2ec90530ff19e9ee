#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace nimbo {

// The SDK's key-value store. Nothing is kept natively: every read and write goes to the SDK's Java
// class of the same operations, which persists each write itself. When that Java method cannot be
// reached, a getter gives the caller's default and a setter does nothing. Callable from any thread.
//
// Beside it, the secure store for secrets (a login token): texts the Java side keeps encrypted. A Java
// side without it (an older release) leaves the secrets in this process's memory only, so they are
// never written in clear and are gone when the process ends.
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

    // A null answer of the Java side reads as "".
    virtual std::string getSecureStringForKey(const char* key, const std::string& defaultValue);
    virtual void setSecureStringForKey(const char* key, const std::string& value);
    // Whether the last use of the secure store found it on the Java side.
    bool hasSecureStore() const { return secureFound_; }

private:
    UserDefaultManager() = default;

    std::atomic<bool> secureFound_{false};
    std::mutex memoryMutex_;
    std::map<std::string, std::string> secureMemory_;  // only without a secure store on the Java side
};

}  // namespace nimbo
