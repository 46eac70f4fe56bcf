// One undo step on the crowded galaxy of stress_game.hpp: the picture of the
// whole game taken before a change, and the check after it of whether the
// change changed anything. Each is also given as a share of the 20 ms
// frame (frame_share) and against drawing a frame of the star map of the
// same game (star_map_frames).
#include <benchmark/benchmark.h>

#include <chrono>

#include "shell/game_loop.hpp"
#include "shell/undo_commands.hpp"
#include "stress_game.hpp"

namespace astrel {
namespace {

double StarMapFrameSeconds(Game& g) {
  constexpr int kFrames = 50;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) Redraw(g);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
}

template <typename Body>
void TimeAgainstFrames(benchmark::State& state, Game& g, Body&& body) {
  const double frame = StarMapFrameSeconds(g);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (state.iterations() == 0) return;
  const double each = total / static_cast<double>(state.iterations());
  state.counters["ms"] = each * 1e3;
  state.counters["frame_share"] = each / 0.020;
  state.counters["star_map_frames"] = each / frame;
}

void BM_UndoPictureStress(benchmark::State& state) {
  auto g = stress::StressGame();
  TimeAgainstFrames(state, *g, [&] {
    g->Undo.Coming.reset();
    TakeUndoPicture(*g, "Order placed");
    benchmark::DoNotOptimize(g->Undo.Coming->State.data());
  });
}

// The picture and the check after a click that changed nothing.
void BM_UndoStepStress(benchmark::State& state) {
  auto g = stress::StressGame();
  TimeAgainstFrames(state, *g, [&] {
    TakeUndoPicture(*g, "Order placed");
    SettleChange(*g);
  });
}

// The same on the game as it starts.
void BM_UndoStepShipped(benchmark::State& state) {
  auto g = stress::ShippedGame();
  TimeAgainstFrames(state, *g, [&] {
    TakeUndoPicture(*g, "Order placed");
    SettleChange(*g);
  });
}

BENCHMARK(BM_UndoPictureStress)->Name("Undo/PictureStress")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoStepStress)->Name("Undo/StepStress")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoStepShipped)->Name("Undo/StepShipped")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace astrel
