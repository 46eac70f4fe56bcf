#include "windows/colonise_window.hpp"

#include "rules/colonise.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

constexpr int kPlayer = 1;

bool ReleaseOnColonise(Game& g, int id) {
  if (id != kHotColoniseChoice) return false;
  if (g.HotIndex == 1) ColonisePlanet(g, kPlayer);
  // A message the order opened to say why it was refused stays.
  if (g.OpenWindow == kWindowColonise) CloseWindow(g);
  return true;
}

}  // namespace

const WindowTable kColoniseWindowTable = {
    .Release = ReleaseOnColonise,
};

}  // namespace astrel
