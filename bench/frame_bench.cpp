// A whole frame of the star map as the timer draws it (clear, background,
// the screen, the copy into the frame, the frame), against one canvas copy.
#include <benchmark/benchmark.h>

#include "canvas_ratio.hpp"
#include "replay/replay.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace {

void BM_StarMapFrame(benchmark::State& state) {
  astrel::Replay replay(ASTREL_BINARY_DIR "/Data");
  astrel::Game& g = replay.GameState();
  astrel::bench::TimeInCanvasCopies(state, [&] {
    astrel::Redraw(g);
    benchmark::DoNotOptimize(g.Window.Pixels.data());
  });
}
BENCHMARK(BM_StarMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
