#include "sdk/android/JavaStaticCall.h"

#include <cstring>
#include <vector>

#include "sdk/android/JavaCall.h"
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

// True when the arguments match the descriptor and its result kind.
bool matches(const char* method, const char* signature, std::initializer_list<JavaArg> args, char result) {
    std::vector<char> params;
    char declared = 0;
    bool ok =
        signature && parse(signature, params, declared) && declared == result && params.size() == args.size();
    size_t index = 0;
    for (const JavaArg& arg : args) {
        ok = ok && arg.kind() == params[index++];
    }
    if (!ok) {
        Console::log("JavaStaticCall: %s %s does not match its arguments", method ? method : "",
                     signature ? signature : "");
    }
    return ok;
}

// Checks the arguments, looks the method up and calls `invoke(call, args)`; the fallback when the
// arguments do not match or the method is missing. The call's own fallback covers the rest.
template <typename Result, typename Invoke>
Result run(const char* className, const char* method, const char* signature,
           std::initializer_list<JavaArg> args, char result, const Result& fallback, Invoke invoke) {
    if (!matches(method, signature, args, result)) {
        return fallback;
    }
    JavaCall call(className, method, signature);
    if (!call) {
        return fallback;
    }
    std::vector<jvalue> values;
    values.reserve(args.size());
    for (const JavaArg& arg : args) {
        values.push_back(arg.toJava(call));
    }
    return invoke(call, values.empty() ? nullptr : values.data());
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

jvalue JavaArg::toJava(JavaCall& call) const {
    jvalue value = value_;
    if (kind_ == 'S') {
        value.l = call.text(text_);
    }
    return value;
}

void JavaStaticCall::callVoid(const char* className, const char* method, const char* signature,
                              std::initializer_list<JavaArg> args) {
    run(className, method, signature, args, 'V', 0, [](JavaCall& call, const jvalue* values) {
        call.callVoid(values);
        return 0;
    });
}

bool JavaStaticCall::callBool(const char* className, const char* method, const char* signature, bool fallback,
                              std::initializer_list<JavaArg> args) {
    return run(
        className, method, signature, args, 'Z', fallback,
        [fallback](JavaCall& call, const jvalue* values) { return call.callBoolean(values, fallback); });
}

int JavaStaticCall::callInt(const char* className, const char* method, const char* signature, int fallback,
                            std::initializer_list<JavaArg> args) {
    return run(className, method, signature, args, 'I', fallback,
               [fallback](JavaCall& call, const jvalue* values) { return call.callInt(values, fallback); });
}

std::int64_t JavaStaticCall::callLong(const char* className, const char* method, const char* signature,
                                      std::int64_t fallback, std::initializer_list<JavaArg> args) {
    return run(className, method, signature, args, 'J', fallback,
               [fallback](JavaCall& call, const jvalue* values) { return call.callLong(values, fallback); });
}

float JavaStaticCall::callFloat(const char* className, const char* method, const char* signature,
                                float fallback, std::initializer_list<JavaArg> args) {
    return run(className, method, signature, args, 'F', fallback,
               [fallback](JavaCall& call, const jvalue* values) { return call.callFloat(values, fallback); });
}

double JavaStaticCall::callDouble(const char* className, const char* method, const char* signature,
                                  double fallback, std::initializer_list<JavaArg> args) {
    return run(
        className, method, signature, args, 'D', fallback,
        [fallback](JavaCall& call, const jvalue* values) { return call.callDouble(values, fallback); });
}

std::string JavaStaticCall::callString(const char* className, const char* method, const char* signature,
                                       const std::string& fallback, std::initializer_list<JavaArg> args) {
    return run(
        className, method, signature, args, 'S', fallback,
        [&fallback](JavaCall& call, const jvalue* values) { return call.callString(values, fallback); });
}

}  // namespace nimbo
