// Frames of the fleet screen in its two heaviest states, each as time and
// as canvas copies: New Terra with its yard, a full queue and many loose
// ships, the yard's panel on show; and a fleet of 40 ships among a dozen
// fleets at its spot, with five rows dragged across the screen.
#include <benchmark/benchmark.h>

#include "canvas_ratio.hpp"
#include "replay/replay.hpp"
#include "rules/fleet_orders.hpp"
#include "rules/fleets.hpp"
#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace {

using astrel::Game;
using astrel::Integer;

constexpr int kNewTerra = 1;
constexpr int kScout = 1;
constexpr int kScoutFleet = 1;

void CopyScout(Game& g, int s, int fleet, int planet) {
  g.Ships[s] = g.Ships[kScout];
  g.Ships[s].Fleet = static_cast<Integer>(fleet);
  g.Ships[s].Planet = static_cast<Integer>(planet);
  g.Ships[s].SeenTurn[1] = g.Turn;
}

template <typename Setup>
void TimeFrames(benchmark::State& state, Setup&& setup) {
  astrel::Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  setup(g);
  astrel::Redraw(g);  // the first frame notes what lies under the pointer
  astrel::bench::TimeInCanvasCopies(state, [&] {
    astrel::Redraw(g);
    benchmark::DoNotOptimize(g.Window.Pixels.data());
  });
}

void BM_FleetScreenPlanetWithYard(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    g.MapPlanet = kNewTerra;
    astrel::ShowFleetScreen(g);
    g.FleetScreen.ShipRow = 1;  // the yard
    // Its queue as full as it takes, then ships lying at the planet.
    astrel::AddBuildOrder(g, kNewTerra, g.FleetScreen.ShipRow, 1);
    astrel::AddBuildOrder(g, kNewTerra, g.FleetScreen.ShipRow, 1);
    for (int s = 100; s < 160; ++s) CopyScout(g, s, 0, kNewTerra);
    g.MouseX = 600;
    g.MouseY = 390;
  });
}

void BM_FleetScreenBigFleetWhileDragging(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    for (int s = 100; s < 139; ++s) CopyScout(g, s, kScoutFleet, 0);
    astrel::UpdateFleetFigures(g, kScoutFleet);
    for (int f = 2; f <= 13; ++f) {
      g.Fleets[f] = g.Fleets[kScoutFleet];
      g.Fleets[f].Name = "Escort " + std::to_string(f);
    }
    g.MapFleet = kScoutFleet;
    astrel::ShowFleetScreen(g);
    g.FleetScreen.DragRow = 1;
    for (int i = 0; i < 5; ++i) g.FleetScreen.ShipSelection[static_cast<std::size_t>(i)] = static_cast<Integer>(2 + i);
    g.FleetScreen.DragLabel = "ScoutShip 1";
    g.MouseX = 120;
    g.MouseY = 250;
  });
}

BENCHMARK(BM_FleetScreenPlanetWithYard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FleetScreenBigFleetWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
