// Opening the data set: reading the file, every opening check, and the check
// of every picture the set names (headers only). Within 20 ms.
#include <benchmark/benchmark.h>

#include "data/data_file.hpp"
#include "draw/picture_check.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

void BM_OpenAndCheckDataSetAndPictures(benchmark::State& state) {
  Game g;
  g.DataDir = ASTREL_BINARY_DIR "/Data";
  for (auto _ : state) {
    OpenDataFile(g, g.DataDir);
    CheckNamedPictures(g);
    benchmark::DoNotOptimize(g.PlanetCount);
  }
}
BENCHMARK(BM_OpenAndCheckDataSetAndPictures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace astrel
