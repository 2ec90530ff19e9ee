/*
 * Forwards each plain read and write to one static Java method, with the native side adding only a
 * null-key check and a fallback value. The secure pair takes a longer path: it looks the Java
 * method up first, records whether it was found, and turns to a mutex-guarded map in this process
 * when it was not.
 */
#include "sdk/core/UserDefaultManager.h"

#include <new>

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaCall.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/core/InstanceSlot.h"

namespace nimbo {

namespace store = java::NBUserDefault;

UserDefaultManager* UserDefaultManager::getInstance() {
    // Never destroyed: the worker may read the store while the process exits.
    static auto* slot = new InstanceSlot<UserDefaultManager>("nimbo::UserDefaultManager");
    // The constructor is private, so the placement new has to stand in a lambda inside this
    // member; the slot supplies the memory.
    return slot->get([](void* where) { new (where) UserDefaultManager(); },
                     [](UserDefaultManager* instance) { instance->~UserDefaultManager(); });
}

bool UserDefaultManager::getBoolForKey(const char* key, bool defaultValue) {
    if (!key) {
        return defaultValue;
    }
    // The default goes in twice: first as the result when the call cannot be made, then as the
    // Java method's own second argument. The other getters follow the same pattern.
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

std::string UserDefaultManager::getSecureStringForKey(const char* key, const std::string& defaultValue) {
    if (!key) {
        return defaultValue;
    }
    // The call object is built by hand here because its truth value tells whether the method was
    // found, which decides between Java and memory.
    JavaCall call(store::getSecureStringForKey.className, store::getSecureStringForKey.name,
                  store::getSecureStringForKey.signature);
    secureFound_ = static_cast<bool>(call);
    if (!call) {
        // The map is shared by all calling threads. After a set of "a" under key "t" that also
        // missed the Java method, reading "t" gives "a", while a key never set gives the caller's
        // default.
        std::lock_guard<std::mutex> lock(memoryMutex_);
        const auto it = secureMemory_.find(key);
        return it != secureMemory_.end() ? it->second : defaultValue;
    }
    // The slots follow the order of the Java signature: key first, then text.
    jvalue args[2];
    args[0].l = call.text(key);
    args[1].l = call.text(defaultValue.c_str());
    return call.callString(args, defaultValue);
}

void UserDefaultManager::setSecureStringForKey(const char* key, const std::string& value) {
    if (!key) {
        return;
    }
    JavaCall call(store::setSecureStringForKey.className, store::setSecureStringForKey.name,
                  store::setSecureStringForKey.signature);
    secureFound_ = static_cast<bool>(call);
    if (!call) {
        std::lock_guard<std::mutex> lock(memoryMutex_);
        // A second write to the same key replaces the first.
        secureMemory_[key] = value;
        return;
    }
    jvalue args[2];
    args[0].l = call.text(key);
    args[1].l = call.text(value.c_str());
    call.callVoid(args);
}

}  // namespace nimbo
