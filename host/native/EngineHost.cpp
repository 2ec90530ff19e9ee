// The engine's start-up and frame natives, called by the desktop host's Java main (the activity's
// role): start with a frame size, step frames, go to the background and back, inject input, and show
// the running screen through the engine's text view. Also what the host hands the SDK before any SDK
// code runs: the loopback server's ports and CA, and clocks it can move forward.

#include <jni.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>

#include "BuildSettings.h"
#include "androidshim/AndroidLogSink.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniRef.h"
#include "engine/platform/JniUtil.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/textview/ScreenText.h"
#include "sdk/core/Clock.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/stats/Sta.h"

namespace {

// Seconds the host has spent "away" (background N): the SDK device clock and the game clock run this
// far ahead of the system clock.
std::atomic<std::int64_t> gAwaySeconds{0};
std::once_flag gClocksInstalled;

std::int64_t systemMicros() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

jstring text(JNIEnv* env, const std::string& value) {
    return engine::JniUtil::newString(env, value).release();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativeStart(JNIEnv* env, jclass, jobject context,
                                                                  jstring assetRoot, jint width,
                                                                  jint height) {
    // On a device both logs go to the system log; here the host shows them on stderr.
    androidshim::AndroidLogSink::setEcho(true);
    engine::JniUtil::setClassLoaderFrom(env, context);
    engine::FileUtils::getInstance()->setAssetRoot(engine::JniUtil::toUtf8(env, assetRoot));
    engine::View::setDefaultFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    engineAppCreateHook(env);
    if (engine::Application* app = engine::Application::getInstance()) {
        app->launch();
    }
}

JNIEXPORT jboolean JNICALL Java_puzzle_harness_EngineHost_nativeStep(JNIEnv*, jclass, jfloat dt) {
    engine::Director* director = engine::Director::getInstance();
    director->step(dt);
    return director->hasEnded() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativePause(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::getInstance()) {
        app->enterBackground();
    }
}

JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativeResume(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::getInstance()) {
        app->enterForeground();
    }
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeTap(JNIEnv* env, jclass, jfloat x, jfloat y) {
    return text(env, engine::ScreenText::describeReport(engine::Input::tap(engine::Vec2(x, y))));
}

// The node showing exactly this text, else the topmost one whose text contains it.
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeTapText(JNIEnv* env, jclass, jstring shown) {
    using engine::ScreenText;
    const std::string wanted = engine::JniUtil::toUtf8(env, shown);
    const ScreenText::Match match =
        ScreenText::findByText(wanted) ? ScreenText::Match::Exact : ScreenText::Match::Contains;
    return text(env, ScreenText::tapText(wanted, match).describe());
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeDump(JNIEnv* env, jclass) {
    engine::Director* director = engine::Director::getInstance();
    std::string out = "frame " + std::to_string(director->getTotalFrames());
    if (director->hasEnded()) {
        return text(env, out + ", engine ended\n");
    }
    out += director->getRunningScene() ? "\n" : ", no running scene\n";
    return text(env, out + engine::ScreenText::describeScreen());
}

// The app's package and version name from the build settings: whose configuration files the loopback
// server serves, and the version the Java side reports unless the host is told another.
JNIEXPORT jobjectArray JNICALL Java_puzzle_harness_EngineHost_nativeAppFacts(JNIEnv* env, jclass) {
    const char* const arguments[] = {buildsettings::appPackageName, buildsettings::appVersionName};
    const jsize count = static_cast<jsize>(sizeof arguments / sizeof arguments[0]);
    engine::JniLocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
    jobjectArray array = env->NewObjectArray(count, stringClass.get(), nullptr);
    for (jsize i = 0; array && i < count; ++i) {
        env->SetObjectArrayElement(array, i, engine::JniUtil::newString(env, arguments[i]).get());
    }
    return array;
}

// Fills the SDK settings' placeholders with the loopback server's ports and CA file. Answers the
// statistics root the SDK will use, or "" when the settings were already fixed.
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeUseLoopback(JNIEnv* env, jclass, jint plain,
                                                                           jint tls, jstring caFile) {
    const bool provided = nimbo::SdkSettings::provide("plain", std::to_string(plain)) &&
                          nimbo::SdkSettings::provide("tls", std::to_string(tls)) &&
                          nimbo::SdkSettings::provide("ca", engine::JniUtil::toUtf8(env, caFile));
    return text(env, provided ? nimbo::SdkSettings::get().kStaBaseURL : std::string());
}

// Moves the host's injectable clocks forward, as if the app had been away that long. The SDK loop
// clock is left alone: the loop measures no step on its first tick after a resume.
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeAdvanceClocks(JNIEnv* env, jclass,
                                                                             jlong seconds) {
    // The SDK device clock and the game clock are one source: setting it moves both.
    std::call_once(gClocksInstalled, [] {
        nimbo::Sta::setClockSource([] { return systemMicros() + gAwaySeconds.load() * 1000000; });
    });
    gAwaySeconds += static_cast<std::int64_t>(seconds);
    return text(env, "the SDK device clock reads " + std::to_string(nimbo::Clock::deviceSeconds()) +
                         " and the game clock " +
                         std::to_string(static_cast<std::int64_t>(nimbo::Sta::getTimeSinceEpoch())) + " (" +
                         std::to_string(gAwaySeconds.load()) + " s ahead)");
}

}  // extern "C"
