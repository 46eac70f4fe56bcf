// An end of turn without its pauses: on the shipped new game, and on the
// crowded galaxy of stress_game.hpp. Each is also given
// as a multiple of one pass reading the 1000 building slots, timed in the
// same run, so the figures compare across machines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "data/data_file.hpp"
#include "rules/new_game.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"
#include "stress_game.hpp"
#include "draw/text_renderer.hpp"
#include "turn/end_of_turn.hpp"
#include "turn/turn_progress.hpp"

namespace astrel {
namespace {

using stress::ShippedGame;
using stress::StressGame;

using Clock = std::chrono::steady_clock;

// A fresh game after this many turns: the shipped game plays its opening,
// the crowded one is restarted before its full journal is pruned.
constexpr int kShippedTurnsPerGame = 30;
constexpr int kStressTurnsPerGame = 3;

// One pass reading every building slot, the unit the turn is measured in.
long ReadBuildingSlots(const Game& g) {
  long sum = 0;
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    if (slot.InUse) sum += slot.BuildingId + slot.PlanetId + slot.HitPoints;
  }
  return sum;
}

double SecondsPerSlotPass(const Game& g) {
  constexpr int kPasses = 20000;
  long sink = 0;
  const auto start = Clock::now();
  for (int i = 0; i < kPasses; ++i) {
    sink += ReadBuildingSlots(g);
    benchmark::DoNotOptimize(sink);
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(Clock::now() - start).count() / kPasses;
}

void TimeEndOfTurn(benchmark::State& state, std::unique_ptr<Game> (*MakeGame)(), int turnsPerGame) {
  auto g = MakeGame();
  const double slotPass = SecondsPerSlotPass(*g);
  double turnSeconds = 0;
  int turns = 0;
  for (auto _ : state) {
    if (turns > 0 && turns % turnsPerGame == 0) {
      // A new game in the same window: the fonts and the glyphs they have
      // drawn so far stay, as they do for the player.
      state.PauseTiming();
      auto fonts = g->Text;
      g = MakeGame();
      g->Text = std::move(fonts);
      state.ResumeTiming();
    }
    const auto start = Clock::now();
    EndOfTurn(*g);
    turnSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++turns;
  }
  state.counters["slot_passes"] = turns > 0 ? turnSeconds / turns / slotPass : 0;
  state.counters["slot_pass_ns"] = slotPass * 1e9;
}

void BM_EndOfTurnShipped(benchmark::State& state) {
  TimeEndOfTurn(state, ShippedGame, kShippedTurnsPerGame);
}

void BM_EndOfTurnStress(benchmark::State& state) {
  TimeEndOfTurn(state, StressGame, kStressTurnsPerGame);
}

void BM_ReadBuildingSlots(benchmark::State& state) {
  auto g = StressGame();
  for (auto _ : state) benchmark::DoNotOptimize(ReadBuildingSlots(*g));
}

// The first end of turn of a game in a new window, its fonts fresh: as it
// was, making the progress window's glyphs inside the turn, and with them
// made beforehand as the window does behind the splash.
void TimeFirstEndOfTurn(benchmark::State& state, bool prepared) {
  for (auto _ : state) {
    state.PauseTiming();
    auto g = ShippedGame();
    g->Text = CreateTextRenderer();
    if (prepared) PrepareTurnProgress(*g);
    state.ResumeTiming();
    EndOfTurn(*g);
  }
}

void BM_FirstEndOfTurnUnprepared(benchmark::State& state) { TimeFirstEndOfTurn(state, false); }
void BM_FirstEndOfTurnPrepared(benchmark::State& state) { TimeFirstEndOfTurn(state, true); }

BENCHMARK(BM_FirstEndOfTurnUnprepared)->Name("EndOfTurn/FirstOfAGameUnprepared")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstEndOfTurnPrepared)->Name("EndOfTurn/FirstOfAGame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndOfTurnShipped)->Name("EndOfTurn/ShippedNewGame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndOfTurnStress)->Name("EndOfTurn/Stress")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBuildingSlots)->Name("ReadBuildingSlots")->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace astrel
