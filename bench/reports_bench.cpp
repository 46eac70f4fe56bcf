// Frames of the reports screen, each as time and as canvas copies: the
// planet tab with every planet of the map surveyed (the first five rows
// drawn, every planet listed), and the fleet tab with all 400 fleet slots
// in use.
#include <benchmark/benchmark.h>

#include <string>

#include "canvas_ratio.hpp"
#include "replay/replay.hpp"
#include "rules/fleets.hpp"
#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace {

using astrel::Game;

template <typename Setup>
void TimeFrames(benchmark::State& state, Setup&& setup) {
  astrel::Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  astrel::ShowReportsScreen(g);
  setup(g);
  astrel::bench::TimeInCanvasCopies(state, [&] {
    astrel::Redraw(g);
    benchmark::DoNotOptimize(g.Window.Pixels.data());
  });
}

void BM_ReportsPlanetTabAllSurveyed(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    for (int p = 1; p <= g.PlanetCount; ++p) astrel::SurveyPlanet(g, p, 1);
    g.ReportsScreen.ReportTab = 1;
    g.ReportsScreen.ReportRows[0] = 0;
  });
}

void BM_ReportsFleetTab400Fleets(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    for (int f = 1; f <= astrel::kMaxFleets; ++f) {
      astrel::Fleet& fleet = g.Fleets[f];
      fleet.InUse = true;
      fleet.Owner = static_cast<astrel::Integer>(1 + f % 2);
      fleet.SeenTurn[1] = 1;
      fleet.Name = "Fleet " + std::to_string(f);
    }
  });
}

BENCHMARK(BM_ReportsPlanetTabAllSurveyed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportsFleetTab400Fleets)->Unit(benchmark::kMicrosecond);

}  // namespace
