#include "sdk/android/JavaCallHelper.h"

#include <pthread.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "sdk/android/JniLocalRef.h"
#include "sdk/core/Console.h"

namespace nimbo {
namespace {

// What the per-thread slot holds: the environment, and whether this helper attached the thread (only
// such threads are detached when they end; a Java thread that called a native is the VM's own).
struct ThreadSlot {
    JavaVM* vm;
    JNIEnv* env;
    bool attachedHere;
};

struct State {
    std::mutex mutex;
    JavaVM* vm = nullptr;
    pthread_key_t slot{};
    bool slotMade = false;
    jobject classLoader = nullptr;  // global reference, kept for the process
    jmethodID loadClass = nullptr;
};

State& state() {
    // Never destroyed: threads end and detach while the process exits.
    static State* instance = new State();
    return *instance;
}

void releaseSlot(void* value) {
    auto* slot = static_cast<ThreadSlot*>(value);
    if (slot->attachedHere) {
        slot->vm->DetachCurrentThread();
    }
    delete slot;
}

// Called with the state's mutex held.
void storeVM(State& s, JavaVM* vm) {
    if (s.vm || !vm) {
        return;
    }
    s.vm = vm;
    if (!s.slotMade) {
        s.slotMade = pthread_key_create(&s.slot, releaseSlot) == 0;
    }
}

ThreadSlot* currentSlot() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.slotMade ? static_cast<ThreadSlot*>(pthread_getspecific(s.slot)) : nullptr;
}

void storeSlot(JavaVM* vm, JNIEnv* env, bool attachedHere) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.slotMade) {
        return;
    }
    delete static_cast<ThreadSlot*>(pthread_getspecific(s.slot));
    pthread_setspecific(s.slot, new ThreadSlot{vm, env, attachedHere});
}

// Loads a class through the app's class loader; a local reference, or null.
jclass loadThroughAppLoader(JNIEnv* env, const char* className) {
    jobject loader;
    jmethodID loadClass;
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        loader = s.classLoader;
        loadClass = s.loadClass;
    }
    if (!loader || !loadClass) {
        Console::log("Classloader failed to find class of %s", className);
        return nullptr;
    }
    JniLocalRef<jstring> name(env, JavaCallHelper::string2jstring(env, className));
    if (!name) {
        return nullptr;
    }
    jvalue args[1];
    args[0].l = name.get();
    JniLocalRef<jclass> found(env, static_cast<jclass>(env->CallObjectMethodA(loader, loadClass, args)));
    if (JavaCallHelper::clearException(env) || !found) {
        Console::log("Classloader failed to find class of %s", className);
        return nullptr;
    }
    return found.release();
}

// Fills `info` and hands it the class reference; on failure the reference is deleted here.
bool methodInfo(JniMethodInfo_& info, JNIEnv* env, jclass cls, const char* methodName, const char* signature,
                bool isStatic) {
    JniLocalRef<jclass> owned(env, cls);
    jmethodID id = isStatic ? env->GetStaticMethodID(cls, methodName, signature)
                            : env->GetMethodID(cls, methodName, signature);
    if (JavaCallHelper::clearException(env) || !id) {
        Console::log(isStatic ? "Failed to find static method id of %s" : "Failed to find method id of %s",
                     methodName);
        return false;
    }
    info.env = env;
    info.classID = owned.release();
    info.methodID = id;
    return true;
}

bool lookUp(JniMethodInfo_& info, const char* className, const char* methodName, const char* signature,
            bool isStatic) {
    if (!className || !methodName || !signature) {
        return false;
    }
    JNIEnv* env = JavaCallHelper::getEnv();
    if (!env) {
        Console::log("Failed to get JNIEnv");
        return false;
    }
    jclass cls = loadThroughAppLoader(env, className);
    if (!cls) {
        return false;
    }
    return methodInfo(info, env, cls, methodName, signature, isStatic);
}

void appendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`, advancing past it; an ill-formed sequence gives U+FFFD and
// advances past its longest well-formed start (so one bad byte costs one replacement).
std::uint32_t decodeUtf8(const std::string& text, size_t& i) {
    const auto byte = [&text](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length;
    std::uint32_t codePoint;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;  // no surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        ++i;
        return 0xFFFD;
    }
    ++i;
    for (int k = 1; k < length; ++k) {
        if (i >= text.size() || byte(i) < low || byte(i) > high) {
            return 0xFFFD;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
        ++i;
        low = 0x80;
        high = 0xBF;
    }
    return codePoint;
}

}  // namespace

void JavaCallHelper::setJavaVM(JavaVM* vm) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    storeVM(s, vm);
}

JavaVM* JavaCallHelper::getJavaVM() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.vm;
}

bool JavaCallHelper::init(JNIEnv* env, jobject context) {
    if (!env) {
        return false;
    }
    if (!getJavaVM()) {
        JavaVM* vm = nullptr;
        if (env->GetJavaVM(&vm) != JNI_OK) {
            return false;
        }
        setJavaVM(vm);
    }
    return setClassLoaderFrom(context);
}

bool JavaCallHelper::setClassLoaderFrom(jobject context) {
    if (!context) {
        return false;
    }
    JniMethodInfo_ getClassLoader;
    if (!getMethodInfo_DefaultClassLoader(getClassLoader, "android/content/Context", "getClassLoader",
                                          "()Ljava/lang/ClassLoader;")) {
        return false;
    }
    JNIEnv* env = getClassLoader.env;
    const JniLocalRef<jclass> contextClass(env, getClassLoader.classID);
    JniMethodInfo_ loadClass;
    if (!getMethodInfo_DefaultClassLoader(loadClass, "java/lang/ClassLoader", "loadClass",
                                          "(Ljava/lang/String;)Ljava/lang/Class;")) {
        return false;
    }
    const JniLocalRef<jclass> loaderClass(env, loadClass.classID);
    const JniLocalRef<jobject> loader(env, env->CallObjectMethodA(context, getClassLoader.methodID, nullptr));
    if (clearException(env) || !loader) {
        return false;
    }
    jobject global = env->NewGlobalRef(loader.get());
    if (!global) {
        clearException(env);
        return false;
    }
    jobject previous;
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        previous = s.classLoader;
        s.classLoader = global;
        s.loadClass = loadClass.methodID;
    }
    if (previous) {
        env->DeleteGlobalRef(previous);
    }
    return true;
}

JNIEnv* JavaCallHelper::getEnv() {
    if (ThreadSlot* slot = currentSlot()) {
        return slot->env;
    }
    JavaVM* vm = getJavaVM();
    return vm ? cacheEnv(vm) : nullptr;
}

JNIEnv* JavaCallHelper::cacheEnv(JavaVM* vm) {
    if (!vm) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (got == JNI_OK) {
        storeSlot(vm, env, false);
        return env;
    }
    if (got == JNI_EVERSION) {
        Console::log("JNI interface version 1.4 not supported");
        return nullptr;
    }
    if (got != JNI_EDETACHED) {
        Console::log("Failed to get the environment using GetEnv()");
        return nullptr;
    }
    // Attached as a daemon under the thread's own name, so that an SDK thread never keeps the VM
    // from shutting down and shows up by name on the Java side.
    char name[32] = "nimbo-native";
    pthread_getname_np(pthread_self(), name, sizeof name);
    JavaVMAttachArgs args{JNI_VERSION_1_4, name, nullptr};
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        Console::log("Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    storeSlot(vm, env, true);
    return env;
}

bool JavaCallHelper::getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName,
                                         const char* signature) {
    return lookUp(info, className, methodName, signature, true);
}

bool JavaCallHelper::getMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName,
                                   const char* signature) {
    return lookUp(info, className, methodName, signature, false);
}

bool JavaCallHelper::getMethodInfo_DefaultClassLoader(JniMethodInfo_& info, const char* className,
                                                      const char* methodName, const char* signature) {
    if (!className || !methodName || !signature) {
        return false;
    }
    JNIEnv* env = getEnv();
    if (!env) {
        Console::log("Failed to get JNIEnv");
        return false;
    }
    jclass cls = env->FindClass(className);
    if (clearException(env) || !cls) {
        Console::log("Failed to find class %s", className);
        return false;
    }
    return methodInfo(info, env, cls, methodName, signature, false);
}

std::string JavaCallHelper::jstring2string(jstring text) {
    if (!text) {
        return "";
    }
    JNIEnv* env = getEnv();
    if (!env) {
        return "";
    }
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length > 0 ? length : 0));
    if (length > 0) {
        env->GetStringRegion(text, 0, length, units.data());
    }
    if (clearException(env)) {
        return "";
    }
    if (!units.empty() && units[0] == 0xFFFE) {
        for (jchar& unit : units) {
            unit = static_cast<jchar>((unit << 8) | (unit >> 8));
        }
    }
    size_t i = !units.empty() && units[0] == 0xFEFF ? 1 : 0;
    std::string out;
    out.reserve(units.size());
    for (; i < units.size(); ++i) {
        std::uint32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF) {
                return "";
            }
            unit = 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return "";
        }
        appendUtf8(out, unit);
    }
    return out;
}

jstring JavaCallHelper::string2jstring(JNIEnv* env, const std::string& text) {
    if (!env) {
        return nullptr;
    }
    std::vector<jchar> units;
    units.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const std::uint32_t codePoint = decodeUtf8(text, i);
        if (codePoint >= 0x10000) {
            units.push_back(static_cast<jchar>(0xD800 + ((codePoint - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(codePoint));
        }
    }
    static const jchar kNoUnits[1] = {0};
    jstring made = env->NewString(units.empty() ? kNoUnits : units.data(), static_cast<jsize>(units.size()));
    if (clearException(env)) {
        return nullptr;
    }
    return made;
}

bool JavaCallHelper::clearException(JNIEnv* env) {
    if (env && env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

}  // namespace nimbo
