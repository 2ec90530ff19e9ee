// The Linux stand-ins of the Android system libraries: assets under the asset root, and the log.

#include <android/asset_manager_jni.h>
#include <android/log.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/JniUtil.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

AAssetManager* managerOver(const std::string& root) {
    JNIEnv* env = jvm::env();
    engine::JniLocalRef<jclass> cls(env, env->FindClass("android/content/res/AssetManager"));
    jmethodID ctor = env->GetMethodID(cls.get(), "<init>", "(Ljava/lang/String;)V");
    engine::JniLocalRef<jstring> path = engine::JniUtil::newString(env, root);
    engine::JniLocalRef<jobject> java(env, env->NewObject(cls.get(), ctor, path.get()));
    EXPECT_FALSE(engine::JniUtil::clearException(env));
    return AAssetManager_fromJava(env, java.get());
}

std::string readAll(AAsset* asset) {
    std::string out;
    char buf[3];
    int n;
    while ((n = AAsset_read(asset, buf, sizeof buf)) > 0) {
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

TEST(AndroidShim, AssetsAreFilesUnderTheRootAndNamesCannotLeaveIt) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(jvm::writableDir()) / "assets";
    fs::create_directories(root / "Configs" / "JSON");
    std::ofstream(root / "Configs" / "JSON" / "ccbconfig.json") << "{\"list\":[]}";
    std::ofstream(fs::path(jvm::writableDir()) / "secret.txt") << "outside";

    AAssetManager* mgr = managerOver(root.string());
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(managerOver(root.string() + "/"), mgr);

    AAsset* asset = AAssetManager_open(mgr, "Configs/JSON/ccbconfig.json", AASSET_MODE_BUFFER);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(AAsset_getLength(asset), 11);
    EXPECT_EQ(readAll(asset), "{\"list\":[]}");
    EXPECT_EQ(AAsset_getRemainingLength(asset), 0);
    AAsset_close(asset);

    for (const char* name : {"../secret.txt", "Configs/../../secret.txt", "/etc/hostname", "", "Configs",
                             "Configs/JSON/missing.json", "..", "Configs/JSON/.."}) {
        EXPECT_EQ(AAssetManager_open(mgr, name, AASSET_MODE_BUFFER), nullptr) << name;
    }
    EXPECT_EQ(AAssetManager_fromJava(jvm::env(), nullptr), nullptr);
}

TEST(AndroidShim, LogRecordsPriorityTagAndWholeText) {
    __android_log_print(ANDROID_LOG_DEBUG, "NimboShow", "body %s %d", "{\"a\":1}", 7);
    __android_log_write(ANDROID_LOG_ERROR, "main", "plain");
    std::vector<androidshim::AndroidLogRecord> log = jvm::androidLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].priority, ANDROID_LOG_DEBUG);
    EXPECT_EQ(log[0].tag, "NimboShow");
    EXPECT_EQ(log[0].text, "body {\"a\":1} 7");
    EXPECT_EQ(log[1].tag, "main");
    EXPECT_EQ(log[1].text, "plain");
}

TEST(AndroidShim, CreationHookLogsItsNameUnderMainAndLoadingTheLibraryDidNotCallIt) {
    EXPECT_TRUE(jvm::androidLog().empty());
    engineAppCreateHook(jvm::env());
    std::vector<androidshim::AndroidLogRecord> log = jvm::androidLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].priority, ANDROID_LOG_DEBUG);
    EXPECT_EQ(log[0].tag, "main");
    EXPECT_EQ(log[0].text, "engineAppCreateHook");
    EXPECT_FALSE(jvm::pendingJavaException());
}

}  // namespace
