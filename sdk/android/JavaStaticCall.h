#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace nimbo {

class JavaCall;

// One argument of a Java call, converted by its C++ type: bool Z, int I, int64 J, float F,
// double D, text a Java string (a null `const char*` passes Java null).
class JavaArg {
public:
    JavaArg(bool value);                // NOLINT(google-explicit-constructor)
    JavaArg(int value);                 // NOLINT(google-explicit-constructor)
    JavaArg(std::int64_t value);        // NOLINT(google-explicit-constructor)
    JavaArg(float value);               // NOLINT(google-explicit-constructor)
    JavaArg(double value);              // NOLINT(google-explicit-constructor)
    JavaArg(const char* value);         // NOLINT(google-explicit-constructor)
    JavaArg(const std::string& value);  // NOLINT(google-explicit-constructor)

    // The descriptor letter of the argument ('S' for a string).
    char kind() const { return kind_; }
    // The argument as a jvalue; a text becomes a Java string owned by the call.
    jvalue toJava(JavaCall& call) const;

private:
    char kind_;
    jvalue value_{};
    const char* text_ = nullptr;
};

// A static method of the SDK's Java side, called the one safe way: the arguments checked against the
// descriptor, then one `JavaCall` (lookup, jvalue array, a pending exception cleared, every local
// reference held in a handle). When the class or method is missing, the
// arguments do not match the descriptor or the call throws, the result is `fallback`. A null string
// result reads as "" (not the fallback).
class JavaStaticCall {
public:
    static void callVoid(const char* className, const char* method, const char* signature,
                         std::initializer_list<JavaArg> args = {});
    static bool callBool(const char* className, const char* method, const char* signature, bool fallback,
                         std::initializer_list<JavaArg> args = {});
    static int callInt(const char* className, const char* method, const char* signature, int fallback,
                       std::initializer_list<JavaArg> args = {});
    static std::int64_t callLong(const char* className, const char* method, const char* signature,
                                 std::int64_t fallback, std::initializer_list<JavaArg> args = {});
    static float callFloat(const char* className, const char* method, const char* signature, float fallback,
                           std::initializer_list<JavaArg> args = {});
    static double callDouble(const char* className, const char* method, const char* signature,
                             double fallback, std::initializer_list<JavaArg> args = {});
    static std::string callString(const char* className, const char* method, const char* signature,
                                  const std::string& fallback, std::initializer_list<JavaArg> args = {});

    // The same, naming the method by a record with className, name and signature members.
    template <typename M>
    static void callVoid(const M& m, std::initializer_list<JavaArg> args = {}) {
        callVoid(m.className, m.name, m.signature, args);
    }
    template <typename M>
    static bool callBool(const M& m, bool fallback, std::initializer_list<JavaArg> args = {}) {
        return callBool(m.className, m.name, m.signature, fallback, args);
    }
    template <typename M>
    static int callInt(const M& m, int fallback, std::initializer_list<JavaArg> args = {}) {
        return callInt(m.className, m.name, m.signature, fallback, args);
    }
    template <typename M>
    static std::int64_t callLong(const M& m, std::int64_t fallback,
                                 std::initializer_list<JavaArg> args = {}) {
        return callLong(m.className, m.name, m.signature, fallback, args);
    }
    template <typename M>
    static float callFloat(const M& m, float fallback, std::initializer_list<JavaArg> args = {}) {
        return callFloat(m.className, m.name, m.signature, fallback, args);
    }
    template <typename M>
    static double callDouble(const M& m, double fallback, std::initializer_list<JavaArg> args = {}) {
        return callDouble(m.className, m.name, m.signature, fallback, args);
    }
    template <typename M>
    static std::string callString(const M& m, const std::string& fallback,
                                  std::initializer_list<JavaArg> args = {}) {
        return callString(m.className, m.name, m.signature, fallback, args);
    }
};

}  // namespace nimbo
