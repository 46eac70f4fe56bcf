#pragma once
// Every figure is also given as a ratio to copying the 640 by 400 canvas
// once, measured in the same run, so figures from different machines compare.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace astrel::bench {

inline double CanvasCopySeconds() {
  std::vector<std::uint32_t> from(640 * 400, 0x123456), to(640 * 400);
  constexpr int kCopies = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCopies; ++i) {
    to = from;
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kCopies;
}

// Runs body once per iteration and reports its time in canvas copies.
template <typename Body>
void TimeInCanvasCopies(benchmark::State& state, Body&& body) {
  const double copy = CanvasCopySeconds();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    benchmark::ClobberMemory();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (state.iterations() > 0) {
    const double each = total / static_cast<double>(state.iterations());
    state.counters["canvas_copies"] = each / copy;
    state.counters["us"] = each * 1e6;
  }
}

// The same, with `prepare` run before each body outside the timing.
template <typename Prepare, typename Body>
void TimeInCanvasCopies(benchmark::State& state, Prepare&& prepare, Body&& body) {
  const double copy = CanvasCopySeconds();
  double total = 0;
  for (auto _ : state) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    body();
    benchmark::ClobberMemory();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (state.iterations() > 0) {
    const double each = total / static_cast<double>(state.iterations());
    state.counters["canvas_copies"] = each / copy;
    state.counters["us"] = each * 1e6;
  }
}

}  // namespace astrel::bench
