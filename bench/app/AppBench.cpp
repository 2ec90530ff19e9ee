// What a player waits for at a cold start: from the creation hook to the end of the loading scene's
// first frame, on a new player's empty data folder (/0) and on a returning player's (/1). Each run is
// a fresh child process, as every start of the app is; the child times itself and tells the parent.
#include <benchmark/benchmark.h>
#include <jni.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniUtil.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// In the child: the data folder and the packaged assets, as the host gives them.
void prepareProcess(const std::string& dataFolder) {
    engine::Log::setEcho(false);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(PUZZLE_ASSET_ROOT);
    files->setWritableDirectory(dataFolder);
    engine::View::setDefaultFrameSize(engine::Size(1080.0f, 1920.0f));
}

bool loadingSceneRuns() {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return false;
    }
    for (const engine::Node* child : scene->getChildren()) {
        if (std::strcmp(child->kindName(), "UI_LoadingScene") == 0) {
            return true;
        }
    }
    return false;
}

// In the child: the timed start; a negative figure when the loading scene did not show.
double timedColdStart() {
    const auto start = std::chrono::steady_clock::now();
    engineAppCreateHook(nullptr);
    engine::Application::getInstance()->launch();
    engine::Director::getInstance()->step(kFrame);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return loadingSceneRuns() ? spent.count() : -1.0;
}

// In the child: a first session played on past the loading scene, written out as a kill would leave it.
double firstSession() {
    engineAppCreateHook(nullptr);
    engine::Application::getInstance()->launch();
    for (int frame = 0; frame < 240; ++frame) {
        engine::Director::getInstance()->step(kFrame);
    }
    return engine::KeyValueStore::getInstance()->flush() ? 0.0 : -1.0;
}

// Runs the work in a fresh child process and returns its figure; negative when the child failed.
double inChild(const std::string& dataFolder, double (*work)()) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return -1.0;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        prepareProcess(dataFolder);
        const double figure = work();
        const ssize_t written = ::write(pipeEnds[1], &figure, sizeof figure);
        // No exit handlers: the parent's own singletons were copied into the child and are not its own.
        ::_exit(written == sizeof figure ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    double figure = -1.0;
    if (child < 0 || ::read(pipeEnds[0], &figure, sizeof figure) != sizeof figure) {
        figure = -1.0;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0 &&
        (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
        figure = -1.0;
    }
    return figure;
}

void BM_ColdStart(benchmark::State& state) {
    const bool returning = state.range(0) == 1;
    testsupport::TempDir played;
    if (returning && inChild(played.path(), firstSession) < 0.0) {
        state.SkipWithError("the first session failed");
        return;
    }
    for (auto _ : state) {
        // A returning player starts from the same folder every time; a new one from an empty one.
        auto fresh = std::make_unique<testsupport::TempDir>();
        if (returning) {
            std::filesystem::copy(played.path(), fresh->path(), std::filesystem::copy_options::recursive);
        }
        const double seconds = inChild(fresh->path(), timedColdStart);
        if (seconds < 0.0) {
            state.SkipWithError("the loading scene did not show");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ColdStart)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
