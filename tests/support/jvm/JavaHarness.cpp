/*
 * Drives the Java half of the test harness through JNI. Public functions name a static method of a
 * harness class and its signature; the private helpers find the class and method, turn the
 * arguments into jvalues, make the call and report a thrown exception as a test failure. Recorded
 * calls and arguments for natives cross the border as JSON text, which JavaValue reads and writes.
 * Changes to class loading go instead to the one AppClassLoader object. Failures are mostly
 * reported without stopping the test, so callers go on with an empty result.
 */
#include "tests/support/jvm/JavaHarness.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstring>
#include <memory>

#include "BuildSettings.h"
#include "engine/platform/JniUtil.h"
#include "tests/support/jvm/JvmEnvironment.h"

namespace jvm {
namespace {

using engine::JniLocalRef;
using engine::JniUtil;

// FindClass wants slashes, so "a.b.Name" becomes "a/b/Name"; a name already in slash form passes
// unchanged.
std::string slashed(const char* cls) {
    std::string out = cls;
    for (char& c : out) {
        if (c == '.') {
            c = '/';
        }
    }
    return out;
}

// The jvalue array of a call, by the letters of the signature; strings made here are freed with refs.
std::vector<jvalue> toJvalues(JNIEnv* e, const char* signature, const JavaArgs& args,
                              std::vector<JniLocalRef<jstring>>& refs) {
    std::vector<jvalue> out;
    size_t i = 0;
    // Starts after the opening parenthesis and stops at the closing one, so the return type is
    // never read as a parameter. For "(Ljava/lang/String;I)V" it makes two values, a reference and
    // an int.
    for (const char* p = signature + 1; *p && *p != ')'; ++p) {
        jvalue v{};
        // A parameter with no argument left is given a default JavaValue, so a short argument list
        // does not read past its end.
        const JavaValue& a = i < args.size() ? args[i] : JavaValue();
        switch (*p) {
            case 'Z':
                v.z = a.asBool() ? JNI_TRUE : JNI_FALSE;
                break;
            case 'I':
                v.i = static_cast<jint>(a.asInt());
                break;
            case 'J':
                v.j = a.asInt();
                break;
            case 'F':
                v.f = a.asFloat();
                break;
            case 'D':
                v.d = a.asDouble();
                break;
            case 'L': {
                // Moves to the semicolon that ends the class name; otherwise its letters would be
                // read as further parameters.
                while (*p != ';') {
                    ++p;
                }
                // Only strings become Java objects. Any other kind leaves the reference null,
                // whatever class the signature names.
                if (a.kind() == JavaValue::Kind::String) {
                    // The units go over with their count, so a nul inside or an unpaired surrogate
                    // reaches Java unchanged. The jvalue merely borrows the reference: refs must
                    // live until the call has returned.
                    refs.emplace_back(e, e->NewString(reinterpret_cast<const jchar*>(a.units().data()),
                                                      static_cast<jsize>(a.units().size())));
                    v.l = refs.back().get();
                }
                break;
            }
            default:
                ADD_FAILURE() << "unsupported parameter type in " << signature;
        }
        out.push_back(v);
        ++i;
    }
    return out;
}

// Returns null after failing the test. Describing the exception also clears it, which JNI needs
// before most further calls.
jclass findClass(JNIEnv* e, const char* cls) {
    jclass c = e->FindClass(slashed(cls).c_str());
    if (c == nullptr) {
        ADD_FAILURE() << "harness class " << cls << " not found: " << takeJavaException();
    }
    return c;
}

// Gives an empty reference when the class or method is missing or the method throws, each of which
// also fails the test. A method that returns null gives an empty reference too, but no failure.
JniLocalRef<jobject> callStaticObject(const char* cls, const char* method, const char* signature,
                                      const JavaArgs& args) {
    JNIEnv* e = env();
    JniLocalRef<jclass> c(e, findClass(e, cls));
    if (!c) {
        return JniLocalRef<jobject>();
    }
    jmethodID id = e->GetStaticMethodID(c.get(), method, signature);
    if (id == nullptr) {
        ADD_FAILURE() << cls << "." << method << signature << " not found: " << takeJavaException();
        return JniLocalRef<jobject>();
    }
    std::vector<JniLocalRef<jstring>> refs;
    std::vector<jvalue> values = toJvalues(e, signature, args, refs);
    JniLocalRef<jobject> result(e, e->CallStaticObjectMethodA(c.get(), id, values.data()));
    // Checked straight after the call, so that an exception is reported against this method and
    // does not stay pending for the next JNI call.
    std::string error = takeJavaException();
    if (!error.empty()) {
        ADD_FAILURE() << cls << "." << method << " threw " << error;
    }
    return result;
}

// Text that is not a JSON array fails the test and gives no calls. Each record must hold all six
// members read below, with seq as an integer and args as an array.
std::vector<JavaCall> parseCalls(const std::string& json) {
    std::vector<JavaCall> out;
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsArray()) {
        ADD_FAILURE() << "unreadable call records: " << json;
        return out;
    }
    for (const auto& r : doc.GetArray()) {
        JavaCall c;
        c.seq = r["seq"].GetInt64();
        c.cls = r["cls"].GetString();
        c.method = r["method"].GetString();
        c.desc = r["desc"].GetString();
        c.thread = r["thread"].GetString();
        for (const auto& a : r["args"].GetArray()) {
            c.args.push_back(JavaValue::fromJson(a));
        }
        out.push_back(std::move(c));
    }
    return out;
}

// Packs the arguments into one JSON array, so natives of any shape can be fired through the same
// Java signature. The arguments 7 and "a" become [7,"a"].
std::string argsJson(const JavaArgs& args) {
    return JavaValue::array(args).toJson();
}

// The switch has no default, so a compiler can warn when a new role is not given a package here.
const char* package(Role role) {
    switch (role) {
        case Role::Bridge:
            return buildsettings::javaPackageBridge;
        case Role::GameServices:
            return buildsettings::javaPackageGameServices;
        case Role::Billing:
            return buildsettings::javaPackageBilling;
        case Role::Analytics:
            return buildsettings::javaPackageAnalytics;
        case Role::RemoteConfig:
            return buildsettings::javaPackageRemoteConfig;
        case Role::HostApp:
            return buildsettings::javaPackageHostApp;
        case Role::Sdk:
            return buildsettings::javaPackageSdk;
    }
    return "";
}

// Calls an instance method of the loader object that AppClassLoader.instance() hands out, unlike
// the other helpers, which call static methods.
void loaderCall(const char* method, const char* signature, const JavaArgs& args) {
    JNIEnv* e = env();
    JniLocalRef<jclass> c(e, findClass(e, "puzzle/harness/AppClassLoader"));
    jmethodID instance = e->GetStaticMethodID(c.get(), "instance", "()Lpuzzle/harness/AppClassLoader;");
    JniLocalRef<jobject> loader(e, e->CallStaticObjectMethod(c.get(), instance));
    // The exception is taken first so that it is cleared even when the loader is null as well.
    if (!takeJavaException().empty() || !loader) {
        ADD_FAILURE() << "no AppClassLoader";
        return;
    }
    jmethodID id = e->GetMethodID(c.get(), method, signature);
    std::vector<JniLocalRef<jstring>> refs;
    std::vector<jvalue> values = toJvalues(e, signature, args, refs);
    e->CallVoidMethodA(loader.get(), id, values.data());
    std::string error = takeJavaException();
    if (!error.empty()) {
        ADD_FAILURE() << "AppClassLoader." << method << " threw " << error;
    }
}

}  // namespace

JNIEnv* env() {
    return JvmEnvironment::env();
}

// Callers use an empty result to mean that nothing was thrown, and rely on the exception being
// cleared here.
std::string takeJavaException() {
    JNIEnv* e = env();
    if (!e->ExceptionCheck()) {
        return std::string();
    }
    JniLocalRef<jthrowable> t(e, e->ExceptionOccurred());
    // Must come before the lookups below: JNI allows only a few calls while an exception is
    // pending. The local reference keeps the throwable reachable after the clearing.
    e->ExceptionClear();
    JniLocalRef<jclass> objectClass(e, e->FindClass("java/lang/Object"));
    // Looked up on Object, yet the call is virtual, so the exception's own toString() runs and
    // names its class and message.
    jmethodID toString = e->GetMethodID(objectClass.get(), "toString", "()Ljava/lang/String;");
    JniLocalRef<jstring> text(e, static_cast<jstring>(e->CallObjectMethod(t.get(), toString)));
    // toString() can itself throw; that second exception is cleared too, and a fixed text still
    // tells the caller that something was thrown.
    if (e->ExceptionCheck()) {
        e->ExceptionClear();
        return "(an exception whose text is unreadable)";
    }
    return JniUtil::toUtf8(e, text.get());
}

// Fails the test and returns when the class or method is missing. The signature must contain a
// closing parenthesis, because the return type is read from just after it.
void callStaticVoid(const char* cls, const char* method, const char* signature, const JavaArgs& args) {
    JNIEnv* e = env();
    JniLocalRef<jclass> c(e, findClass(e, cls));
    if (!c) {
        return;
    }
    jmethodID id = e->GetStaticMethodID(c.get(), method, signature);
    if (id == nullptr) {
        ADD_FAILURE() << cls << "." << method << signature << " not found: " << takeJavaException();
        return;
    }
    std::vector<JniLocalRef<jstring>> refs;
    std::vector<jvalue> values = toJvalues(e, signature, args, refs);
    // Results other than objects are not needed by the harness; a boolean result is dropped.
    const char* ret = std::strchr(signature, ')') + 1;
    // JNI has one call function for each kind of result, so a boolean method needs its own. For
    // "(I)Z" the letter here is Z; every other type goes through the void call.
    if (*ret == 'Z') {
        e->CallStaticBooleanMethodA(c.get(), id, values.data());
    } else {
        e->CallStaticVoidMethodA(c.get(), id, values.data());
    }
    std::string error = takeJavaException();
    if (!error.empty()) {
        ADD_FAILURE() << cls << "." << method << " threw " << error;
    }
}

// The method must return a String, since the result is cast without a check.
std::string callStaticString(const char* cls, const char* method, const char* signature,
                             const JavaArgs& args) {
    JniLocalRef<jobject> result = callStaticObject(cls, method, signature, args);
    return JniUtil::toUtf8(env(), static_cast<jstring>(result.get()));
}

// The Java side empties its record as it hands it over, so each call is seen by one take() only.
// Calls still running on other Java threads may be recorded later; drainJava() first waits for the
// fired ones.
std::vector<JavaCall> take() {
    return parseCalls(callStaticString("puzzle/harness/Calls", "drainJson", "()Ljava/lang/String;"));
}

std::vector<JavaCall> peek() {
    return parseCalls(callStaticString("puzzle/harness/Calls", "peekJson", "()Ljava/lang/String;"));
}

// Keeps the order of the calls. The class is compared with the recorded simple name, so a name
// with its package matches nothing.
std::vector<JavaCall> callsOf(const std::vector<JavaCall>& calls, const std::string& cls,
                              const std::string& method) {
    std::vector<JavaCall> out;
    for (const JavaCall& c : calls) {
        if (c.cls == cls && c.method == method) {
            out.push_back(c);
        }
    }
    return out;
}

// Reads the text of the argument, which comes from its UTF-16 units, so this suits methods whose
// first parameter is a string.
std::vector<std::string> firstArgsOf(const std::vector<JavaCall>& calls, const std::string& cls,
                                     const std::string& method) {
    std::vector<std::string> out;
    for (const JavaCall& c : callsOf(calls, cls, method)) {
        out.push_back(c.args.empty() ? std::string() : c.args[0].text());
    }
    return out;
}

// The JSON is handed over as plain text and is not checked on this side.
void answer(const std::string& cls, const std::string& method, const std::string& json) {
    callStaticVoid("puzzle/harness/Script", "answer",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {cls, method, json});
}

void answerOnce(const std::string& cls, const std::string& method, const std::string& json) {
    callStaticVoid("puzzle/harness/Script", "answerOnce",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {cls, method, json});
}

void throwOnce(const std::string& cls, const std::string& method) {
    callStaticVoid("puzzle/harness/Script", "throwOnce", "(Ljava/lang/String;Ljava/lang/String;)V",
                   {cls, method});
}

void react(const std::string& cls, const std::string& method, const std::string& reactionsJson) {
    callStaticVoid("puzzle/harness/Script", "react",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {cls, method, reactionsJson});
}

// The arguments are written to JSON before the Java call, so the caller's values need not outlive
// this function even though the native runs later.
void fire(const std::string& cls, const std::string& method, const JavaArgs& args) {
    callStaticVoid("puzzle/harness/JavaThreads", "fire",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                   {cls, method, argsJson(args)});
}

void fireOn(const std::string& thread, const std::string& cls, const std::string& method,
            const JavaArgs& args) {
    callStaticVoid("puzzle/harness/JavaThreads", "fireOn",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                   {thread, cls, method, argsJson(args)});
}

// The result stays JSON text: a returned string comes back with its quotes.
std::string callOn(const std::string& thread, const std::string& cls, const std::string& method,
                   const JavaArgs& args) {
    return callStaticString(
        "puzzle/harness/JavaThreads", "callOn",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
        {thread, cls, method, argsJson(args)});
}

// The Java side answers with a JSON array of failures, compared as text. Anything but exactly "[]"
// fails the test, an empty answer included.
void drainJava() {
    std::string failures = callStaticString("puzzle/harness/JavaThreads", "drain", "()Ljava/lang/String;");
    if (failures != "[]") {
        ADD_FAILURE() << "Java threads failed: " << failures;
    }
}

std::vector<engine::LogRecord> engineLog() {
    return engine::Log::records();
}

std::vector<androidshim::AndroidLogRecord> androidLog() {
    return androidshim::AndroidLogSink::records();
}

// Only looks: the exception stays pending, and takeJavaException() is what clears it.
bool pendingJavaException() {
    return env()->ExceptionCheck() == JNI_TRUE;
}

// The package setting must be in slash form, as nothing is converted here: "a/b" and "Name" give
// "a/b/Name".
std::string classPath(Role role, const std::string& simpleName) {
    return std::string(package(role)) + "/" + simpleName;
}

void hideClass(Role role, const std::string& simpleName) {
    loaderCall("hide", "(Ljava/lang/String;)V", {classPath(role, simpleName)});
}

// The twin is found by simple name alone, so it must bear the same simple name as the class it
// replaces, whatever the role's package.
void redirectToHollow(Role role, const std::string& simpleName) {
    loaderCall("redirect", "(Ljava/lang/String;Ljava/lang/String;)V",
               {classPath(role, simpleName), "puzzle/harness/hollow/" + simpleName});
}

void redirectToOlder(Role role, const std::string& simpleName) {
    loaderCall("redirect", "(Ljava/lang/String;Ljava/lang/String;)V",
               {classPath(role, simpleName), "puzzle/harness/older/" + simpleName});
}

// Loader changes last beyond the function that made them, so a case that hides or redirects
// classes needs this before later code expects the real ones.
void restoreClasses() {
    loaderCall("restore", "()V", {});
}

void seedUserDefaults(const std::string& json) {
    callStaticVoid("puzzle/harness/UserDefaults", "seed", "(Ljava/lang/String;)V", {json});
}

std::string userDefaults() {
    return callStaticString("puzzle/harness/UserDefaults", "dump", "()Ljava/lang/String;");
}

void setMetaData(const std::string& key, const std::string& value) {
    callStaticVoid("puzzle/harness/Device", "setMetaData", "(Ljava/lang/String;Ljava/lang/String;)V",
                   {key, value});
}

void setInstalled(const std::string& package, bool installed) {
    callStaticVoid("puzzle/harness/Device", "setInstalled", "(Ljava/lang/String;Z)V", {package, installed});
}

std::string writableDir() {
    return JvmEnvironment::writableDir();
}

std::string assetRoot() {
    return JvmEnvironment::assetRoot();
}

}  // namespace jvm
