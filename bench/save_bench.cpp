// Saving and loading the crowded galaxy of stress_game.hpp (1000 building
// slots, 400 fleets, 2000 ships, a full journal): the save to JSON and into
// its text (and straight into its text), the text back into a fresh game,
// and the file's size. The aim:
// each within 50 ms, the file within 2 MB. And the new game's save, whose
// size is what the game holds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/data_file.hpp"
#include "save/data_set_identity.hpp"
#include "save/save_game.hpp"
#include "shell/save_commands.hpp"
#include "shell/save_writer.hpp"
#include "stress_game.hpp"

namespace astrel {
namespace {

std::unique_ptr<Game> FreshGame(const Game& like) {
  auto fresh = std::make_unique<Game>();
  fresh->DataDir = like.DataDir;
  OpenDataFile(*fresh, fresh->DataDir);
  return fresh;
}

// The file's size beside each save and load, in KiB.
void CountFileSize(benchmark::State& state, std::size_t bytes) {
  state.counters["file_KiB"] = static_cast<double>(bytes) / 1024;
}

void BM_SaveStress(benchmark::State& state) {
  auto g = stress::StressGame();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = SaveToJson(*g).dump();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  CountFileSize(state, bytes);
}

// What a save file holds, written straight from the game.
void TimeSaveText(benchmark::State& state, const Game& g) {
  const std::string dataSet = DataSetIdentity(g);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = SaveToText(g, dataSet);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  CountFileSize(state, bytes);
}

// A save file's text read back into a fresh game.
void TimeLoad(benchmark::State& state, const Game& g) {
  const std::string text = SaveToText(g, DataSetIdentity(g));
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = FreshGame(g);
    state.ResumeTiming();
    LoadFromJson(nlohmann::json::parse(text), *fresh);
    benchmark::DoNotOptimize(fresh->Turn);
  }
  CountFileSize(state, text.size());
}

void BM_SaveStressText(benchmark::State& state) { TimeSaveText(state, *stress::StressGame()); }
void BM_LoadStress(benchmark::State& state) { TimeLoad(state, *stress::StressGame()); }
// The shipped game as it starts: its save holds what the game holds, not
// every slot of its lists. The aim: a few tens of KiB.
void BM_SaveNewGameText(benchmark::State& state) { TimeSaveText(state, *stress::ShippedGame()); }
void BM_LoadNewGame(benchmark::State& state) { TimeLoad(state, *stress::ShippedGame()); }

// The part of a load that is the text parsed into a tree (the rest is the
// tree read into the game): what a reader of one pass would save at most.
void BM_ParseStress(benchmark::State& state) {
  auto g = stress::StressGame();
  const std::string text = SaveToText(*g, DataSetIdentity(*g));
  for (auto _ : state) {
    const nlohmann::json tree = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(tree.size());
  }
}

// The whole of F5: the text written beside the save, flushed to the disk
// and renamed over it.
void BM_SaveStressToFile(benchmark::State& state) {
  auto g = stress::StressGame();
  const std::string path = ASTREL_BINARY_DIR "/bench-save.json";
  for (auto _ : state) SaveGameToFile(*g, path);
  std::remove(path.c_str());
}

// What the frame loop spends on the autosave of an end of turn: written at
// once, as the tests and the replay do, or in the window's background.
void TimeAutosave(benchmark::State& state, bool inBackground) {
  setenv("XDG_DATA_HOME", ASTREL_BINARY_DIR "/bench-home", 1);
  auto g = stress::StressGame();
  if (inBackground) WriteSavesInBackground(*g);
  for (auto _ : state) {
    Autosave(*g);
    if (inBackground) {
      state.PauseTiming();
      g->BackgroundSaves->Collect(true);
      state.ResumeTiming();
    }
  }
}

void BM_AutosaveAtOnce(benchmark::State& state) { TimeAutosave(state, false); }
void BM_AutosaveInBackground(benchmark::State& state) { TimeAutosave(state, true); }

BENCHMARK(BM_AutosaveAtOnce)->Name("Autosave/StressAtOnce")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutosaveInBackground)->Name("Autosave/StressOnTheFrameLoop")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveStress)->Name("Save/Stress")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveStressText)->Name("Save/StressText")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveStressToFile)->Name("Save/StressToFile")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStress)->Name("Load/Stress")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseStress)->Name("Load/StressParseOnly")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNewGameText)->Name("Save/NewGameText")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNewGame)->Name("Load/NewGame")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace astrel
