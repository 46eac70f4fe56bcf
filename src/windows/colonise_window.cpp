/*
 * Offers a choice of two rows and carries out the one clicked. The hit test leaves 1, 2 or 0 in
 * HotIndex and the release acts on that number, so the hit test must run first. Row 1 gives the
 * colony order; row 2 and a click beside the rows just close the window.
 */
#include "windows/colonise_window.hpp"

#include <string>
#include <vector>

#include "rules/colonise.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "state/race_index.hpp"
#include "windows/list_layout.hpp"
#include "windows/message_window.hpp"
#include "state/undo_steps.hpp"

namespace astrel {

void ColoniseWithColonyShip(Game& g) {
  const ColonyOrder order = CompleteColonyOrder(g, kPlayerRace, g.ColonyShip, g.ColonyPlanet);
  g.ColonyShip = static_cast<Integer>(order.Ship);
  g.ColonyPlanet = static_cast<Integer>(order.Planet);
  // Called before ColonisePlanet changes the game, and also when the order is then refused.
  ChangeComing(g, "Colony founded");
  ShowOutcome(g, ColonisePlanet(g, kPlayerRace, order.Ship, order.Planet));
}

namespace {

// The rows are hit in bands of their own, a little above the rows drawn.
constexpr int kRowsLeft = 129, kRowsRight = 353;
constexpr int kFirstBandTop = 143;
constexpr int kBandsFrom = 142;

void DrawColoniseWindow(Game& g) {
  static const std::vector<std::string> kRows = {"Colonise Planet", "Orbit Planet"};
  DrawListWindow(g, "Do you wish to Colonise this planet?", kRows);
}

int HitTestColonise(Game& g) {
  const int h = ListRowHeight(g);
  const long x = g.MouseX, y = g.MouseY;
  g.HotIndex = 0;
  if (x >= kRowsLeft && x <= kRowsRight) {
    // With h = 15 row 1 takes y 143 to 156 and row 2 takes 158 to 171; 157 belongs to neither.
    if (y >= kFirstBandTop && y < h + kBandsFrom) g.HotIndex = 1;
    if (y > h + kBandsFrom && y < 2 * h + kBandsFrom) g.HotIndex = 2;
  }
  return kHotColoniseChoice;
}

bool ReleaseOnColonise(Game& g, int id) {
  if (id != kHotColoniseChoice) return false;
  if (g.HotIndex == 1) ColoniseWithColonyShip(g);
  // A message the order opened to say why it was refused stays.
  if (g.OpenWindow == kWindowColonise) CloseWindow(g);
  return true;
}

}  // namespace

const WindowTable kColoniseWindowTable = {
    .Draw = DrawColoniseWindow,
    .HitTest = HitTestColonise,
    .Release = ReleaseOnColonise,
};

}  // namespace astrel
