#include "engine/platform/JniUtil.h"

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

std::atomic<JavaVM*> gJavaVM{nullptr};

// The app's class loader and its loadClass method. Set once at start-up, read from any thread.
struct ClassLoader {
    std::mutex mutex;
    jobject loader = nullptr;  // global reference, kept for the process
    jmethodID loadClass = nullptr;
};

ClassLoader& classLoader() {
    // Never destroyed: native threads may still look classes up while the process exits.
    static ClassLoader* instance = new ClassLoader();
    return *instance;
}

// Detaches, when the thread ends, a thread that this utility attached itself.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};

thread_local ThreadAttachment tAttachment;

// Whether every byte is below 0x80, tested eight at a time: an analytics text is a few hundred bytes
// and goes out after every move.
bool isPlainAscii(std::string_view text) {
    std::uint64_t high = 0;
    size_t at = 0;
    for (; at + sizeof high <= text.size(); at += sizeof high) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        high |= word;
    }
    for (; at < text.size(); ++at) {
        high |= static_cast<unsigned char>(text[at]);
    }
    return (high & 0x8080808080808080u) == 0;
}

constexpr char16_t kReplacement = 0xFFFD;

bool isHigh(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLow(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

void JniUtil::setJavaVM(JavaVM* vm) {
    gJavaVM.store(vm);
}

JavaVM* JniUtil::getJavaVM() {
    return gJavaVM.load();
}

JNIEnv* JniUtil::getEnv() {
    JavaVM* vm = gJavaVM.load();
    if (vm == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) {
        return env;
    }
    if (status != JNI_EDETACHED) {
        return nullptr;
    }
    char name[32] = "native";
    pthread_getname_np(pthread_self(), name, sizeof name);
    JavaVMAttachArgs args{JNI_VERSION_1_6, name, nullptr};
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        return nullptr;
    }
    tAttachment.vm = vm;
    return env;
}

bool JniUtil::setClassLoaderFrom(JNIEnv* env, jobject context) {
    if (env == nullptr || context == nullptr) {
        return false;
    }
    JniLocalRef<jclass> contextClass(env, env->FindClass("android/content/Context"));
    if (clearException(env) || !contextClass) {
        return false;
    }
    jmethodID getClassLoader =
        env->GetMethodID(contextClass.get(), "getClassLoader", "()Ljava/lang/ClassLoader;");
    if (clearException(env) || getClassLoader == nullptr) {
        return false;
    }
    JniLocalRef<jobject> loader(env, env->CallObjectMethod(context, getClassLoader));
    if (clearException(env) || !loader) {
        return false;
    }
    setClassLoader(env, loader.get());
    return true;
}

void JniUtil::setClassLoader(JNIEnv* env, jobject loader) {
    if (env == nullptr || loader == nullptr) {
        return;
    }
    JniLocalRef<jclass> loaderClass(env, env->FindClass("java/lang/ClassLoader"));
    if (clearException(env) || !loaderClass) {
        return;
    }
    jmethodID loadClass =
        env->GetMethodID(loaderClass.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (clearException(env) || loadClass == nullptr) {
        return;
    }
    ClassLoader& cl = classLoader();
    std::lock_guard<std::mutex> lock(cl.mutex);
    if (cl.loader != nullptr) {
        env->DeleteGlobalRef(cl.loader);
    }
    cl.loader = env->NewGlobalRef(loader);
    cl.loadClass = loadClass;
}

bool JniUtil::getStaticMethodInfo(JniMethodInfo& info, const char* classPath, const char* method,
                                  const char* signature) {
    info = JniMethodInfo{};
    if (classPath == nullptr || method == nullptr || signature == nullptr) {
        return false;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return false;
    }
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        ClassLoader& cl = classLoader();
        std::lock_guard<std::mutex> lock(cl.mutex);
        loader = cl.loader;
        loadClass = cl.loadClass;
    }
    JniLocalRef<jclass> cls;
    if (loader != nullptr) {
        JniLocalRef<jstring> name = newString(env, classPath);
        if (!name) {
            clearException(env);
            return false;
        }
        cls = JniLocalRef<jclass>(env,
                                  static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name.get())));
    } else {
        cls = JniLocalRef<jclass>(env, env->FindClass(classPath));
    }
    // The loader throws errors (NoClassDefFoundError) as well as exceptions: clear whatever is pending.
    if (clearException(env) || !cls) {
        return false;
    }
    jmethodID id = env->GetStaticMethodID(cls.get(), method, signature);
    if (clearException(env) || id == nullptr) {
        return false;
    }
    info.env = env;
    info.classRef = std::move(cls);
    info.methodID = id;
    return true;
}

bool JniUtil::clearException(JNIEnv* env) {
    if (env != nullptr && env->ExceptionCheck()) {
        env->ExceptionClear();
        return true;
    }
    return false;
}

std::string JniUtil::toUtf8(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) {
        return std::string();
    }
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    if (length > 0) {
        env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    }
    return toUtf8(units);
}

std::string JniUtil::toUtf8(std::u16string_view in) {
    std::u16string swapped;
    if (!in.empty() && in.front() == 0xFFFE) {
        swapped.reserve(in.size());
        for (char16_t u : in) {
            swapped.push_back(static_cast<char16_t>(((u & 0xFF) << 8) | (u >> 8)));
        }
        in = swapped;
    }
    if (!in.empty() && in.front() == 0xFEFF) {
        in.remove_prefix(1);
    }
    return encodeUtf8(in);
}

std::string JniUtil::encodeUtf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char16_t u = in[i];
        if (isHigh(u) && i + 1 < in.size() && isLow(in[i + 1])) {
            appendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (in[i + 1] - 0xDC00));
            ++i;
        } else if (isHigh(u) || isLow(u)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::u16string JniUtil::toUtf16(std::string_view in) {
    // Never more units than bytes (a 4-byte sequence gives two, every other sequence and every
    // replaced prefix one), so the units are written in place and the rest cut off at the end.
    std::u16string out(in.size(), u'\0');
    size_t w = 0;
    auto put = [&](char16_t unit) { out[w++] = unit; };
    size_t i = 0;
    const size_t n = in.size();
    auto byte = [&](size_t k) { return static_cast<unsigned char>(in[k]); };
    while (i < n) {
        unsigned char b0 = byte(i);
        if (b0 < 0x80) {
            // A run of ASCII, the common case of JSON texts and keys.
            do {
                put(b0);
                ++i;
            } while (i < n && (b0 = byte(i)) < 0x80);
            continue;
        }
        // The length and the allowed range of the second byte, which excludes overlong forms,
        // surrogates and code points above U+10FFFF. An invalid sequence is replaced by one U+FFFD per
        // maximal invalid prefix, and decoding resumes at the byte that broke it.
        size_t need = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        char32_t cp = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            need = 1;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            need = 2;
            cp = b0 & 0x0F;
            lo = b0 == 0xE0 ? 0xA0 : 0x80;
            hi = b0 == 0xED ? 0x9F : 0xBF;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            need = 3;
            cp = b0 & 0x07;
            lo = b0 == 0xF0 ? 0x90 : 0x80;
            hi = b0 == 0xF4 ? 0x8F : 0xBF;
        } else {
            put(kReplacement);
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k <= need; ++k) {
            if (i + k >= n) {
                break;
            }
            unsigned char b = byte(i + k);
            if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) {
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (k <= need) {
            put(kReplacement);
            i += k;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(static_cast<char16_t>(0xD800 + (cp >> 10)));
            put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            put(static_cast<char16_t>(cp));
        }
        i += need + 1;
    }
    out.resize(w);
    return out;
}

JniLocalRef<jstring> JniUtil::newString(JNIEnv* env, const char* utf8) {
    if (env == nullptr || utf8 == nullptr) {
        return JniLocalRef<jstring>();
    }
    // Most texts (JSON, keys, names) are plain ASCII: the JVM takes them without a UTF-16 copy.
    const std::string_view text(utf8);
    if (isPlainAscii(text)) {
        return JniLocalRef<jstring>(env, env->NewStringUTF(utf8));
    }
    return newString(env, text);
}

JniLocalRef<jstring> JniUtil::newString(JNIEnv* env, std::string_view utf8) {
    if (env == nullptr) {
        return JniLocalRef<jstring>();
    }
    std::u16string units = toUtf16(utf8);
    return JniLocalRef<jstring>(
        env, env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
}

}  // namespace engine
