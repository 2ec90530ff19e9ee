// Every Java call of the SDK core gives its neutral value or the caller's default when the Java side
// is not there: built into the plain SDK tests (no JVM at all) and into the JVM tests with the SDK's
// classes hidden from the app's class loader.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sdk/android/Localization.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/stats/Sta.h"

#ifdef SDK_TEST_JVM
#include "tests/support/jvm/JavaHarness.h"
#endif

namespace {

// Each row makes its calls and turns the answer into text, so that bools, numbers and strings fit
// one table. The defaults handed in, such as true, 7 and 1.5, differ from false and zero, which
// shows that the caller's default comes back and not just an empty value.
TEST(CoreFallbacks, EveryJavaCallGivesItsNeutralValue) {
#ifdef SDK_TEST_JVM
    // The classes are hidden before the first SDK call of this test, so that the calls below
    // cannot reach them.
    for (const char* name : {"NBHelper", "NBUserDefault", "Extension"}) {
        jvm::hideClass(jvm::Role::Sdk, name);
    }
#endif
    nimbo::DeviceInfoManager* device = nimbo::DeviceInfoManager::getInstance();
    nimbo::UserDefaultManager* store = nimbo::UserDefaultManager::getInstance();
    auto text = [](bool b) { return std::string(b ? "true" : "false"); };
    // The functions run later, in table order, so a row that writes does so only when its turn
    // comes. Not every neutral value is empty or zero: the device type 3, the platform 2 and the
    // name android are given without Java. Floating-point numbers appear with the six decimals of
    // std::to_string, so 1.5 is expected as 1.500000.
    const struct {
        const char* call;
        std::function<std::string()> value;
        const char* expected;
    } cases[] = {
        {"getBoolForKey", [&] { return text(store->getBoolForKey("k", true)); }, "true"},
        {"getIntegerForKey", [&] { return std::to_string(store->getIntegerForKey("k", 7)); }, "7"},
        {"getFloatForKey", [&] { return std::to_string(store->getFloatForKey("k", 1.5f)); }, "1.500000"},
        {"getDoubleForKey", [&] { return std::to_string(store->getDoubleForKey("k", 2.5)); }, "2.500000"},
        {"getStringForKey", [&] { return store->getStringForKey("k", "default"); }, "default"},
        {"setStringForKey",
         [&] {
             // An ordinary value is not kept in memory when the Java store is absent. Even after a
             // set and a flush, the read gives the caller's default.
             store->setStringForKey("k", "set");
             store->flush();
             return store->getStringForKey("k", "default");
         },
         "default"},
        // Without the Java side's secure store a secret is held in this process's memory only.
        {"setSecureStringForKey",
         [&] {
             // Read before anything is written, to show that the key starts out unset. The row
             // joins three answers: the default before the write, the held secret after it, and
             // false for the secure store. A secret is therefore readable within this process
             // although hasSecureStore says no, and a caller who needs it to last must ask that
             // first.
             const std::string before = store->getSecureStringForKey("secret", "default");
             store->setSecureStringForKey("secret", "held");
             return before + " " + store->getSecureStringForKey("secret", "default") + " " +
                    text(store->hasSecureStore());
         },
         "default held false"},
        {"getIDFA", [&] { return device->getIDFA(); }, ""},
        {"getUUID", [&] { return device->getUUID(); }, ""},
        {"getDeviceId", [&] { return device->getDeviceId(); }, ""},
        {"getAdjustId", [&] { return device->getAdjustId(); }, ""},
        {"getDeviceType", [&] { return std::to_string(device->getDeviceType()); }, "3"},
        {"getOSName", [&] { return device->getOSName(); }, "android"},
        {"getDeviceWidth", [&] { return std::to_string(device->getDeviceWidth()); }, "0"},
        {"getDeviceHeight", [&] { return std::to_string(device->getDeviceHeight()); }, "0"},
        {"getDeviceDirection", [&] { return std::to_string(device->getDeviceDirection()); }, "0"},
        {"getPackageName", [&] { return device->getPackageName(); }, ""},
        {"getAppVersion", [&] { return device->getAppVersion(); }, ""},
        {"getBuildVersion", [&] { return device->getBuildVersion(); }, ""},
        {"getAppInfoForKey", [&] { return device->getAppInfoForKey("OrvaneStaAppID"); }, ""},
        {"getCountry", [&] { return device->getCountry(); }, ""},
        {"getLanguageCode", [&] { return device->getLanguageCode(); }, ""},
        {"getLanguageTag", [&] { return device->getLanguageTag(); }, ""},
        {"getPlatform", [&] { return std::to_string(device->getPlatform()); }, "2"},
        {"getAppIsInstalled", [&] { return text(device->getAppIsInstalled("com.example.one")); }, "false"},
        {"getNetworkIsAvailable", [&] { return text(device->getNetworkIsAvailable()); }, "false"},
        {"localTimeZoneSecondsFromGMT", [&] { return std::to_string(device->localTimeZoneSecondsFromGMT()); },
         "0"},
        {"getUserAgent", [&] { return device->getUserAgent(); }, ""},
        {"openStoreURL",
         [&] {
             // Neither call's outcome is looked at, so the row shows only that both return when
             // there is no Java side to open anything. The fixed text gives the table something to
             // compare.
             device->openStoreURL("com.example.one", "https://store/one");
             device->openDownloadURL("com.example.one", "One", "https://store/one.apk");
             return std::string("done");
         },
         "done"},
        {"getWritablePath", [] { return nimbo::FileManager::getInstance()->getWritablePath(); }, ""},
        {"getLocalizedString", [] { return nimbo::Localization::getLocalizedString("key"); }, ""},
        {"getCountryCode", [] { return nimbo::Sta::getCountryCode(); }, ""},
    };
    for (const auto& c : cases) {
        // A failed row does not stop the loop, and the call's name tells which one it was.
        EXPECT_EQ(c.value(), c.expected) << c.call;
    }
#ifdef SDK_TEST_JVM
    EXPECT_TRUE(jvm::take().empty()) << "no stand-in was reached";
    // A failed class lookup raises a Java exception, and JNI allows hardly any further call while
    // one is pending. The fallbacks therefore have to clear it and not just return their value.
    EXPECT_FALSE(jvm::pendingJavaException());
#endif
}

}  // namespace
