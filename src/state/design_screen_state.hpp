#pragma once
// What the design screen keeps while it shows: the tab on show, the design
// pointed at in its lists, the component in hand or under the pointer, the
// palette's filter and the subtype window's rows, how far its lists and
// panels are scrolled and the hull's picture. Game holds it and saves write
// it; only the design screen's folder names it.
#include <string>
#include <vector>

#include "basic/types.hpp"

namespace astrel {

struct DesignScreenState {
  Integer Mode = 0;                     // the tab on show
  std::vector<Integer> SubTypeChoices;  // 0..10 while the design screen is open
  Integer HotDesign = 0, HotDesignRace = 0;
  Integer DraggedComponent = 0, ComponentFilter = 0;
  Integer SummaryScroll = 0;
  Integer HoverDesignKey = 0;
  Integer HoverComponent = 0;
  Integer DesignListScroll = 0;
  bool DesignListMore = false;
  bool SummaryMore = false;
  Integer MessageScroll = 0;
  std::string DesignPicturePath;
  // The list row the design on show was found from: the one pointed at as
  // the frame before was drawn. Not saved; every frame notes it again
  // before its drawing reads it.
  Integer ShownHot = 0, ShownHotRace = 0;
};

}  // namespace astrel
