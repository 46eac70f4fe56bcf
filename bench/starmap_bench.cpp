// Frames of the star map in its three typical states, each as time and as
// canvas copies: the information column with the treasury; the heaviest
// case, a fleet selected and the pointer on another planet (planet panel,
// distance panel, route preview); and the pick window open over the map.
#include <benchmark/benchmark.h>

#include "canvas_ratio.hpp"
#include "replay/replay.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace {

using astrel::Game;

// The first fleet in use and a planet other than the one it orbits.
int ScoutFleet(const Game& g) {
  for (int f = 1; f <= astrel::kMaxFleets; ++f)
    if (g.Fleets[f].InUse) return f;
  return 0;
}

int OtherPlanet(const Game& g, int f) {
  for (int p = 1; p <= g.PlanetCount; ++p)
    if (p != g.Fleets[f].Position) return p;
  return 0;
}

void PointAtMap(Game& g, int x, int y) {
  g.MouseX = x + 8;
  g.MouseY = y + 18;
}

template <typename Setup>
void TimeFrames(benchmark::State& state, Setup&& setup) {
  astrel::Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  setup(g);
  astrel::bench::TimeInCanvasCopies(state, [&] {
    astrel::Redraw(g);
    benchmark::DoNotOptimize(g.Window.Pixels.data());
  });
}

void BM_StarMapTreasury(benchmark::State& state) {
  TimeFrames(state, [](Game& g) { PointAtMap(g, 470, 360); });
}

void BM_StarMapFleetSelectedHoverPlanet(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    const int f = ScoutFleet(g);
    const int p = OtherPlanet(g, f);
    g.MapFleet = static_cast<astrel::Integer>(f);
    PointAtMap(g, g.Planets[p].PosX + 6, g.Planets[p].PosY + 6);
  });
}

void BM_StarMapPickWindow(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    const int f = ScoutFleet(g);
    g.StarMapScreen.HitList[0] = 1;
    for (int i = 1; i <= 12; ++i) g.StarMapScreen.HitList[i] = static_cast<astrel::Integer>(f);
    g.StarMapScreen.HitCount = 12;
    g.OpenWindow = 1;
    g.MouseX = 240;
    g.MouseY = 160;  // over a row: the hover highlight and selection
  });
}

BENCHMARK(BM_StarMapTreasury)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StarMapFleetSelectedHoverPlanet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StarMapPickWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
