// An end of turn without its pauses: on the shipped new game, and on a
// crowded galaxy (every building slot used over 100 planets, 400 fleets,
// 2000 ships, a full journal and a long shipyard queue). Each is also given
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
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStressPlanets = 100;
constexpr int kSlotsPerPlanet = kMaxBuildingSlots / kStressPlanets;
constexpr int kShipsPerFleet = kMaxShips / kMaxFleets;
constexpr int kStressOrders = 300;
constexpr int kShipyardType = 6;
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

std::unique_ptr<Game> ShippedGame() {
  auto g = std::make_unique<Game>();
  g->DataDir = ASTREL_BINARY_DIR "/Data";
  InitialiseGame(*g);
  return g;
}

// Planets beyond the map's own are copies of its planets set apart on the map.
void GrowTheMap(Game& g) {
  const int mapPlanets = g.PlanetCount;
  g.Planets.resize(kStressPlanets + 1);
  for (int p = mapPlanets + 1; p <= kStressPlanets; ++p) {
    Planet planet = g.Planets[1 + (p - 1) % mapPlanets];
    planet.ID = static_cast<Integer>(p);
    planet.PosX = static_cast<Integer>(20 + (p * 37) % 580);
    planet.PosY = static_cast<Integer>(20 + (p * 53) % 330);
    planet.Size = {3, 3, 3, 3, 3};
    g.Planets[p] = planet;
  }
  g.PlanetCount = kStressPlanets;
}

// Ten buildings on every planet, the planets shared between the two races
// that play; one building in four is still being built.
void FillBuildingSlots(Game& g) {
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const int p = 1 + (b - 1) / kSlotsPerPlanet;
    const int n = (b - 1) % kSlotsPerPlanet;
    PlanetBuilding slot;
    slot.InUse = true;
    slot.PlanetId = static_cast<Integer>(p);
    slot.BuildingId = static_cast<Integer>(n == 0 ? kShipyardType : 1 + (b * 7) % 12);
    slot.GridX = static_cast<Integer>(3 + n % 5);
    slot.GridY = static_cast<Integer>(4 + n / 5);
    slot.HitPoints = 50;
    slot.Powered = true;
    slot.Building = n % 4 == 3;
    slot.QueuePos = slot.Building ? 999 : 0;
    g.PlanetBuildings[b] = slot;
  }
  for (int p = 1; p <= g.PlanetCount; ++p) {
    Planet& planet = g.Planets[p];
    planet.Owner[0] = static_cast<Integer>(1 + p % 2);
    planet.MaxTasks = 2;
    planet.YardSize[0] = 50;
    planet.YardTask[0] = 1;
    for (auto& column : planet.BuildingGrid) column.fill(0);
    for (int x = 0; x <= kGridSize; ++x) planet.BuildingGrid[0][x] = planet.BuildingGrid[x][0] = -1;
  }
  for (int b = 1; b <= kMaxBuildingSlots; ++b) {
    const PlanetBuilding& slot = g.PlanetBuildings[b];
    g.Planets[slot.PlanetId].BuildingGrid[slot.GridX][slot.GridY] = static_cast<Integer>(b);
  }
}

// Five ships to a fleet; one fleet in three is flying to another planet.
void FillFleetsAndShips(Game& g) {
  for (int f = 1; f <= kMaxFleets; ++f) {
    const int home = 1 + f % g.PlanetCount;
    Fleet fleet;
    fleet.InUse = true;
    fleet.Owner = g.Planets[home].Owner[0];
    fleet.Name = "Fleet";
    fleet.PosX = g.Planets[home].PosX;
    fleet.PosY = g.Planets[home].PosY;
    fleet.Position = static_cast<Integer>(home);
    fleet.MaxSpeed = 2;
    fleet.MaxDist = 12;
    fleet.NumShips = kShipsPerFleet;
    if (f % 3 == 0) {
      fleet.Status = 1;
      fleet.Destination = static_cast<Integer>(1 + (home + 17) % g.PlanetCount);
    }
    g.Fleets[f] = fleet;
  }
  for (int s = 1; s <= kMaxShips; ++s) {
    const int f = 1 + (s - 1) / kShipsPerFleet;
    Ship ship;
    ship.InUse = true;
    ship.Name = "Ship";
    ship.Owner = g.Fleets[f].Owner;
    ship.Size = 1;
    ship.Design = 1;
    ship.Fleet = static_cast<Integer>(f);
    g.Ships[s] = ship;
  }
}

void FillJournalAndShipyardQueue(Game& g) {
  for (JournalEntry& e : g.JournalEntries) {
    e.Turn = g.Turn;
    e.Race = 1;
    e.Kind = 8;
    e.Text[1] = "Somewhere";
  }
  g.ShipyardQueue.assign(kStressOrders + 1, ShipyardOrder{});
  g.ShipyardQueue[0].Kind = kStressOrders;
  for (int k = 1; k <= kStressOrders; ++k) {
    ShipyardOrder& order = g.ShipyardQueue[k];
    const int p = 1 + k % g.PlanetCount;
    order.InUse = true;
    order.Shipyard = static_cast<Integer>(1 + (p - 1) * kSlotsPerPlanet);  // the planet's shipyard
    order.Owner = g.Planets[p].Owner[0];
    order.Kind = 1;
    order.Design = 1;
  }
}

std::unique_ptr<Game> StressGame() {
  auto g = ShippedGame();
  GrowTheMap(*g);
  FillBuildingSlots(*g);
  FillFleetsAndShips(*g);
  FillJournalAndShipyardQueue(*g);
  return g;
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

BENCHMARK(BM_EndOfTurnShipped)->Name("EndOfTurn/ShippedNewGame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndOfTurnStress)->Name("EndOfTurn/Stress")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBuildingSlots)->Name("ReadBuildingSlots")->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace astrel
