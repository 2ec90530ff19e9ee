// Natives called from Java threads: the messenger hands its work to the engine thread, the share
// service runs on the calling thread.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniUtil.h"
#include "engine/scene/Director.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

TEST(JavaEntries, MessengerCallFromAJavaThreadRunsOnlyAtTheNextFrameOnTheEngineThread) {
    engine::Director* director = engine::Director::getInstance();
    jvm::fireOn("ads-thread", "UnityMessenger", "onAppQuitN");
    jvm::drainJava();
    // The Java call has returned, and nothing happened on its thread.
    EXPECT_FALSE(director->isEndRequested());
    director->step(1.0f / 60);
    EXPECT_TRUE(director->isEndRequested());
    EXPECT_FALSE(jvm::pendingJavaException());
}

TEST(JavaEntries, ShareServiceRunsOnTheCallingThread) {
    jvm::fire("PubShareService", "endDirector");
    jvm::drainJava();
    EXPECT_EQ(engine::Log::count("---endDirector"), 1u);
    jvm::fire("PubShareService", "pictureDidSave");
    jvm::drainJava();
    EXPECT_EQ(engine::Log::count("---endDirector"), 1u);
}

TEST(JavaEntries, EngineAndSdkNameOneWritableDirectory) {
    // Set by the environment's start-up through setWritablePaht, like the app does.
    EXPECT_EQ(engine::FileUtils::getInstance()->writableDirectory(), jvm::writableDir() + "/");
    const std::string helper = jvm::classPath(jvm::Role::Sdk, "NBHelper");
    engine::JniMethodInfo m;
    ASSERT_TRUE(
        engine::JniUtil::getStaticMethodInfo(m, helper.c_str(), "getWritablePath", "()Ljava/lang/String;"));
    engine::JniLocalRef<jstring> path(
        m.env, static_cast<jstring>(m.env->CallStaticObjectMethod(m.classRef.get(), m.methodID)));
    ASSERT_FALSE(engine::JniUtil::clearException(m.env));
    EXPECT_EQ(engine::JniUtil::toUtf8(m.env, path.get()) + "/",
              engine::FileUtils::getInstance()->writableDirectory());

    // A path with characters beyond the basic plane arrives as written.
    jvm::fire("PubShareService", "setWritablePaht", {"/tmp/d\xC3\xA9j\xC3\xA0-\xF0\x9F\x98\x80"});
    jvm::drainJava();
    EXPECT_EQ(engine::FileUtils::getInstance()->writableDirectory(),
              "/tmp/d\xC3\xA9j\xC3\xA0-\xF0\x9F\x98\x80/");
}

}  // namespace
