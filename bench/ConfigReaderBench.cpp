// What pinning the config document costs a hook call, on one thread and on two.
#include "config/ConfigStore.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

void BM_ConfigReader(benchmark::State& state)
{
    if (state.thread_index() == 0) {
        PublishConfig(CompileConfig(nlohmann::json::parse(R"({"Debug": false})")));
    }
    for (auto _ : state) {
        const ConfigReader config;
        benchmark::DoNotOptimize(config->debug);
    }
}
BENCHMARK(BM_ConfigReader)->Threads(1)->Threads(2);

} // namespace
