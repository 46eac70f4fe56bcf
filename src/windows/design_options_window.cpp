#include "windows/design_options_window.hpp"

#include "rules/designs.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

bool ReleaseOnDesignOptions(Game& g, int id) {
  if (id != kHotDesignOption) return false;
  if (g.HotIndex == 1) {
    const int copy = CreateDesign(g, true, g.SelectedDesign);
    if (copy > 0) g.SelectedDesign = static_cast<Integer>(copy);
  }
  if (g.HotIndex == 2) MakeDesignObsolete(g);
  if (g.HotIndex == 3) DeleteDesign(g);
  // A message the order opened to say why it was refused stays.
  if (g.OpenWindow == kWindowDesignOptions) g.OpenWindow = 0;
  return true;
}

}  // namespace

const WindowTable kDesignOptionsWindowTable = {
    .Release = ReleaseOnDesignOptions,
};

}  // namespace astrel
