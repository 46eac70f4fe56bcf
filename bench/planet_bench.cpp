// Frames of the planet screen, each as time and as canvas copies: New
// Terra's overview with its defence markers topped up; the same with every
// free cell taken by an unpowered building site and every marker slot in
// use; the production queue with all those tasks listed; and a foreign
// planet seen through the player's survey.
#include <benchmark/benchmark.h>

#include "canvas_ratio.hpp"
#include "replay/replay.hpp"
#include "screens/planet/planet_choices.hpp"
#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace {

using astrel::Game;
using astrel::Integer;

constexpr int kGarrison = 8;

// Every free usable cell of New Terra gets a garrison site, queued.
void FillTheGrid(Game& g) {
  g.CurrentPlanet = 1;
  for (int row = 1; row <= 11; ++row)
    for (int col = 1; col <= 11; ++col) {
      if (g.Planets[1].BuildingGrid[col][row] != 0) continue;
      astrel::PlaceOrder(g, 1, col + 11 * (row - 1), kGarrison);
    }
  g.PlanetScreen.SelectedCell = 0;
}

// All the markers there can be, spread around the loop.
void TopUpMarkers(Game& g) {
  for (std::size_t i = 1; i < g.PlanetScreen.OrbitUnits.size(); ++i) {
    astrel::OrbitUnit& unit = g.PlanetScreen.OrbitUnits[i];
    unit.InUse = true;
    unit.SubType = 1;
    unit.Sprite = 16;
    unit.X = static_cast<Integer>(350 + static_cast<int>(i * 7 % 192));
    unit.Y = static_cast<Integer>(80 + static_cast<int>(i * 13 % 192));
    unit.Direction = static_cast<Integer>(1 + i % 8);
  }
  g.Planets[1].DefenceStock[0][1] = static_cast<Integer>(g.PlanetScreen.OrbitUnits.size());
}

void OpenPlanetScreen(Game& g) {
  g.MapPlanet = 1;
  astrel::ShowPlanetScreen(g);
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

// The home world as the game starts, shown long enough for its defence
// markers to be topped up to its stock.
void BM_PlanetOverviewHomeWorld(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    OpenPlanetScreen(g);
    g.MouseX = 450;  // over the capitol: the detail
    g.MouseY = 195;
    for (int tick = 0; tick < 12 * (g.Planets[1].DefenceStock[0][1] + 1); ++tick) astrel::OnTick(g);
  });
}

// Far beyond a real game: every cell a site, every marker slot in use.
void BM_PlanetOverviewFullGridAllMarkers(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    OpenPlanetScreen(g);
    FillTheGrid(g);
    TopUpMarkers(g);
    g.MouseX = 440;  // over a building: the detail and its state lines
    g.MouseY = 200;
  });
}

void BM_PlanetQueueEveryRow(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    OpenPlanetScreen(g);
    FillTheGrid(g);
    astrel::OpenWorkPanel(g);  // no cell selected: the queue
    g.MouseX = 16;
    g.MouseY = 238;
  });
}

void BM_PlanetForeignSurvey(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    g.Planets[3].LastSurvey[1] = 1;
    g.MapPlanet = 3;
    astrel::ShowPlanetScreen(g);
    g.MouseX = 400;
    g.MouseY = 200;
  });
}

BENCHMARK(BM_PlanetOverviewHomeWorld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanetOverviewFullGridAllMarkers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanetQueueEveryRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanetForeignSurvey)->Unit(benchmark::kMicrosecond);

}  // namespace
