// A frame of the combat screen with its particle list full (99 living
// particles, all inside the view), as time and as canvas copies. The list
// is filled again before each frame, outside the timing.
#include <benchmark/benchmark.h>

#include "canvas_ratio.hpp"
#include "replay/replay.hpp"
#include "screens/combat/sparks.hpp"
#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace {

using astrel::Game;

void FillList(Game& g) {
  g.CombatScreen.ParticleCount = 0;
  for (int i = 0; i < astrel::kParticles; ++i) astrel::AddParticle(g, 5 + (i * 37) % 620, 5 + (i * 53) % 360);
}

void BM_CombatFrameFullList(benchmark::State& state) {
  astrel::Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  astrel::ShowCombatScreen(g);
  astrel::bench::TimeInCanvasCopies(
      state, [&] { FillList(g); },
      [&] {
        astrel::Redraw(g);
        benchmark::DoNotOptimize(g.Window.Pixels.data());
      });
}

BENCHMARK(BM_CombatFrameFullList)->Unit(benchmark::kMicrosecond);

}  // namespace
