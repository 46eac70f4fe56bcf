// Frames of the research screen, each as time and as canvas copies: the
// screen at rest, and the heaviest case, all five tubes full (the most
// bubbles, rising on every tick) while a handle is dragged along its
// groove with its explanation showing.
#include <benchmark/benchmark.h>

#include "canvas_ratio.hpp"
#include "input/mouse_dispatch.hpp"
#include "replay/replay.hpp"
#include "rules/research.hpp"
#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"

namespace {

using astrel::Game;

void OpenResearch(Game& g) {
  astrel::ShowResearchScreen(g);
  g.MouseX = 300;
  g.MouseY = 100;
}

void BM_ResearchScreenAtRest(benchmark::State& state) {
  astrel::Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  OpenResearch(g);
  astrel::bench::TimeInCanvasCopies(state, [&] {
    astrel::OnTick(g);
    benchmark::DoNotOptimize(g.Window.Pixels.data());
  });
}

void BM_ResearchFullTubesHandleDragged(benchmark::State& state) {
  astrel::Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  OpenResearch(g);
  astrel::Race& player = g.Races[1];
  for (int k = 1; k <= astrel::kResearchFields; ++k) {
    player.ResearchStock[k] = astrel::TechLevelCost(player.TechLevel[k] + 1) - 1;  // 100 %
  }
  // Take hold of the Physics handle, then sweep it to and fro.
  g.MouseX = 10 + player.ResearchAllocation[1] + 27;
  g.MouseY = 20 + 179;
  g.MouseButton = 1;
  astrel::HandleMouseDown(g);
  long step = 0;
  astrel::bench::TimeInCanvasCopies(state, [&] {
    g.MouseX = 40 + (step++ % 80);
    g.TickCount = 11;  // the next tick is a multiple of every rise period: every bubble moves
    astrel::OnTick(g);
    benchmark::DoNotOptimize(g.Window.Pixels.data());
  });
  if (g.PressedArea != astrel::kHotResearchSlider) state.SkipWithError("the handle was not held");
}

BENCHMARK(BM_ResearchScreenAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResearchFullTubesHandleDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
