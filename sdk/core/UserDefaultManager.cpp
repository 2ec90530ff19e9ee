#include "sdk/core/UserDefaultManager.h"

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaStaticCall.h"

namespace nimbo {

namespace store = java::NBUserDefault;

UserDefaultManager* UserDefaultManager::getInstance() {
    // Never destroyed: the worker may read the store while the process exits.
    static UserDefaultManager* instance = new UserDefaultManager();
    return instance;
}

bool UserDefaultManager::getBoolForKey(const char* key, bool defaultValue) {
    if (!key) {
        return defaultValue;
    }
    return JavaStaticCall::callBool(store::getBoolForKey, defaultValue, {key, defaultValue});
}

int UserDefaultManager::getIntegerForKey(const char* key, int defaultValue) {
    if (!key) {
        return defaultValue;
    }
    return JavaStaticCall::callInt(store::getIntegerForKey, defaultValue, {key, defaultValue});
}

float UserDefaultManager::getFloatForKey(const char* key, float defaultValue) {
    if (!key) {
        return defaultValue;
    }
    return JavaStaticCall::callFloat(store::getFloatForKey, defaultValue, {key, defaultValue});
}

double UserDefaultManager::getDoubleForKey(const char* key, double defaultValue) {
    if (!key) {
        return defaultValue;
    }
    return JavaStaticCall::callDouble(store::getDoubleForKey, defaultValue, {key, defaultValue});
}

std::string UserDefaultManager::getStringForKey(const char* key, const std::string& defaultValue) {
    if (!key) {
        return defaultValue;
    }
    return JavaStaticCall::callString(store::getStringForKey, defaultValue, {key, defaultValue});
}

void UserDefaultManager::setBoolForKey(const char* key, bool value) {
    if (!key) {
        return;
    }
    JavaStaticCall::callVoid(store::setBoolForKey, {key, value});
}

void UserDefaultManager::setIntegerForKey(const char* key, int value) {
    if (!key) {
        return;
    }
    JavaStaticCall::callVoid(store::setIntegerForKey, {key, value});
}

void UserDefaultManager::setFloatForKey(const char* key, float value) {
    if (!key) {
        return;
    }
    JavaStaticCall::callVoid(store::setFloatForKey, {key, value});
}

void UserDefaultManager::setDoubleForKey(const char* key, double value) {
    if (!key) {
        return;
    }
    JavaStaticCall::callVoid(store::setDoubleForKey, {key, value});
}

void UserDefaultManager::setStringForKey(const char* key, const std::string& value) {
    if (!key) {
        return;
    }
    JavaStaticCall::callVoid(store::setStringForKey, {key, value});
}

void UserDefaultManager::flush() {}

}  // namespace nimbo
