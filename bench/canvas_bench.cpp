// Copying the 640 by 400 canvas once: the yardstick every other figure is measured against.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

static void BM_CanvasCopy(benchmark::State& state) {
  std::vector<std::uint32_t> from(640 * 400, 0x123456), to(640 * 400);
  for (auto _ : state) {
    to = from;
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CanvasCopy);
