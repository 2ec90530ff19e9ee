// The generated stand-ins as the JVM loaded them, against the boundary tables; and the behaviour of
// the stand-ins that are more than a recording: the SDK's key-value store and the device facts.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "BuildSettings.h"
#include "engine/platform/JniUtil.h"
#include "harness/JavaBoundaryTable.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using engine::JniLocalRef;
using engine::JniMethodInfo;
using engine::JniUtil;
using jvm::Role;

using Method = std::tuple<std::string, std::string, bool>;  // name, descriptor, native

TEST(StandIns, LoadedClassesDeclareExactlyTheMethodsOfTheTables) {
    std::map<std::string, std::set<Method>> expected;
    for (const harness::BoundaryEntry& e : harness::kBoundary) {
        expected[e.className].insert(Method{e.method, e.signature, e.kind == harness::BoundaryKind::Native});
    }
    EXPECT_EQ(expected.size(), 28u);
    for (const auto& [className, methods] : expected) {
        std::string json = jvm::callStaticString("puzzle/harness/Host", "describe",
                                                 "(Ljava/lang/String;)Ljava/lang/String;", {className});
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        ASSERT_TRUE(doc.IsArray()) << className << " is not on the class path";
        std::set<Method> declared;
        for (const auto& m : doc.GetArray()) {
            EXPECT_TRUE(m["static"].GetBool()) << className << "." << m["name"].GetString();
            declared.insert(Method{m["name"].GetString(), m["desc"].GetString(), m["native"].GetBool()});
        }
        EXPECT_EQ(declared, methods) << className;
    }
}

// Calls NBUserDefault the way the SDK does.
class UserDefault {
public:
    UserDefault() : env_(jvm::env()), cls_(jvm::classPath(Role::Sdk, "NBUserDefault")) {}

    std::string getString(const char* key, const char* fallback) {
        JniMethodInfo m = find("getStringForKey", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
        JniLocalRef<jstring> k = JniUtil::newString(env_, key);
        JniLocalRef<jstring> d = JniUtil::newString(env_, fallback);
        JniLocalRef<jstring> r(env_, static_cast<jstring>(env_->CallStaticObjectMethod(
                                         m.classRef.get(), m.methodID, k.get(), d.get())));
        EXPECT_FALSE(JniUtil::clearException(env_));
        return JniUtil::toUtf8(env_, r.get());
    }
    void setString(const char* key, const char* value) {
        JniMethodInfo m = find("setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V");
        JniLocalRef<jstring> k = JniUtil::newString(env_, key);
        JniLocalRef<jstring> v = JniUtil::newString(env_, value);
        env_->CallStaticVoidMethod(m.classRef.get(), m.methodID, k.get(), v.get());
        EXPECT_FALSE(JniUtil::clearException(env_));
    }
    int getInt(const char* key, int fallback) {
        JniMethodInfo m = find("getIntegerForKey", "(Ljava/lang/String;I)I");
        JniLocalRef<jstring> k = JniUtil::newString(env_, key);
        jint r = env_->CallStaticIntMethod(m.classRef.get(), m.methodID, k.get(), fallback);
        EXPECT_FALSE(JniUtil::clearException(env_));
        return r;
    }
    void setInt(const char* key, int value) {
        JniMethodInfo m = find("setIntegerForKey", "(Ljava/lang/String;I)V");
        JniLocalRef<jstring> k = JniUtil::newString(env_, key);
        env_->CallStaticVoidMethod(m.classRef.get(), m.methodID, k.get(), value);
        EXPECT_FALSE(JniUtil::clearException(env_));
    }
    double getDouble(const char* key, double fallback) {
        JniMethodInfo m = find("getDoubleForKey", "(Ljava/lang/String;D)D");
        JniLocalRef<jstring> k = JniUtil::newString(env_, key);
        jdouble r = env_->CallStaticDoubleMethod(m.classRef.get(), m.methodID, k.get(), fallback);
        EXPECT_FALSE(JniUtil::clearException(env_));
        return r;
    }

private:
    JniMethodInfo find(const char* method, const char* signature) {
        JniMethodInfo m;
        EXPECT_TRUE(JniUtil::getStaticMethodInfo(m, cls_.c_str(), method, signature));
        return m;
    }
    JNIEnv* env_;
    std::string cls_;
};

TEST(StandIns, UserDefaultAnswersTheDefaultForAbsentKeysAndOtherTypes) {
    UserDefault store;
    EXPECT_EQ(store.getString("NBDeviceId", "fallback"), "fallback");
    EXPECT_EQ(store.getInt("sta_open_times", -3), -3);
    store.setString("NBDeviceId", "abc\xF0\x9F\x98\x80");
    store.setInt("sta_open_times", 12);
    EXPECT_EQ(store.getString("NBDeviceId", "fallback"), "abc\xF0\x9F\x98\x80");
    EXPECT_EQ(store.getInt("sta_open_times", -3), 12);
    // A key written as one type and read as another answers the default and never throws.
    EXPECT_EQ(store.getInt("NBDeviceId", 5), 5);
    EXPECT_EQ(store.getDouble("sta_open_times", 2.5), 2.5);
    EXPECT_EQ(store.getString("sta_open_times", "d"), "d");
    // A null default of the string getter reads back as "" on the native side.
    EXPECT_EQ(store.getString("absent", nullptr), "");
}

TEST(StandIns, UserDefaultIsPersistedInTheWritableDirectoryAndReadOnTheNextStart) {
    UserDefault store;
    store.setString("cloud_userid", "u-1");
    store.setInt("sta_open_times", 3);
    std::ifstream file(jvm::writableDir() + "/NBUserDefault.json");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("cloud_userid"), std::string::npos);
    EXPECT_FALSE(std::ifstream(jvm::writableDir() + "/NBUserDefault.json.tmp").good());

    // The next start of the app opens the same directory: the values are there.
    jvm::seedUserDefaults("{}");
    jvm::callStaticVoid("puzzle/harness/UserDefaults", "open", "(Ljava/lang/String;)V", {jvm::writableDir()});
    EXPECT_EQ(store.getString("cloud_userid", ""), "u-1");
    EXPECT_EQ(store.getInt("sta_open_times", 0), 3);

    // A damaged file starts an empty store instead of failing every call, and is kept aside so that
    // the next write does not replace it.
    auto read = [](const std::string& name) {
        std::stringstream bytes;
        bytes << std::ifstream(jvm::writableDir() + "/" + name).rdbuf();
        return bytes.str();
    };
    std::ofstream(jvm::writableDir() + "/NBUserDefault.json") << "{\"cloud_userid\": ";
    jvm::callStaticVoid("puzzle/harness/UserDefaults", "open", "(Ljava/lang/String;)V", {jvm::writableDir()});
    EXPECT_EQ(store.getString("cloud_userid", "none"), "none");
    store.setInt("sta_open_times", 4);
    EXPECT_EQ(read("NBUserDefault.json.damaged-1"), "{\"cloud_userid\": ");

    // A second damaged start keeps the first copy; a file nested far too deep is one more damaged file,
    // not a stack overflow out of start-up.
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    std::ofstream(jvm::writableDir() + "/NBUserDefault.json") << deep;
    jvm::callStaticVoid("puzzle/harness/UserDefaults", "open", "(Ljava/lang/String;)V", {jvm::writableDir()});
    EXPECT_EQ(store.getInt("sta_open_times", -1), -1);
    store.setInt("sta_open_times", 5);
    EXPECT_EQ(read("NBUserDefault.json.damaged-1"), "{\"cloud_userid\": ");
    EXPECT_EQ(read("NBUserDefault.json.damaged-2"), deep);
    jvm::callStaticVoid("puzzle/harness/UserDefaults", "open", "(Ljava/lang/String;)V", {jvm::writableDir()});
    EXPECT_EQ(store.getInt("sta_open_times", -1), 5);
}

TEST(StandIns, DeviceFactsAnswerTheDevelopmentProfileAndTheCaseDirectory) {
    const std::string helper = jvm::classPath(Role::Sdk, "NBHelper");
    auto text = [&](const char* method, const char* arg = nullptr) {
        JniMethodInfo m;
        const char* sig = arg ? "(Ljava/lang/String;)Ljava/lang/String;" : "()Ljava/lang/String;";
        EXPECT_TRUE(JniUtil::getStaticMethodInfo(m, helper.c_str(), method, sig));
        JniLocalRef<jstring> a = JniUtil::newString(m.env, arg);
        JniLocalRef<jstring> r(
            m.env,
            static_cast<jstring>(arg ? m.env->CallStaticObjectMethod(m.classRef.get(), m.methodID, a.get())
                                     : m.env->CallStaticObjectMethod(m.classRef.get(), m.methodID)));
        EXPECT_FALSE(JniUtil::clearException(m.env));
        return JniUtil::toUtf8(m.env, r.get());
    };
    EXPECT_EQ(text("getWritablePath"), jvm::writableDir());
    EXPECT_NE(text("getWritablePath").back(), '/');
    EXPECT_EQ(text("getPackageName"), buildsettings::appPackageName);
    EXPECT_EQ(text("getAppVersion"), buildsettings::appVersionName);
    EXPECT_EQ(text("getAppVersionCode"), std::to_string(buildsettings::appVersionCode));
    EXPECT_EQ(text("getCountry"), "US");
    EXPECT_EQ(text("getMetaData", "com.pellum.orvanegameshow.platform"), "");
    jvm::setMetaData("com.pellum.orvanegameshow.platform", "amazon");
    EXPECT_EQ(text("getMetaData", "com.pellum.orvanegameshow.platform"), "amazon");
    EXPECT_EQ(text("getLocalizedString", "no_such_key"), "no_such_key");

    JniMethodInfo tz;
    ASSERT_TRUE(JniUtil::getStaticMethodInfo(tz, helper.c_str(), "localTimeZoneSecondsFromGMT", "()J"));
    EXPECT_EQ(tz.env->CallStaticLongMethod(tz.classRef.get(), tz.methodID), 0);  // the tests run under TZ=UTC
    EXPECT_FALSE(JniUtil::clearException(tz.env));
}

TEST(StandIns, ReactionCallsANativeFromTheCallbackThreadWithTheCallsArguments) {
    // A reaction to a native with no entry point yet still reaches the product (its stub) without a
    // binding error, on the callback thread; the desktop host relies on the same path.
    jvm::react("UnityIap", "purchase",
               R"([{"cls":"UnityMessenger","method":"onProductPurchaseSucceededN",
                    "args":["{\"productId\":\"${0}\",\"purchaseTime\":0}"]}])");
    const std::string iap = jvm::classPath(Role::Billing, "UnityIap");
    JniMethodInfo m;
    ASSERT_TRUE(JniUtil::getStaticMethodInfo(m, iap.c_str(), "purchase", "(Ljava/lang/String;)V"));
    JniLocalRef<jstring> id = JniUtil::newString(m.env, "remove_ads");
    m.env->CallStaticVoidMethod(m.classRef.get(), m.methodID, id.get());
    ASSERT_FALSE(JniUtil::clearException(m.env));
    jvm::drainJava();
    std::vector<jvm::JavaCall> calls = jvm::take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (jvm::JavaArgs{"remove_ads"}));
}

}  // namespace
