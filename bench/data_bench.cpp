// The data set: building lookups, every call fetching its row (two ids
// alternating) against calls answered by the one-row cache; and the whole
// check of the shipped folder.
#include <benchmark/benchmark.h>

#include <sstream>

#include "data/check_data.hpp"
#include "data/data_file.hpp"
#include "draw/bmp.hpp"
#include "data/loaders.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

constexpr int kCalls = 10000;

void BM_LoadBuildingAlternating(benchmark::State& state) {
  Game g;
  OpenDataFile(g, ASTREL_BINARY_DIR "/Data");
  for (auto _ : state) {
    // An even kCalls matters: each pass ends on 7 and the next starts on 13, so no id repeats
    // across passes either.
    for (int i = 0; i < kCalls; ++i) LoadBuilding(g, (i & 1) ? 7 : 13);
    benchmark::DoNotOptimize(g.BuildingRow.Cost);
  }
  // Millions of calls per second, inverted, are microseconds per call: 10000 calls in 20 ms give
  // 0.01 / 0.02 = 0.5, inverted 2.
  state.counters["per_read_us"] =
      benchmark::Counter(static_cast<double>(kCalls) * state.iterations() / 1e6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadBuildingAlternating)->Unit(benchmark::kMillisecond);

void BM_LoadBuildingCached(benchmark::State& state) {
  Game g;
  OpenDataFile(g, ASTREL_BINARY_DIR "/Data");
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) LoadBuilding(g, 7);
    benchmark::DoNotOptimize(g.BuildingRow.Cost);
  }
}
// The time shown covers all kCalls lookups, so 50 us means 5 ns each.
BENCHMARK(BM_LoadBuildingCached)->Unit(benchmark::kMicrosecond);

// `--check-data` on the shipped folder: the file read, every row checked and
// every picture's headers looked at, as the command does it.
void BM_CheckShippedDataFolder(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream out;
    benchmark::DoNotOptimize(data::CheckDataFolder(ASTREL_BINARY_DIR "/Data", out, CheckBmpFile));
  }
}
BENCHMARK(BM_CheckShippedDataFolder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace astrel
