// Frames of the design screen in its heaviest states, each as time and as
// canvas copies: the battleship hull with every slot row full and a
// component dragged over it; the palette with every component available and
// one described; and the enemy designs tab full, the pointer on a design.
#include <benchmark/benchmark.h>

#include "canvas_ratio.hpp"
#include "data/loaders.hpp"
#include "replay/replay.hpp"
#include "rules/designs.hpp"
#include "screens/screen.hpp"
#include "shell/game_loop.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"

namespace {

using astrel::Game;
using astrel::Integer;

// A component the row takes, 0 when none of the data set fits.
Integer FittingComponent(Game& g, int row) {
  for (int c = 1; c <= g.ComponentCount; ++c) {
    astrel::LoadComponent(g, c);
    if (astrel::SlotRowAccepts(g, row)) return static_cast<Integer>(c);
  }
  return 0;
}

template <typename Setup>
void TimeFrames(benchmark::State& state, Setup&& setup) {
  astrel::Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  astrel::ShowDesignScreen(g);
  setup(g);
  astrel::Redraw(g);  // the hull picture is decoded once, before the timing
  astrel::bench::TimeInCanvasCopies(state, [&] {
    astrel::Redraw(g);
    benchmark::DoNotOptimize(g.Window.Pixels.data());
  });
}

void BM_DesignFullBattleshipWithDrag(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    g.SelectedDesign = 5;  // the battleship
    astrel::ShipDesign& d = g.ShipDesigns[1][5];
    d.Prototype = true;
    d.Material = 1;
    for (int row = 1; row <= astrel::kSlotRows; ++row) {
      g.SlotTypeAvailable[1][row] = true;
      d.SlotComponents[row].fill(FittingComponent(g, row));
    }
    g.Ships[0].FiguresKey = 0;
    g.PressedArea = astrel::kHotPaletteCell;
    g.DesignScreen.DraggedComponent = 3;
    g.MouseX = 200;
    g.MouseY = 150;
  });
}

void BM_DesignPaletteEveryComponent(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    g.DesignScreen.Mode = 1;
    for (std::size_t c = 1; c < g.ComponentAvailable[1].size(); ++c) g.ComponentAvailable[1][c] = true;
    g.MouseX = 451;  // the first cell: its component described above
    g.MouseY = 280;
  });
}

void BM_DesignEnemyTabFull(benchmark::State& state) {
  TimeFrames(state, [](Game& g) {
    g.DesignScreen.Mode = 2;
    for (int r = 2; r <= astrel::kMaxRaces; ++r) {
      for (int z = 1; z <= astrel::kShipSizeCount; ++z) g.ShipTemplates[r][z].SeenTurn[1] = 1;
      for (int s = 1; s <= astrel::kDesignSlots; ++s) {
        astrel::ShipDesign& d = g.ShipDesigns[r][s];
        d = g.ShipDesigns[1][1];
        d.Active = true;
        d.Size = static_cast<Integer>(1 + s % astrel::kShipSizeCount);
        d.SeenTurn[1] = 1;
      }
    }
    g.MouseX = 450;  // on the second row: its figures in the panel
    g.MouseY = 310;
  });
}

BENCHMARK(BM_DesignFullBattleshipWithDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesignPaletteEveryComponent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DesignEnemyTabFull)->Unit(benchmark::kMicrosecond);

}  // namespace
