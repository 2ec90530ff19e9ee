// The cloud save's push: a 256 KiB save built into its request body and compressed whole, against
// the compression of the save's text alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/ZipUtil.h"
#include "sdk/core/network/HttpRequest.h"
#include "sdk/stats/Cloud.h"

namespace {

// A game's save as the Java side pushes it: a JSON document of levels, scores and texts, as long as
// asked.
std::string save(size_t size) {
    std::string text = "{\"levels\":[";
    std::uint32_t seed = 7;
    for (int level = 0; text.size() < size - 128; ++level) {
        seed = seed * 1664525u + 1013904223u;
        text += (level ? "," : "") + std::string("{\"id\":") + std::to_string(level) +
                ",\"score\":" + std::to_string(seed % 100000) + ",\"stars\":" + std::to_string(seed % 4) +
                ",\"board\":\"" + std::to_string(seed) + std::to_string(seed >> 7) + "\",\"name\":\"Level " +
                std::to_string(level) + "\"}";
    }
    text += "]}";
    text.resize(size, ' ');
    return text;
}

void BM_CloudPushBody(benchmark::State& state) {
    const std::string data = save(static_cast<size_t>(state.range(0)));
    nimbo::Cloud* cloud = nimbo::Cloud::getInstance();
    for (auto _ : state) {
        auto request = cloud->pushRequest("app1", "u1", "cloud-token", data, true);
        benchmark::DoNotOptimize(request);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_CloudPushBody)->Arg(262144)->Unit(benchmark::kMicrosecond);

void BM_Gzip(benchmark::State& state) {
    const std::string data = save(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<unsigned char> compressed;
        benchmark::DoNotOptimize(nimbo::ZipUtil::gzipCompress(data, compressed));
        benchmark::DoNotOptimize(compressed.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Gzip)->Arg(262144)->Unit(benchmark::kMicrosecond);

}  // namespace
