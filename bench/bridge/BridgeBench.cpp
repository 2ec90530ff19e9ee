// The two crossings of the bridge, through a real JVM without its JNI checks: a wrapper's call into a
// Java stand-in and back, and a messenger callback from a Java thread until its handler has run on
// the engine thread.

#include <benchmark/benchmark.h>

#include <atomic>
#include <string>
#include <thread>

#include "bench/support/CallRecordDrain.h"
#include "bridge/JavaBoundary.h"
#include "engine/platform/JniUtil.h"
#include "engine/scene/Director.h"
#include "shop/AdMgr.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

// hasAd(placement): one lookup, one Java string, the call, the boolean back.
void BM_WrapperCall(benchmark::State& state) {
    benchsupport::CallRecordDrain drain(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hasAdJNI("hall"));
        drain.afterCall();
    }
}
BENCHMARK(BM_WrapperCall);

// A Java thread calls onRewardedVideoCompletedN; the engine thread then steps one frame, in which the
// handler fires AdMgr's reward event. One iteration is one callback, from the Java call to the event.
void BM_CallbackToEngineThread(benchmark::State& state) {
    std::atomic<int64_t> requested{0};
    std::atomic<int64_t> called{0};
    std::atomic<bool> stop{false};
    int64_t rewards = 0;
    const auto* handle =
        AdMgr::sEventAdDidReward.add([&rewards](AdTypes, std::string, std::string) { ++rewards; });

    std::thread java([&] {
        JNIEnv* env = engine::JniUtil::getEnv();
        const std::string messenger = jvm::classPath(jvm::Role::HostApp, "UnityMessenger");
        engine::JniMethodInfo info;
        if (!engine::JniUtil::getStaticMethodInfo(info, messenger.c_str(), "onRewardedVideoCompletedN",
                                                  "(Ljava/lang/String;Ljava/lang/String;)V")) {
            stop = true;
            return;
        }
        engine::JniLocalRef<jstring> placement = engine::JniUtil::newString(env, "{\"id\":3,\"level\":7}");
        engine::JniLocalRef<jstring> extra = engine::JniUtil::newString(env, "");
        jvalue args[2];
        args[0].l = placement.get();
        args[1].l = extra.get();
        int64_t done = 0;
        while (!stop.load(std::memory_order_acquire)) {
            if (requested.load(std::memory_order_acquire) == done) {
                std::this_thread::yield();
                continue;
            }
            env->CallStaticVoidMethodA(info.classRef.get(), info.methodID, args);
            called.store(++done, std::memory_order_release);
        }
    });

    engine::Director* director = engine::Director::getInstance();
    int64_t iteration = 0;
    for (auto _ : state) {
        requested.store(++iteration, std::memory_order_release);
        while (called.load(std::memory_order_acquire) != iteration && !stop.load()) {
            std::this_thread::yield();
        }
        director->step(1.0f / 60);
    }
    stop = true;
    java.join();
    AdMgr::sEventAdDidReward.remove(handle);
    if (rewards != iteration) {
        state.SkipWithError("a callback did not reach the engine thread");
    }
}
BENCHMARK(BM_CallbackToEngineThread);

}  // namespace
