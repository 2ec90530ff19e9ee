#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "androidshim/AndroidLogSink.h"
#include "engine/base/Log.h"
#include "tests/support/jvm/JavaCall.h"
#include "tests/support/jvm/JavaValue.h"

// The C++ side of the Java test harness: what the stand-ins were called with, what they answer, natives
// fired from Java threads, both log sinks, and classes hidden from the app's class loader. Every
// function runs on the test's main thread (the engine thread), inside a JVM test program.
namespace jvm {

// The package setting of a stand-in class.
enum class Role { Bridge, GameServices, Billing, Analytics, RemoteConfig, HostApp, Sdk };

JNIEnv* env();

// The calls recorded since the last take(), and forgets them; peek() keeps them.
std::vector<JavaCall> take();
std::vector<JavaCall> peek();
// Only the calls of one method.
std::vector<JavaCall> callsOf(const std::vector<JavaCall>& calls, const std::string& cls,
                              const std::string& method);
// The first argument of each call of one method, as text ("" for a call without arguments): the
// tokens of the ads shown, for example.
std::vector<std::string> firstArgsOf(const std::vector<JavaCall>& calls, const std::string& cls,
                                     const std::string& method);

// Scripting. Values are JSON texts of the result type: true, 7, 1.5, "text", null; {"throw": text}
// throws; {"value": v, "then": [reactions]} also calls natives afterwards from a Java thread, where a
// reaction is {"cls": c, "method": m, "args": [...], "thread": name} and {"arg": n} or "${n}" copies
// the call's argument n.
void answer(const std::string& cls, const std::string& method, const std::string& json);
void answerOnce(const std::string& cls, const std::string& method, const std::string& json);
void throwOnce(const std::string& cls, const std::string& method);
void react(const std::string& cls, const std::string& method, const std::string& reactionsJson);

// Calls a stand-in native from the Java thread "java-callbacks" (or a fresh thread of that name) and
// returns at once; drainJava() waits until every such call has returned, and fails the test for each
// one that threw.
void fire(const std::string& cls, const std::string& method, const JavaArgs& args = {});
void fireOn(const std::string& thread, const std::string& cls, const std::string& method,
            const JavaArgs& args = {});
void drainJava();
// Calls a stand-in native on a fresh Java thread of that name and waits: its result as JSON ("null"
// for a void native), or "" after a failure, which fails the test.
std::string callOn(const std::string& thread, const std::string& cls, const std::string& method,
                   const JavaArgs& args = {});

std::vector<engine::LogRecord> engineLog();
std::vector<androidshim::AndroidLogRecord> androidLog();
bool pendingJavaException();

// "a/b/Name" of a stand-in, from the package settings.
std::string classPath(Role role, const std::string& simpleName);
// The app's class loader stops finding the class, or finds its hollow twin (every method missing), or
// its older twin (the methods of later releases missing; only for the classes that have such
// methods); restoreClasses() undoes them. The engine's utility and the SDK both see the change.
void hideClass(Role role, const std::string& simpleName);
void redirectToHollow(Role role, const std::string& simpleName);
void redirectToOlder(Role role, const std::string& simpleName);
void restoreClasses();

// The SDK's Java-side key-value store: seed it (a JSON object of key to {"type", "value"}), or read
// it whole in the same form.
void seedUserDefaults(const std::string& json);
std::string userDefaults();
// Manifest meta-data that NBHelper.getMetaData answers.
void setMetaData(const std::string& key, const std::string& value);
// The packages NBHelper.getAppIsInstalled answers true for (none at the start of a case).
void setInstalled(const std::string& package, bool installed);

// The case's writable directory (no trailing slash) and asset root.
std::string writableDir();
std::string assetRoot();

// Calls a static method of a Java class (dotted or slash name) and fails the test when it throws.
void callStaticVoid(const char* cls, const char* method, const char* signature, const JavaArgs& args = {});
std::string callStaticString(const char* cls, const char* method, const char* signature,
                             const JavaArgs& args = {});

// Describes and clears a pending Java exception; "" when none was pending.
std::string takeJavaException();

}  // namespace jvm
