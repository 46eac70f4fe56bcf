/*
 * Lists the objects a map click met and makes the one under the pointer the map selection.
 * PickEntries rebuilds the list from HitList on each call, and drawing and hit test both map a
 * visible row to its entry by adding FirstShown. Since hovering already selects, letting go on a
 * row only has to close the window.
 */
#include "screens/starmap/pick_window.hpp"

#include <algorithm>

#include "state/hot_areas.hpp"
#include "rules/fleet_access.hpp"
#include "state/window_state.hpp"
#include "state/game.hpp"
#include "state/planet_index.hpp"
#include "windows/list_layout.hpp"
#include "windows/scroll_arrows.hpp"

namespace astrel {

namespace {

// Keeps the first row on an existing entry even when WindowScroll is past the end; an empty list
// gives 0.
int FirstShown(const Game& g, int count) {
  return std::clamp<int>(g.WindowScroll, 0, std::max(0, count - 1));
}

// With 13 entries scrolled by 5, 8 rows are left to show; scrolled by 1, the limit of 10 applies.
int ShownCount(const Game& g, int count) {
  return std::clamp(count - FirstShown(g, count), 0, kPickRows);
}

bool UpArrowShown(const Game& g) { return g.WindowScroll > 0; }

// With 13 entries the arrow shows up to a scroll of 2 (11 left) and goes at 3 (10 left).
bool DownArrowShown(const Game& g, int count) { return count - g.WindowScroll > kPickRows; }

std::string EntryName(const Game& g, const PickEntry& entry) {
  if (entry.IsPlanet) return MapPlanetName(g, entry.Index);
  return IsFleetSlot(entry.Index) ? g.Fleets[entry.Index].Name.Trimmed() : "";
}

// The object of the row under the pointer becomes the map selection.
void SelectEntry(Game& g, const PickEntry& entry) {
  const auto index = static_cast<Integer>(entry.Index);
  if (entry.IsPlanet) {
    // Planet and fleet exclude each other, so choosing one clears the other, in the current and
    // the last selection alike.
    g.MapPlanet = g.LastMapPlanet = index;
    g.MapFleet = g.LastMapFleet = 0;
  } else {
    g.MapFleet = g.LastMapFleet = index;
    g.MapPlanet = g.LastMapPlanet = 0;
  }
}

}  // namespace

std::vector<PickEntry> PickEntries(const Game& g) {
  std::vector<PickEntry> entries;
  // Slot 0 is the planet, with 0 for none, and HitCount covers just the fleets from slot 1 on.
  if (g.StarMapScreen.HitList[0] > 0) entries.push_back({true, g.StarMapScreen.HitList[0]});
  const int fleets = std::clamp<int>(g.StarMapScreen.HitCount, 0, kHitListSize);
  for (int i = 1; i <= fleets; ++i) entries.push_back({false, g.StarMapScreen.HitList[i]});
  return entries;
}

std::string PickTitle(const Game& g) {
  return g.StarMapScreen.HitList[0] > 0 ? "Select Fleet or Planet" : "Select Which Fleet";
}

void DrawPickWindow(Game& g) {
  const std::vector<PickEntry> entries = PickEntries(g);
  const int count = static_cast<int>(entries.size());
  const int first = FirstShown(g, count);
  std::vector<std::string> rows;
  for (int k = 0; k < ShownCount(g, count); ++k) {
    rows.push_back(EntryName(g, entries[static_cast<std::size_t>(first + k)]));
  }
  ListArrows arrows;
  arrows.Up = UpArrowShown(g);
  arrows.Down = DownArrowShown(g, count);
  arrows.UpPressed = g.PressedArea == kHotPickScrollUp;
  arrows.DownPressed = g.PressedArea == kHotPickScrollDown;
  const int hovered = DrawListWindow(g, PickTitle(g), rows, arrows);
  // Drawing changes the map selection too, so it follows the pointer from frame to frame.
  if (hovered >= 0) SelectEntry(g, entries[static_cast<std::size_t>(first + hovered)]);
}

int PickWindowHitTest(Game& g) {
  const std::vector<PickEntry> entries = PickEntries(g);
  const int count = static_cast<int>(entries.size());
  if (PointerInArrowColumn(g)) {
    if (UpArrowShown(g) && PointerOnUpArrow(g)) return kHotPickScrollUp;
    if (DownArrowShown(g, count) && PointerOnDownArrow(g)) return kHotPickScrollDown;
    // Between the arrows the selection is left alone.
    return kHotNone;
  }
  const int row = ListRowUnderPointer(g, ShownCount(g, count));
  if (row >= 0) {
    const PickEntry& entry = entries[static_cast<std::size_t>(FirstShown(g, count) + row)];
    g.HotIndex = static_cast<Integer>(entry.Index);
    SelectEntry(g, entry);
  } else {
    // The last selection is kept here; only the current one is cleared.
    g.MapPlanet = 0;
    g.MapFleet = 0;
  }
  // Returned off the rows as well, so letting go there closes the window with nothing selected.
  return kHotPickRow;
}

namespace {

// The arrows step by one when let go on them.
constexpr ScrollArrow kPickArrows[] = {
    {kHotPickScrollDown, &Game::WindowScroll, +1, 0, 1},
    {kHotPickScrollUp, &Game::WindowScroll, -1, 0, 1},
};

bool ReleaseOnPickWindow(Game& g, int id) {
  if (ReleaseScrollArrow(g, kPickArrows, id)) return true;
  switch (id) {
    // The choice was made by the hit test of this release.
    case kHotPickRow: CloseWindow(g); return true;
    default: return false;
  }
}

}  // namespace

// Shares the arrows' table and hit test, so wheel and arrows work on the same WindowScroll.
void WheelOnPickWindow(Game& g, int notches) {
  const WheelList lists[] = {ListWindowWheel(kHotPickScrollUp, kHotPickScrollDown)};
  WheelScrollList(g, lists, kPickArrows, PickWindowHitTest, notches);
}

const WindowTable kPickWindowTable = {
    .Draw = DrawPickWindow,
    .HitTest = PickWindowHitTest,
    .Release = ReleaseOnPickWindow,
    .Wheel = WheelOnPickWindow,
};

}  // namespace astrel
