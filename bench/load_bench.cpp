// F9 on the crowded galaxy of stress_game.hpp: its save read from the file
// into the running game, which then shows the saved screen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "save/save_game.hpp"
#include "shell/save_commands.hpp"
#include "stress_game.hpp"

namespace astrel {
namespace {

void BM_LoadStressIntoRunningGame(benchmark::State& state) {
  auto g = stress::StressGame();
  const std::string path = ASTREL_BINARY_DIR "/bench-load.json";
  SaveGameToFile(*g, path);
  for (auto _ : state) LoadIntoRunningGame(*g, path);
  std::remove(path.c_str());
}

BENCHMARK(BM_LoadStressIntoRunningGame)->Name("Load/StressIntoRunningGame")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace astrel
