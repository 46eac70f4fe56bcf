// Frames with a hover box open, against the same frames with the hover
// details turned off, each as time and as canvas copies: the star map (a
// planet with the flight of the selected fleet), the planet screen (a row
// of the build list), the research screen (a project) and the design
// screen (a palette component).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "canvas_ratio.hpp"
#include "replay/replay.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"

namespace {

using astrel::Game;

std::string Click(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "move " + at + "\ntick\ndown " + at + "\nup " + at + "\ntick 2\n";
}

const std::string kStarMap = Click(87, 305) + "move 166 346\ntick 30\n";
const std::string kPlanet = Click(90, 8) + Click(380, 150) + Click(40, 203) + "move 35 215\ntick 30\n";
const std::string kResearch = Click(230, 8) + "move 60 55\ntick 30\n";
const std::string kDesign = Click(290, 8) + Click(530, 235) + "move 445 280\ntick 30\n";

void HoverFrame(benchmark::State& state, const std::string& script, bool off) {
  astrel::Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  g.Hover.DetailsOff = off;
  std::istringstream in("clock 36000\n" + script);
  replay.Run(in);
  astrel::bench::TimeInCanvasCopies(state, [&] {
    astrel::OnTick(g);
    benchmark::DoNotOptimize(g.Window.Pixels.data());
  });
}

void BM_HoverBoxStarMap(benchmark::State& state) { HoverFrame(state, kStarMap, false); }
void BM_NoHoverBoxStarMap(benchmark::State& state) { HoverFrame(state, kStarMap, true); }
void BM_HoverBoxPlanetBuildRow(benchmark::State& state) { HoverFrame(state, kPlanet, false); }
void BM_NoHoverBoxPlanetBuildRow(benchmark::State& state) { HoverFrame(state, kPlanet, true); }
void BM_HoverBoxResearchProject(benchmark::State& state) { HoverFrame(state, kResearch, false); }
void BM_NoHoverBoxResearchProject(benchmark::State& state) { HoverFrame(state, kResearch, true); }
void BM_HoverBoxDesignPalette(benchmark::State& state) { HoverFrame(state, kDesign, false); }
void BM_NoHoverBoxDesignPalette(benchmark::State& state) { HoverFrame(state, kDesign, true); }

BENCHMARK(BM_HoverBoxStarMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoHoverBoxStarMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverBoxPlanetBuildRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoHoverBoxPlanetBuildRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverBoxResearchProject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoHoverBoxResearchProject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverBoxDesignPalette)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoHoverBoxDesignPalette)->Unit(benchmark::kMicrosecond);

}  // namespace
