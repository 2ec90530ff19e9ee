#include "sdk/android/JavaStaticCall.h"

#include <cstring>
#include <vector>

#include "sdk/android/JavaCallHelper.h"
#include "sdk/core/Console.h"

namespace nimbo {
namespace {

constexpr char kString[] = "Ljava/lang/String;";
constexpr size_t kStringLength = sizeof kString - 1;

// The kinds of a descriptor's parameters and result ('S' for a string); false for a descriptor
// this helper does not call (arrays, other objects).
bool parse(const char* signature, std::vector<char>& params, char& result) {
    const char* p = signature;
    if (*p++ != '(') {
        return false;
    }
    auto kind = [&p](char& out) {
        if (std::strncmp(p, kString, kStringLength) == 0) {
            p += kStringLength;
            out = 'S';
            return true;
        }
        if (std::strchr("ZIJFDV", *p) && *p != '\0') {
            out = *p++;
            return true;
        }
        return false;
    };
    while (*p != ')') {
        char k;
        if (!kind(k) || k == 'V') {
            return false;
        }
        params.push_back(k);
    }
    ++p;
    return kind(result) && *p == '\0';
}

}  // namespace

JavaArg::JavaArg(bool value) : kind_('Z') {
    value_.z = value ? JNI_TRUE : JNI_FALSE;
}

JavaArg::JavaArg(int value) : kind_('I') {
    value_.i = value;
}

JavaArg::JavaArg(std::int64_t value) : kind_('J') {
    value_.j = value;
}

JavaArg::JavaArg(float value) : kind_('F') {
    value_.f = value;
}

JavaArg::JavaArg(double value) : kind_('D') {
    value_.d = value;
}

JavaArg::JavaArg(const char* value) : kind_('S'), text_(value) {}

JavaArg::JavaArg(const std::string& value) : kind_('S'), text_(value.c_str()) {}

bool JavaStaticCall::invoke(const char* className, const char* method, const char* signature,
                            std::initializer_list<JavaArg> args, char result, jvalue& out,
                            std::string* text) {
    std::vector<char> params;
    char declared = 0;
    if (!signature || !parse(signature, params, declared) || declared != result ||
        params.size() != args.size()) {
        Console::log("JavaStaticCall: %s %s does not match its arguments", method ? method : "",
                     signature ? signature : "");
        return false;
    }
    size_t index = 0;
    for (const JavaArg& arg : args) {
        if (arg.kind_ != params[index++]) {
            Console::log("JavaStaticCall: %s %s does not match its arguments", method, signature);
            return false;
        }
    }
    JniMethodInfo_ info;
    if (!JavaCallHelper::getStaticMethodInfo(info, className, method, signature)) {
        return false;
    }
    JNIEnv* env = info.env;
    std::vector<jvalue> values;
    std::vector<jstring> made;
    values.reserve(args.size());
    bool ok = true;
    for (const JavaArg& arg : args) {
        jvalue value = arg.value_;
        if (arg.kind_ == 'S') {
            value.l = nullptr;
            if (arg.text_) {
                jstring string = JavaCallHelper::string2jstring(env, arg.text_);
                ok = ok && string != nullptr;
                made.push_back(string);
                value.l = string;
            }
        }
        values.push_back(value);
    }
    if (ok) {
        const jvalue* a = values.empty() ? nullptr : values.data();
        jclass cls = info.classID;
        jmethodID id = info.methodID;
        switch (result) {
            case 'V':
                env->CallStaticVoidMethodA(cls, id, a);
                break;
            case 'Z':
                out.z = env->CallStaticBooleanMethodA(cls, id, a);
                break;
            case 'I':
                out.i = env->CallStaticIntMethodA(cls, id, a);
                break;
            case 'J':
                out.j = env->CallStaticLongMethodA(cls, id, a);
                break;
            case 'F':
                out.f = env->CallStaticFloatMethodA(cls, id, a);
                break;
            case 'D':
                out.d = env->CallStaticDoubleMethodA(cls, id, a);
                break;
            default: {
                jobject answer = env->CallStaticObjectMethodA(cls, id, a);
                if (!env->ExceptionCheck() && text) {
                    *text = JavaCallHelper::jstring2string(static_cast<jstring>(answer));
                }
                if (answer) {
                    env->DeleteLocalRef(answer);
                }
                break;
            }
        }
        if (JavaCallHelper::clearException(env)) {
            Console::log("JavaStaticCall: %s threw", method);
            ok = false;
        }
    }
    for (jstring string : made) {
        if (string) {
            env->DeleteLocalRef(string);
        }
    }
    env->DeleteLocalRef(info.classID);
    return ok;
}

void JavaStaticCall::callVoid(const char* className, const char* method, const char* signature,
                              std::initializer_list<JavaArg> args) {
    jvalue out{};
    invoke(className, method, signature, args, 'V', out, nullptr);
}

bool JavaStaticCall::callBool(const char* className, const char* method, const char* signature, bool fallback,
                              std::initializer_list<JavaArg> args) {
    jvalue out{};
    // Any non-zero jboolean is true.
    return invoke(className, method, signature, args, 'Z', out, nullptr) ? out.z != 0 : fallback;
}

int JavaStaticCall::callInt(const char* className, const char* method, const char* signature, int fallback,
                            std::initializer_list<JavaArg> args) {
    jvalue out{};
    return invoke(className, method, signature, args, 'I', out, nullptr) ? out.i : fallback;
}

std::int64_t JavaStaticCall::callLong(const char* className, const char* method, const char* signature,
                                      std::int64_t fallback, std::initializer_list<JavaArg> args) {
    jvalue out{};
    return invoke(className, method, signature, args, 'J', out, nullptr) ? out.j : fallback;
}

float JavaStaticCall::callFloat(const char* className, const char* method, const char* signature,
                                float fallback, std::initializer_list<JavaArg> args) {
    jvalue out{};
    return invoke(className, method, signature, args, 'F', out, nullptr) ? out.f : fallback;
}

double JavaStaticCall::callDouble(const char* className, const char* method, const char* signature,
                                  double fallback, std::initializer_list<JavaArg> args) {
    jvalue out{};
    return invoke(className, method, signature, args, 'D', out, nullptr) ? out.d : fallback;
}

std::string JavaStaticCall::callString(const char* className, const char* method, const char* signature,
                                       const std::string& fallback, std::initializer_list<JavaArg> args) {
    jvalue out{};
    std::string text;
    return invoke(className, method, signature, args, 'S', out, &text) ? text : fallback;
}

}  // namespace nimbo
