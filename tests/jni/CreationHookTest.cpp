// The application-creation hook of the product library, without a JVM: it names itself in the
// Android log, hands the engine's Java VM to the SDK, and keeps only the newest application object.

#include <android/log.h>
#include <gtest/gtest.h>
#include <jni.h>

#include "androidshim/AndroidLogSink.h"
#include "engine/platform/JniUtil.h"
#include "engine/scene/Application.h"
#include "frame/AppShell.h"
#include "sdk/android/JavaCallHelper.h"

namespace {

TEST(CreationHook, CalledTwiceKeepsTheNewerApplicationAndHandsTheVmToTheSdk) {
    // Only stored and compared: no call goes through it.
    static int vmStandIn = 0;
    JavaVM* vm = reinterpret_cast<JavaVM*>(&vmStandIn);
    engine::JniUtil::setJavaVM(vm);
    ASSERT_EQ(nimbo::JavaCallHelper::getJavaVM(), nullptr);
    ASSERT_EQ(gAppShellHolder, nullptr);

    engineAppCreateHook(nullptr);
    AppShell* first = gAppShellHolder.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Application::getInstance(), first);
    EXPECT_EQ(nimbo::JavaCallHelper::getJavaVM(), vm);

    engineAppCreateHook(nullptr);
    AppShell* second = gAppShellHolder.get();
    EXPECT_NE(second, first);
    EXPECT_EQ(engine::Application::getInstance(), second);
    // The start-up calls the Java side, which the stand-in VM cannot answer: without a VM every call
    // takes its fallback.
    engine::JniUtil::setJavaVM(nullptr);
    nimbo::JavaCallHelper::setJavaVM(nullptr);
    // The hook only creates the object: the engine's start-up launches it afterwards.
    EXPECT_FALSE(second->hasLaunched());

    size_t lines = 0;
    for (const androidshim::AndroidLogRecord& r : androidshim::AndroidLogSink::records()) {
        EXPECT_EQ(r.priority, ANDROID_LOG_DEBUG);
        EXPECT_EQ(r.tag, "main");
        EXPECT_EQ(r.text, "engineAppCreateHook");
        ++lines;
    }
    EXPECT_EQ(lines, 2u);
}

}  // namespace
