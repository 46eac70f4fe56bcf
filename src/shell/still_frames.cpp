#include "shell/still_frames.hpp"

#include "shell/save_writer.hpp"
#include "state/capacities.hpp"
#include "state/game.hpp"
#include "state/screen_ids.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

bool PlanetShowsMarkers(const Game& g) {
  for (const OrbitUnit& unit : g.OrbitUnits)
    if (unit.InUse) return true;
  if (g.CurrentPlanet < 1 || static_cast<std::size_t>(g.CurrentPlanet) >= g.Planets.size()) return false;
  const auto& stock = g.Planets[static_cast<std::size_t>(g.CurrentPlanet)].DefenceStock[g.ViewIndex == 0 ? 0 : 1];
  for (int k = 1; k <= kDefenceSubTypes; ++k)
    if (stock[static_cast<std::size_t>(k)] > 0) return true;  // markers are due
  return false;
}

}  // namespace

bool FrameMoves(const Game& g) {
  if (g.MouseButton != 0 || g.OpenWindow == kWindowTextEntry) return true;
  // A save being written is told ("Game saved", or why not) by the first
  // tick after it ends.
  if (g.BackgroundSaves != nullptr && g.BackgroundSaves->Busy()) return true;
  switch (g.CurrentScreen) {
    case kResearchScreen:
    case kCombatScreen:
      return true;
    case kPlanetScreen:
      return PlanetShowsMarkers(g);
    default:
      return false;
  }
}

bool StillFrames::MustDraw(const Game& g, Long clockSecond) const {
  return input_ || changed_ || clockSecond != second_ || FrameMoves(g);
}

void StillFrames::Drawn(bool changed, Long clockSecond) {
  input_ = false;
  changed_ = changed;
  second_ = clockSecond;
}

}  // namespace astrel
