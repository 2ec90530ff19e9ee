// The queue survives the process: the recorder runs in child processes of this program (the case
// StaChildProcess.Run, which does nothing unless a parent case starts it), which are killed at
// chosen and at random instants, or return from main while work is still under way.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <rapidjson/document.h>

#include "sdk/core/AsyncTask.h"
#include "sdk/core/Schedule.h"
#include "sdk/stats/HttpQueue.h"
#include "sdk/stats/Sta.h"
#include "tests/sdk_stats/StatsTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::Sta;
using statstest::kBatchRoute;

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void tick() {
    nimbo::Schedule::getInstance()->update(0.0f);
}

// The child. STA_CHILD_MODE:
// - "record": queues bonus records named r<run>-<n> without end, and appends each name to the
//   witness file once its insert has been committed (a worker task queued after the insert runs only
//   after it);
// - "drain": only starts the recorder and ticks the loop, so rows left by earlier runs go out;
// - "exit": queues records and forwarded requests, lets a batch and a request go out until
//   STA_CHILD_GO exists, queues more and returns at once.
TEST(StaChildProcess, Run) {
    const std::string mode = env("STA_CHILD_MODE");
    if (mode.empty()) {
        GTEST_SKIP() << "runs only as the child of a crash or exit case";
    }
    jvm::answer("NBHelper", "getWritablePath", "\"" + env("STA_CHILD_DIR") + "\"");
    Sta* sta = Sta::getInstance();
    sta->start("app-1", "dev-1", "1");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    if (mode == "record") {
        const int witness = ::open(env("STA_CHILD_WITNESS").c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
        ASSERT_GE(witness, 0);
        const std::string run = env("STA_CHILD_RUN");
        for (int n = 0; std::chrono::steady_clock::now() < until; ++n) {
            const std::string name = "r" + run + "-" + std::to_string(n);
            sta->onBonus(name.c_str(), n);
            nimbo::addAsyncTask(
                [witness, line = name + "\n"] {
                    return ::write(witness, line.data(), line.size()) == static_cast<ssize_t>(line.size());
                },
                nullptr);
            tick();
            if (n % 4 == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    } else if (mode == "drain") {
        while (std::chrono::steady_clock::now() < until) {
            tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    } else if (mode == "exit") {
        // The request queue shares the worker: a forwarded request is in flight at exit too.
        nimbo::HttpQueue* queue = nimbo::HttpQueue::getInstance();
        queue->start();
        const std::string forwarded = "https://127.0.0.1:" + env("PUZZLE_LOOPBACK_TLS") + "/forwarded";
        for (int n = 0; n < 100; ++n) {
            sta->onBonus("before", n);
            queue->add(forwarded);
        }
        // The parent says when the server holds this child's batch unanswered.
        const std::string go = env("STA_CHILD_GO");
        while (!std::filesystem::exists(go) && std::chrono::steady_clock::now() < until) {
            tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int n = 0; n < 100; ++n) {
            sta->onBonus("after", n);
            queue->add(forwarded);
        }
    }
}

class StaCrashTest : public statstest::StatsTest {
protected:
    // Starts this program as a child in the given mode.
    pid_t spawn(const std::string& mode, const std::string& dir, int run = 0) {
        return statstest::spawnChild(
            "StaChildProcess.Run",
            {"STA_CHILD_MODE=" + mode, "STA_CHILD_DIR=" + dir, "STA_CHILD_RUN=" + std::to_string(run),
             "STA_CHILD_WITNESS=" + witnessFile(), "STA_CHILD_GO=" + dir + "/go"});
    }

    static void killAndReap(pid_t child) { statstest::killAndReap(child); }

    std::string queueDir() const { return jvm::writableDir() + "/queue"; }
    std::string witnessFile() const { return jvm::writableDir() + "/witness.txt"; }

    std::set<std::string> witnessed() const {
        std::set<std::string> names;
        std::ifstream in(witnessFile());
        for (std::string line; std::getline(in, line);) {
            names.insert(line);
        }
        return names;
    }

    // How often the server received each record, by its name.
    std::map<std::string, int> received() {
        std::map<std::string, int> counts;
        for (const loopback::Request& request : server().requests("POST", kBatchRoute)) {
            for (const std::string& name : namesIn(request)) {
                ++counts[name];
            }
        }
        return counts;
    }

    static std::vector<std::string> namesIn(const loopback::Request& request) {
        std::vector<std::string> names;
        rapidjson::Document body;
        body.Parse(request.content().c_str(), request.content().size());
        if (!body.IsObject() || !body.HasMember("/sta/bonus") || !body["/sta/bonus"].IsArray()) {
            return names;
        }
        for (const auto& row : body["/sta/bonus"].GetArray()) {
            if (row.IsObject() && row.HasMember("type") && row["type"].IsString()) {
                names.emplace_back(row["type"].GetString());
            }
        }
        return names;
    }
};

TEST_F(StaCrashTest, EveryCommittedRecordReachesTheServerAcrossKills) {
    std::filesystem::create_directories(queueDir());
    std::atomic<pid_t> child{-1};
    std::atomic<bool> stopped{false};
    loopback::Answer acceptAfterStop;
    // The first batch is accepted with the child frozen before it can read the answer: killed then,
    // it dies after the server took the batch and before its rows were deleted.
    acceptAfterStop.bodyFrom = [&child, &stopped](const loopback::Request&) {
        if (!stopped.exchange(true)) {
            ::kill(child.load(), SIGSTOP);
        }
        return std::string("{}");
    };
    server().script("POST", kBatchRoute, {acceptAfterStop});
    child = spawn("record", queueDir(), 0);
    ASSERT_GT(child.load(), 0);
    ASSERT_TRUE(server().waitFor("POST", kBatchRoute, 1, std::chrono::seconds(30)));
    killAndReap(child);
    const std::vector<std::string> frozenBatch = namesIn(server().requests("POST", kBatchRoute).front());
    ASSERT_FALSE(frozenBatch.empty());

    loopback::Answer ok;
    ok.body = "{}";
    server().script("POST", kBatchRoute, {ok});
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> instant(0, 1500);
    for (int run = 1; run <= 20; ++run) {
        const pid_t recorder = spawn("record", queueDir(), run);
        ASSERT_GT(recorder, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(instant(random)));
        killAndReap(recorder);
    }

    const std::set<std::string> committed = witnessed();
    ASSERT_FALSE(committed.empty());
    const pid_t drain = spawn("drain", queueDir());
    auto allIn = [this, &committed] {
        const std::map<std::string, int> got = received();
        for (const std::string& name : committed) {
            if (!got.count(name)) {
                return false;
            }
        }
        return true;
    };
    // The drain may need many batches on a busy machine: it is given up on only once no batch has come
    // for a while, and the batches are read again only when a new one has come.
    const auto batches = [this] { return server().count("POST", kBatchRoute); };
    size_t seen = batches();
    auto lastBatch = std::chrono::steady_clock::now();
    bool allArrived = allIn();
    while (!allArrived && std::chrono::steady_clock::now() - lastBatch < std::chrono::seconds(40)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const size_t now = batches();
        if (now != seen) {
            seen = now;
            lastBatch = std::chrono::steady_clock::now();
            allArrived = allIn();
        }
    }
    killAndReap(drain);

    const std::map<std::string, int> got = received();
    size_t lost = 0;
    for (const std::string& name : committed) {
        if (!got.count(name)) {
            ++lost;
            ADD_FAILURE() << name << " was committed but never reached the server (seed " << seed << ")";
            if (lost > 5) {
                break;
            }
        }
    }
    EXPECT_TRUE(allArrived) << "seed " << seed;
    for (const std::string& name : frozenBatch) {
        EXPECT_GE(got.count(name) ? got.at(name) : 0, 2)
            << name << ": accepted but not deleted, so sent again";
    }
}

TEST_F(StaCrashTest, AChildReturningFromMainWithWorkUnderWayExitsCleanly) {
    loopback::Answer slow;
    slow.body = "{}";
    slow.delayBeforeStatus = std::chrono::seconds(8);
    server().script("POST", kBatchRoute, {slow});
    server().script("GET", "/forwarded", {slow});
    constexpr int kRuns = 50;
    constexpr int kAtOnce = 10;
    for (int first = 0; first < kRuns; first += kAtOnce) {
        std::vector<pid_t> children;
        std::vector<std::string> dirs;
        for (int run = first; run < first + kAtOnce; ++run) {
            dirs.push_back(jvm::writableDir() + "/exit-" + std::to_string(run));
            std::filesystem::create_directories(dirs.back());
            children.push_back(spawn("exit", dirs.back(), run));
            ASSERT_GT(children.back(), 0);
        }
        // Every child of the group has its batch at the server, unanswered, before it returns.
        const size_t expected = static_cast<size_t>(first + kAtOnce);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (server().count("POST", kBatchRoute) < expected &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(server().count("POST", kBatchRoute), expected) << "each child sends one batch";
        while (server().count("GET", "/forwarded") < expected &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(server().count("GET", "/forwarded"), expected) << "one forwarded request at a time";
        for (const std::string& dir : dirs) {
            std::ofstream(dir + "/go") << "go";
        }
        for (size_t i = 0; i < children.size(); ++i) {
            int status = 0;
            ASSERT_EQ(::waitpid(children[i], &status, 0), children[i]);
            const int run = first + static_cast<int>(i);
            ASSERT_TRUE(WIFEXITED(status)) << "run " << run << " ended by signal " << WTERMSIG(status);
            EXPECT_EQ(WEXITSTATUS(status), 0) << "run " << run;
        }
    }
}

}  // namespace
