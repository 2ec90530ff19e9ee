// The SDK core against the Java stand-ins in a real JVM: its JNI helper, the device facts, the
// key-value store, files and assets, the error reporter's country and the core's Java entry points.
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaCallHelper.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/android/Localization.h"
#include "sdk/core/Clock.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/Error.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"
#include "sdk/core/UserDefaultManager.h"
#include "tests/support/TextCases.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using jvm::JavaArgs;
using jvm::JavaValue;
using jvm::Role;
using nimbo::JavaCallHelper;

// The package is kept in the slash form that JNI class lookups take; the platform case turns the
// slashes into dots to build its metadata key.
const std::string kSdk = buildsettings::javaPackageSdk;

std::string sdkClass(const char* name) {
    return kSdk + "/" + name;
}

// Works on a peek, so the records stay where they are and counts add up over a test. Once
// jvm::take() has emptied them, this finds only the calls made since.
std::vector<jvm::JavaCall> callsOf(const char* cls, const char* method) {
    return jvm::callsOf(jvm::peek(), cls, method);
}

// A Java string of exactly these UTF-16 units, read back through the SDK's conversion.
std::string throughJava(const std::u16string& units) {
    JNIEnv* env = jvm::env();
    // The length is passed explicitly, so an embedded NUL or a lone surrogate reaches Java
    // unchanged. The cast relies on char16_t and jchar both being unsigned 16-bit units.
    jstring text =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    const std::string out = JavaCallHelper::jstring2string(text);
    env->DeleteLocalRef(text);
    return out;
}

// The UTF-16 units of the Java string the SDK makes from these bytes.
std::u16string toJava(const std::string& bytes) {
    JNIEnv* env = jvm::env();
    jstring text = JavaCallHelper::string2jstring(env, bytes);
    // GetStringLength counts UTF-16 units, not characters: U+1F600 counts as 2. GetStringRegion
    // then copies exactly that many units and adds no terminator that would need room.
    std::u16string units(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    env->DeleteLocalRef(text);
    return units;
}

TEST(JavaCallHelper, TextsCrossAsUtf16BothWays) {
    for (const auto& c : testsupport::utf16ToUtf8Cases()) {
        // Some inputs have a UTF-8 form in the shared table that the SDK does not produce. Those
        // rows carry sdkGivesEmpty and are held to an empty text instead.
        EXPECT_EQ(throughJava(c.units), c.sdkGivesEmpty ? "" : c.utf8) << c.what;
    }
    EXPECT_EQ(JavaCallHelper::jstring2string(nullptr), "");
    for (const auto& c : testsupport::utf8ToUtf16Cases()) {
        EXPECT_EQ(toJava(c.utf8), c.units) << c.what;
    }
}

TEST(JavaCallHelper, MissingClassesAndMethodsFailWithoutAPendingException) {
    nimbo::JniMethodInfo_ info;
    const std::string helper = sdkClass("NBHelper");
    ASSERT_TRUE(JavaCallHelper::getStaticMethodInfo(info, helper.c_str(), "getIDFA", "()Ljava/lang/String;"));
    // After a successful lookup the caller owns the local class reference in info.classID and has
    // to delete it. The failing lookups below hand over nothing to release.
    info.env->DeleteLocalRef(info.classID);
    // JNI finds a method by name and full descriptor, so the right name with another return type
    // counts as missing. A failed JNI lookup raises a Java exception, which the helper has to
    // clear before it returns false.
    EXPECT_FALSE(JavaCallHelper::getStaticMethodInfo(info, helper.c_str(), "getIDFA", "()I"));
    EXPECT_FALSE(JavaCallHelper::getStaticMethodInfo(info, sdkClass("NoSuchClass").c_str(), "x", "()V"));
    EXPECT_FALSE(JavaCallHelper::getStaticMethodInfo(info, nullptr, "x", "()V"));
    EXPECT_FALSE(jvm::pendingJavaException());
    // The lookup is the same one that succeeded above, so only the hidden class can make it fail.
    // The classes are restored before the redirect, which keeps the two situations apart.
    jvm::hideClass(Role::Sdk, "NBHelper");
    EXPECT_FALSE(
        JavaCallHelper::getStaticMethodInfo(info, helper.c_str(), "getIDFA", "()Ljava/lang/String;"));
    jvm::restoreClasses();
    jvm::redirectToHollow(Role::Sdk, "NBHelper");
    // This goes through a real caller instead of the lookup: with its class redirected, the
    // manager has to turn the failure into an empty text.
    EXPECT_EQ(nimbo::DeviceInfoManager::getInstance()->getIDFA(), "");
    EXPECT_FALSE(jvm::pendingJavaException());
}

TEST(JavaStaticCall, AThrowingMethodGivesTheFallbackAndTheNextCallWorks) {
    // The throw is used up by the first call and the answer below serves the one after it, so the
    // first getUserAgent gives "" and the second "agent/1".
    jvm::throwOnce("NBHelper", "getUserAgent");
    // Answers are written as literals: a Java string needs its own quotes inside the C++ string,
    // while null, true and numbers stand bare.
    jvm::answer("NBHelper", "getUserAgent", "\"agent/1\"");
    nimbo::DeviceInfoManager* device = nimbo::DeviceInfoManager::getInstance();
    EXPECT_EQ(device->getUserAgent(), "");
    EXPECT_FALSE(jvm::pendingJavaException());
    // That the real value arrives now also shows that the empty result of the failed call was not
    // kept.
    EXPECT_EQ(device->getUserAgent(), "agent/1");
    // Arguments that do not match the descriptor never reach Java.
    jvm::take();
    // getMetaData takes one string. An integer here and no argument at all below both miss its
    // descriptor, so each call returns its fallback, and the record, emptied just before, stays
    // empty.
    EXPECT_EQ(nimbo::JavaStaticCall::callString(nimbo::java::NBHelper::getMetaData, "fallback", {7}),
              "fallback");
    EXPECT_EQ(nimbo::JavaStaticCall::callString(nimbo::java::NBHelper::getMetaData, "fallback"), "fallback");
    EXPECT_TRUE(jvm::take().empty());
}

// Neither this test thread nor an SDK thread returns to Java between calls, so a local reference left
// behind by any path would pile up; the checked JNI of the test run reports that ("exceeds capacity")
// and fails the case.
TEST(JavaStaticCall, NoPathOfACallLeavesALocalReferenceBehind) {
    using nimbo::JavaStaticCall;
    namespace helper = nimbo::java::NBHelper;
    jvm::answer("NBHelper", "getMetaData", "\"value\"");
    // The harness scripts Java only from this thread: the thrown path runs here alone.
    const auto everyPath = [](bool withThrow) {
        // One reference lost per round would leave 200 alive on the thread, far above the 16 local
        // references that JNI guarantees room for.
        for (int i = 0; i < 200; ++i) {
            // An ASSERT inside a lambda returns from the lambda only. A failure in the first run
            // is recorded, but the run on the second thread still takes place.
            ASSERT_EQ(JavaStaticCall::callString(helper::getMetaData, "", {"key"}), "value");
            if (withThrow) {
                jvm::throwOnce("NBHelper", "getMetaData");
                ASSERT_EQ(JavaStaticCall::callString(helper::getMetaData, "thrown", {"key"}), "thrown");
            }
            // The fallbacks -1 and -2 differ so that a wrong result tells the missing method from
            // the missing class.
            ASSERT_EQ(JavaStaticCall::callInt(sdkClass("NBHelper").c_str(), "noSuchMethod", "()I", -1), -1);
            ASSERT_EQ(JavaStaticCall::callInt(sdkClass("NoSuchClass").c_str(), "x", "()I", -2), -2);
        }
    };
    everyPath(true);
    // The same calls run on a thread that the VM did not create. It is joined before the test
    // ends, because destroying a joinable std::thread terminates the process.
    std::thread native(everyPath, false);
    native.join();
    EXPECT_FALSE(jvm::pendingJavaException());
}

TEST(JavaCallHelper, NativeThreadsAreAttachedUnderTheirNameAndDetachedAtTheirEnd) {
    std::thread native([] {
        // The name has to be set before the first SDK call, since that call attaches the thread
        // and Java sees the name it has at that moment. Linux allows 15 characters, and this one
        // has 10.
        pthread_setname_np(pthread_self(), "nimbo-test");
        EXPECT_EQ(nimbo::DeviceInfoManager::getInstance()->getLanguageTag(), "en-US");
    });
    // Detaching happens when the thread ends, so the number of live Java threads under this name
    // is asked only after the join; before it, the thread could still be counted.
    native.join();
    const auto calls = callsOf("NBHelper", "getLanguageTag");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].thread, "nimbo-test");
    EXPECT_EQ(jvm::callStaticString("puzzle/harness/JavaThreads", "liveThreads",
                                    "(Ljava/lang/String;)Ljava/lang/String;", {"nimbo-test"}),
              "0");
    // A Java thread that enters a native belongs to the VM: it is used, never detached by the SDK.
    jvm::fireOn("java-owned", "NBHelper", "getDeviceIdEx");
    // The call runs on another thread. Its records are read only after the Java side has been
    // drained, otherwise the list could still be empty.
    jvm::drainJava();
    const auto asked = callsOf("NBHelper", "getIDFA");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().thread, "java-owned");
}

TEST(DeviceInfoManager, TheDeviceIdIsTheFirstNonEmptySourceAndIsKept) {
    jvm::answer("NBHelper", "getIDFA", "\"\"");
    jvm::answer("NBHelper", "getAdjustId", "\"abc\"");
    jvm::answer("NBHelper", "getUUID", "\"uuid-1\"");
    nimbo::DeviceInfoManager* device = nimbo::DeviceInfoManager::getInstance();
    // The empty IDFA is passed over, and the Adjust id "abc" wins over the UUID although both have
    // an answer.
    EXPECT_EQ(device->getDeviceId(), "abc");
    // A source that gets a value later must not replace an id already handed out, or one device
    // would appear under two ids.
    jvm::answer("NBHelper", "getIDFA", "\"later\"");
    EXPECT_EQ(device->getDeviceId(), "abc");
    EXPECT_EQ(callsOf("NBHelper", "getIDFA").size(), 1u) << "a known id asks no source";
    // The id is also written to the key-value store, and the Adjust id has an entry of its own
    // there, so neither lives in memory alone.
    const std::string stored = nimbo::UserDefaultManager::getInstance()->getStringForKey("NBDeviceId", "");
    EXPECT_EQ(stored, "abc");
    EXPECT_EQ(nimbo::UserDefaultManager::getInstance()->getStringForKey("NBAdjustID", ""), "abc");
    // Java asks through its own entry point and has to get the same id as the C++ callers.
    EXPECT_EQ(jvm::callStaticString(sdkClass("NBHelper").c_str(), "getDeviceIdEx", "()Ljava/lang/String;"),
              "abc");
}

TEST(DeviceInfoManager, WithEverySourceEmptyNothingIsStoredAndTheSourcesAreAskedAgain) {
    for (const char* method : {"getIDFA", "getAdjustId", "getUUID"}) {
        jvm::answer("NBHelper", method, "\"\"");
    }
    nimbo::DeviceInfoManager* device = nimbo::DeviceInfoManager::getInstance();
    EXPECT_EQ(device->getDeviceId(), "");
    EXPECT_EQ(device->getDeviceId(), "");
    // Two calls give two questions to the source: an empty id does not count as known, so a source
    // that answers later can still supply it.
    EXPECT_EQ(callsOf("NBHelper", "getIDFA").size(), 2u);
    // The default "none" tells an absent key from a stored empty text, which would come back as
    // "".
    EXPECT_EQ(nimbo::UserDefaultManager::getInstance()->getStringForKey("NBDeviceId", "none"), "none");
    jvm::answer("NBHelper", "getUUID", "null");
    EXPECT_EQ(device->getDeviceId(), "") << "a null answer is an empty text";
}

TEST(DeviceInfoManager, EveryFactReachesItsJavaMethod) {
    nimbo::DeviceInfoManager* device = nimbo::DeviceInfoManager::getInstance();
    // The answer is in upper case and the table expects "us": getCountry lowers the letters. The
    // Java entry point at the end of the test still gives "US".
    jvm::answer("NBHelper", "getCountry", "\"US\"");
    // An offset of -3.5 hours (-12600 / 3600) is negative and not a whole hour, so a lost sign or
    // rounding to hours would show.
    jvm::answer("NBHelper", "localTimeZoneSecondsFromGMT", "-12600");
    jvm::answer("NBHelper", "getAppIsInstalled", "true");
    jvm::setMetaData("OrvaneStaAppID", "app-7");
    // Each row turns its result into text so that one loop can check them all. args are the exact
    // arguments Java must receive; expected is null where only the call itself is checked.
    const struct {
        const char* method;
        std::function<std::string()> call;
        const char* expected;
        JavaArgs args;
    } cases[] = {
        {"getCountry", [&] { return device->getCountry(); }, "us", {}},
        {"getLanguage", [&] { return device->getLanguageCode(); }, "en", {}},
        {"getLanguageTag", [&] { return device->getLanguageTag(); }, "en-US", {}},
        {"getPackageName", [&] { return device->getPackageName(); }, buildsettings::appPackageName, {}},
        {"getAppVersion", [&] { return device->getAppVersion(); }, buildsettings::appVersionName, {}},
        {"getAppVersionCode", [&] { return device->getBuildVersion(); }, "1", {}},
        {"getDeviceWidth", [&] { return std::to_string(device->getDeviceWidth()); }, "1080", {}},
        {"getDeviceHeight", [&] { return std::to_string(device->getDeviceHeight()); }, "1920", {}},
        {"getUserAgent", [&] { return device->getUserAgent(); }, "nimbo-test", {}},
        {"getNetworkIsAvailable", [&] { return std::to_string(device->getNetworkIsAvailable()); }, "1", {}},
        {"localTimeZoneSecondsFromGMT",
         [&] { return std::to_string(device->localTimeZoneSecondsFromGMT()); },
         "-12600",
         {}},
        {"getMetaData",
         [&] { return device->getAppInfoForKey("OrvaneStaAppID"); },
         "app-7",
         {"OrvaneStaAppID"}},
        {"getAppIsInstalled",
         [&] { return std::to_string(device->getAppIsInstalled("com.example.one")); },
         "1",
         {"com.example.one"}},
        {"openStoreURL",
         [&] {
             device->openStoreURL("com.example.one", "https://store/one", nimbo::StoreJumpAction{});
             return std::string();
         },
         "",
         {"com.example.one", "https://store/one"}},
        {"getLocalizedString",
         [] { return nimbo::Localization::getLocalizedString("title"); },
         nullptr,
         {"title"}},
    };
    for (const auto& c : cases) {
        // Records left by the setup or by the previous row are dropped, so that the count of one
        // below belongs to this row alone.
        jvm::take();
        const std::string value = c.call();
        // The guard is needed because comparing a std::string with a null pointer is undefined.
        if (c.expected) {
            EXPECT_EQ(value, c.expected) << c.method;
        }
        const auto calls = jvm::take();
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].args, c.args) << c.method;
    }
    // Checked outside the table because this call goes to the class Extension, and the rows do not
    // compare the class.
    device->openDownloadURL("com.example.one", "One", "https://store/one.apk");
    const auto download = jvm::take();
    ASSERT_EQ(download.size(), 1u);
    EXPECT_EQ(download[0].cls, "Extension");
    EXPECT_EQ(download[0].args, (JavaArgs{"com.example.one", "One", "https://store/one.apk"}));
    EXPECT_EQ(jvm::callStaticString(sdkClass("NBHelper").c_str(), "getCountryCodeEx", "()Ljava/lang/String;"),
              "US");
}

TEST(DeviceInfoManager, LanguageIsAskedEveryTimeUnlessOverridden) {
    nimbo::DeviceInfoManager* device = nimbo::DeviceInfoManager::getInstance();
    // The results are ignored on purpose; only the number of questions that reach Java matters
    // here.
    device->getLanguageCode();
    device->getLanguageCode();
    EXPECT_EQ(callsOf("NBHelper", "getLanguage").size(), 2u);
    // An empty code set first must not stop the later "fr" from taking effect. Neither setter nor
    // the overridden read asks Java, so the count stays at 2.
    device->setLanguageCode("");
    device->setLanguageCode("fr");
    EXPECT_EQ(device->getLanguageCode(), "fr");
    EXPECT_EQ(callsOf("NBHelper", "getLanguage").size(), 2u);
}

TEST(DeviceInfoManager, ThePlatformComesFromTheMetaDataOnce) {
    std::string key = kSdk + ".platform";
    // Metadata keys use dots where the package constant has slashes: a package "a/b" gives the key
    // "a.b.platform".
    for (char& c : key) {
        c = c == '/' ? '.' : c;
    }
    jvm::setMetaData(key, "amazon");
    nimbo::DeviceInfoManager* device = nimbo::DeviceInfoManager::getInstance();
    EXPECT_EQ(device->getPlatform(), nimbo::kPlatformAmazon);
    // The metadata changes after the first read, yet the answer must stay the same. The single
    // recorded question shows that the value was kept, not read again.
    jvm::setMetaData(key, "h5");
    EXPECT_EQ(device->getPlatform(), nimbo::kPlatformAmazon);
    const auto asked = callsOf("NBHelper", "getMetaData");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args, (JavaArgs{key}));
}

TEST(DeviceInfoManager, WithoutPlatformMetaDataTheStoreIsGooglePlay) {
    // The platform is kept once it has been read, so this holds only if no earlier case in the
    // same process has already read another one.
    EXPECT_EQ(nimbo::DeviceInfoManager::getInstance()->getPlatform(), nimbo::kPlatformGooglePlay);
}

TEST(UserDefaultManager, ValuesRoundTripThroughTheJavaStore) {
    nimbo::UserDefaultManager* store = nimbo::UserDefaultManager::getInstance();
    store->setBoolForKey("b", true);
    store->setIntegerForKey("i", -42);
    store->setFloatForKey("f", 0.1f);
    // 1e-300 is below the range of float and would become 0 if the value passed through one
    // anywhere. Likewise 0.1f has no exact binary form, and the exact comparison below allows no
    // rounding on the way.
    store->setDoubleForKey("d", 1e-300);
    // U+1F600 takes two UTF-16 units and four UTF-8 bytes, but six bytes in JNI's modified UTF-8,
    // so a path that mixes the two encodings would change the text.
    store->setStringForKey("s", "a\U0001F600b");
    store->flush();
    EXPECT_TRUE(store->getBoolForKey("b", false));
    EXPECT_EQ(store->getIntegerForKey("i", 0), -42);
    EXPECT_EQ(store->getFloatForKey("f", 0.0f), 0.1f);
    EXPECT_EQ(store->getDoubleForKey("d", 0.0), 1e-300);
    EXPECT_EQ(store->getStringForKey("s", ""), "a\U0001F600b");
    EXPECT_EQ(store->getStringForKey("absent", "dflt"), "dflt");
    // A null key gives the default instead of being passed on as a key.
    EXPECT_EQ(store->getIntegerForKey(nullptr, 5), 5);
    jvm::answerOnce("NBUserDefault", "getStringForKey", "null");
    EXPECT_EQ(store->getStringForKey("s", "dflt"), "") << "a null answer is an empty text, not the default";
}

// Returns all bytes of the file. A file that cannot be opened reads as empty text, so callers that
// look for the absence of something must also check that the file has content.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(UserDefaultManager, SecretsAreKeptEncryptedUnderAKeyOfTheirOwnAndMaskedInTheRecords) {
    nimbo::UserDefaultManager* store = nimbo::UserDefaultManager::getInstance();
    // The emoji checks the conversion. The part searched for in the files is plain ASCII, so it
    // would be found even where JSON escapes the emoji.
    const std::string secret = "secret-value-\U0001F600-of-the-case";
    store->setSecureStringForKey("cloud_token", secret);
    EXPECT_TRUE(store->hasSecureStore());
    EXPECT_EQ(store->getSecureStringForKey("cloud_token", ""), secret);
    EXPECT_EQ(store->getSecureStringForKey("absent", "dflt"), "dflt");
    const std::string folder = jvm::writableDir() + "/";
    for (const char* file : {"NBUserDefault.secure.json", "NBUserDefault.key", "NBUserDefault.json"}) {
        EXPECT_EQ(readFile(folder + file).find("secret-value"), std::string::npos) << file;
    }
    // Without this the search above would prove nothing, because a missing file contains no secret
    // either.
    EXPECT_FALSE(readFile(folder + "NBUserDefault.secure.json").empty());
    // The key file must be readable and writable by its owner and by nobody else, mode 0600. The
    // mask drops bits outside the nine permission bits before the comparison.
    EXPECT_EQ(
        std::filesystem::status(folder + "NBUserDefault.key").permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto writes = jvm::callsOf(jvm::take(), "NBUserDefault", "setSecureStringForKey");
    ASSERT_EQ(writes.size(), 1u);
    // The harness records a placeholder for the value, so the secret does not appear in the record
    // of calls either.
    EXPECT_EQ(writes[0].args, (jvm::JavaArgs{"cloud_token", "(secret)"}));

    // Opens the Java store again on the same folder, which stands for a new start of the app
    // within one test process.
    const auto reopen = [&folder] {
        jvm::callStaticVoid("puzzle/harness/SecureUserDefaults", "open", "(Ljava/lang/String;)V", {folder});
    };
    reopen();
    EXPECT_EQ(store->getSecureStringForKey("cloud_token", ""), secret) << "the next start reads it back";
    // The key goes first and the store is reopened after it, so that the new start finds the
    // encrypted file but no key. The default "gone" differs from the "" used before, which shows
    // that the default was returned.
    std::filesystem::remove(folder + "NBUserDefault.key");
    reopen();
    EXPECT_EQ(store->getSecureStringForKey("cloud_token", "gone"), "gone")
        << "without its key nothing decrypts";
}

TEST(FileManager, WritablePathAndAssetsThroughTheJavaSide) {
    nimbo::FileManager* files = nimbo::FileManager::getInstance();
    // The path ends in a slash, so callers append a file name directly, as the next step does.
    EXPECT_EQ(files->getWritablePath(), jvm::writableDir() + "/");
    const std::string saved = files->getWritablePath() + "appconfig.json";
    EXPECT_TRUE(files->writeStringToFile("{}", saved));
    EXPECT_EQ(files->getStringFromFile(saved), "{}");

    const std::string asset = "Configs/JSON/ccbconfig.json";
    // The reference bytes are read straight from disk, past the SDK. The ASSERT matters because a
    // wrong path would give empty text here.
    const std::string onDisk = readFile(jvm::assetRoot() + "/" + asset);
    ASSERT_FALSE(onDisk.empty());
    for (const std::string& path : {asset, "assets/" + asset}) {
        EXPECT_TRUE(files->isFileExist(path)) << path;
        EXPECT_EQ(files->getStringFromFile(path), onDisk) << path;
        // The second argument asks for a closing NUL, so the buffer is one byte longer than the
        // file and can be read as a C string.
        const auto data = files->getData(path, true);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->size(), onDisk.size() + 1);
        EXPECT_EQ(data->back(), '\0');
    }
    EXPECT_EQ(files->getDataFromFile("Configs/JSON/missing.json"), nullptr);
    EXPECT_FALSE(files->isFileExist("Configs/JSON/missing.json"));
    EXPECT_EQ(files->getDataFromFile("../CMakeLists.txt"), nullptr) << "an asset name never leaves the root";
    EXPECT_FALSE(files->isFileExist("xassets/" + asset)) << "only a leading assets/ is removed";
}

TEST(Error, NetworkReasonsCarryTheTwoLetterDeviceCountry) {
    // This error is lost, not queued: the loop is stepped after a callback has been set, and
    // "dropped" is still absent from the reasons.
    nimbo::Error::handleError(nimbo::Error::NetworkError, "Sta", "dropped");
    EXPECT_TRUE(callsOf("NBHelper", "getCountry").empty()) << "no callback: the country is not asked";
    std::vector<std::string> reasons;
    nimbo::Error::setCallback(
        [&reasons](const std::string& name, const std::string&, const std::string& reason) {
            reasons.push_back(name + " " + reason);
        });
    // The country is put in lower case before the reason with a bar, "de|timeout", for
    // NetworkError only; the ServerReturnError below keeps its plain "timeout".
    jvm::answer("NBHelper", "getCountry", "\"DE\"");
    nimbo::Error::handleError(nimbo::Error::NetworkError, "Sta", "timeout");
    nimbo::Error::handleError(nimbo::Error::ServerReturnError, "Sta", "timeout");
    // The changed answer must have no effect: the third error still carries "de" because the
    // country was read with the first reported one.
    jvm::answer("NBHelper", "getCountry", "\"FR\"");
    nimbo::Error::handleError(nimbo::Error::NetworkError, "Image Download", "Code: 6");
    nimbo::Schedule::getInstance()->update(0.0f);
    EXPECT_EQ(reasons, (std::vector<std::string>{"NBError_NetworkError de|timeout",
                                                 "NBError_ServerReturnError timeout",
                                                 "NBError_NetworkError de|Code: 6"}));
    EXPECT_EQ(callsOf("NBHelper", "getCountry").size(), 1u) << "read once for the run";
}

TEST(Error, CountriesOfOtherLengthsLeaveReasonsAlone) {
    std::vector<std::string> reasons;
    nimbo::Error::setCallback([&reasons](const std::string&, const std::string&, const std::string& reason) {
        reasons.push_back(reason);
    });
    // Three letters are not a two-letter country code, so the reason must stay "timeout" and not
    // become "usa|timeout".
    jvm::answer("NBHelper", "getCountry", "\"USA\"");
    nimbo::Error::handleError(nimbo::Error::NetworkError, "Sta", "timeout");
    nimbo::Schedule::getInstance()->update(0.0f);
    EXPECT_EQ(reasons, std::vector<std::string>{"timeout"});
}

TEST(CoreEntryPoints, TheJavaTickDrivesTheLoopAndPauseAndResumeCallTheHooks) {
    std::int64_t now = 5'000'000;
    // The loop reads its time in microseconds from this source. It captures now by reference, so
    // the test moves time on by changing the variable, without sleeping.
    nimbo::Clock::setLoopSource([&now]() -> std::optional<std::int64_t> { return now; });
    int fired = 0;
    std::string firedOn;
    nimbo::Schedule::getInstance()->schedule(
        [&] {
            ++fired;
            char name[32] = "";
            pthread_getname_np(pthread_self(), name, sizeof name);
            firedOn = name;
        },
        1.0f, "retry");
    const std::string game = "OrvaneGameShow";
    // Time moves first, then Java fires the tick on its own thread. The drain makes the test wait
    // for it, so fired and firedOn are not read while the tick may still write them.
    auto tickAfter = [&game, &now](std::int64_t micros) {
        now += micros;
        jvm::fireOn("sdk-loop", game, "nativeMainLoop");
        jvm::drainJava();
    };
    tickAfter(0);  // the first tick of the process only starts the timer
    tickAfter(500'000);
    EXPECT_EQ(fired, 0);
    // The two half-second steps add up to the interval of 1.0 s, so the callback becomes due on
    // this tick and not on the one before.
    tickAfter(500'000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedOn, "sdk-loop");

    std::vector<std::string> hooks;
    nimbo::DeviceInfoManager::getInstance()->setSleepCallback([&hooks] { hooks.push_back("sleep"); });
    nimbo::DeviceInfoManager::getInstance()->setWeakupCallback([&hooks] { hooks.push_back("wake"); });
    jvm::fire(game, "nativeOnPause");
    jvm::fire(game, "nativeOnResume");
    jvm::drainJava();
    EXPECT_EQ(hooks, (std::vector<std::string>{"sleep", "wake"}));
    tickAfter(60'000'000);  // away for a minute: not counted
    EXPECT_EQ(fired, 1);
}

TEST(CoreEntryPoints, InitContextInstallsTheAdjustIdSource) {
    jvm::answer("NBHelper", "getAdjustId", "\"adj-9\"");
    // The test installs no source itself, so getting the Java answer at all shows that start-up
    // has done so.
    EXPECT_EQ(nimbo::DeviceInfoManager::getInstance()->getAdjustId(), "adj-9");
    EXPECT_EQ(nimbo::DeviceInfoManager::getInstance()->getAdjustId(), "adj-9");
    EXPECT_EQ(callsOf("NBHelper", "getAdjustId").size(), 1u) << "a known id is kept";
}

TEST(CoreEntryPoints, DecryptUnscramblesWithTheBuildKey) {
    const std::string key = nimbo::SdkSettings::get().kS3EncryptedResKey;
    const std::string extension = sdkClass("Extension");
    auto decrypt = [&extension](const JavaValue& text) {
        JNIEnv* env = jvm::env();
        jclass cls = env->FindClass(extension.c_str());
        jmethodID method = env->GetStaticMethodID(cls, "decrypt", "(Ljava/lang/String;)Ljava/lang/String;");
        jstring argument = JavaCallHelper::string2jstring(env, text.text());
        // Null has to arrive in Java as a real null and not as an empty string, so the string made
        // above is released and replaced.
        if (text.kind() == JavaValue::Kind::Null) {
            env->DeleteLocalRef(argument);
            argument = nullptr;
        }
        auto result = static_cast<jstring>(env->CallStaticObjectMethod(cls, method, argument));
        // The exception check comes straight after the call, since most JNI functions may not be
        // used while an exception is pending.
        EXPECT_FALSE(JavaCallHelper::clearException(env));
        std::u16string units;
        // A null result and an empty string both leave units empty, so callers of this lambda
        // cannot tell the two apart.
        if (result) {
            units.resize(static_cast<size_t>(env->GetStringLength(result)));
            env->GetStringRegion(result, 0, static_cast<jsize>(units.size()),
                                 reinterpret_cast<jchar*>(units.data()));
            env->DeleteLocalRef(result);
        }
        if (argument) {
            env->DeleteLocalRef(argument);
        }
        env->DeleteLocalRef(cls);
        return units;
    };
    const std::string plain = "{\"show_more_games\":true}";
    // XOR with the same key undoes itself, so scrambling the plain text here yields the input that
    // decrypt must turn back.
    EXPECT_EQ(decrypt(nimbo::StringUtil::xorstr(plain, key)), std::u16string(u"{\"show_more_games\":true}"));
    // The result stops at the first NUL byte.
    EXPECT_EQ(decrypt(nimbo::StringUtil::xorstr(std::string("ab\0cd", 5), key)), u"ab");
    // A result that is not UTF-8 reaches Java with U+FFFD in place of the bad bytes, not cut short.
    const std::u16string mixed = decrypt("\u00e9abc");
    ASSERT_GE(mixed.size(), 3u);
    EXPECT_NE(mixed.find(u'\ufffd'), std::u16string::npos);
    // The input is the bytes C3 A9 61 62 63, so 'c' has index 4 and meets key[4]. Finding it at
    // the end shows that the text after the bad bytes survived.
    EXPECT_EQ(mixed.back(), static_cast<char16_t>('c' ^ key[4]));
    EXPECT_EQ(decrypt(nullptr), u"");
    EXPECT_FALSE(jvm::pendingJavaException());
}

}  // namespace
