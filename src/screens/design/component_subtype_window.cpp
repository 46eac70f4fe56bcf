/*
 * Offers the sub-types that have an unlocked component and makes the clicked one the palette's
 * filter. SubTypeChoices is the shared picture of the rows: drawing and hit testing both rebuild
 * it from WindowScroll before they read it, so a scroll shows at once and a click meets the rows
 * as they are now. A hit puts the row's sub-type in HotIndex, and the release handler takes it
 * from there.
 */
#include "screens/design/component_subtype_window.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "data/loaders.hpp"
#include "rules/designs.hpp"
#include "rules/research.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"
#include "windows/list_layout.hpp"
#include "windows/scroll_arrows.hpp"

namespace astrel {
namespace {

constexpr int kRows = 10;
constexpr int kLastSubType = 15;
constexpr int kNone = -1;
// The rows are hit in fixed bands of 15 pixels from y 140 on.
constexpr int kRowsLeft = 129, kRowsRight = 353, kRowsTop = 140, kRowsBottom = 288, kBand = 15;

constexpr std::array<const char*, kLastSubType + 1> kLabels = {
    "All Components", "Hull Materials",  "Weapons",      "Beam Weapons",
    "Projectile Weapons", "Missile Weapons", "Weapon Specials", "Colonies",
    "Armours",        "Shields",         "Systems",      "Engines",
    "Drives",         "Engine Specials", "Transports",   "Launch Bays",
};

// Whether the player may use some component of sub-type s.
bool Offered(Game& g, int s) {
  for (int c = 1; c <= g.ComponentCount; ++c) {
    if (!ComponentUnlocked(g, kPlayerRace, c)) continue;
    // ComponentInSubType is given no ID and judges the loaded component, so the load must come
    // first. The search leaves the last component it tried loaded.
    LoadComponent(g, c);
    if (ComponentInSubType(g, s)) return true;
  }
  return false;
}

Integer Choice(const Game& g, int element) { return g.DesignScreen.SubTypeChoices[static_cast<std::size_t>(element)]; }

bool MoreBelow(const Game& g) { return Choice(g, 0) == 1; }

void DrawComponentSubType(Game& g) {
  RebuildSubTypeChoices(g);
  std::vector<std::string> rows;
  for (int r = 1; r <= kRows; ++r) {
    // Empty rows hold -1 and come after the filled ones, so leaving them out shifts no row.
    if (Choice(g, r) > 0) rows.push_back(SubTypeLabel(Choice(g, r) - 1));
  }
  ListArrows arrows;
  arrows.Up = g.WindowScroll > 0;
  arrows.Down = MoreBelow(g);
  arrows.UpPressed = g.PressedArea == kHotSubTypeScrollUp;
  arrows.DownPressed = g.PressedArea == kHotSubTypeScrollDown;
  DrawListWindow(g, "Choose a Component Sub-Type", rows, arrows);
}

int ComponentSubTypeHitTest(Game& g) {
  RebuildSubTypeChoices(g);
  if (kRowsLeft <= g.MouseX && g.MouseX <= kRowsRight && kRowsTop <= g.MouseY && g.MouseY <= kRowsBottom) {
    // Y 140 to 154 is row 1, and y 288 gives 148 / 15 = 9, hence row 10.
    const int row = 1 + static_cast<int>((g.MouseY - kRowsTop) / kBand);
    if (row <= kRows && Choice(g, row) != kNone) {
      g.HotIndex = static_cast<Integer>(Choice(g, row) - 1);
      return kHotSubTypeRow;
    }
    return kHotNone;
  }
  if (PointerInArrowColumn(g)) {
    // An arrow takes the pointer only while there is something to scroll to, under the same
    // conditions the drawing hands to the list window.
    if (g.WindowScroll > 0 && PointerOnUpArrow(g)) return kHotSubTypeScrollUp;
    if (MoreBelow(g) && PointerOnDownArrow(g)) return kHotSubTypeScrollDown;
  }
  return kHotNone;
}

// The arrows step by one while held, and once more when let go.
constexpr ScrollArrow kSubTypeArrows[] = {
    {kHotSubTypeScrollDown, &Game::WindowScroll, +1, 1, 1},
    {kHotSubTypeScrollUp, &Game::WindowScroll, -1, 1, 1},
};

void HeldOnComponentSubType(Game& g, int id) { HoldScrollArrow(g, kSubTypeArrows, id); }

bool ReleaseOnComponentSubType(Game& g, int id) {
  if (ReleaseScrollArrow(g, kSubTypeArrows, id)) return true;
  switch (id) {
    case kHotSubTypeRow:
      g.DesignScreen.ComponentFilter = g.HotIndex;
      CloseWindow(g);
      return true;
    default: return false;
  }
}

}  // namespace

void RebuildSubTypeChoices(Game& g) {
  // Every row starts empty and element 0 at -1, so a shorter list keeps nothing of the last build.
  g.DesignScreen.SubTypeChoices.assign(kRows + 1, kNone);
  int rows = 0;
  // No sub-type is numbered below 0.
  for (int s = std::max<int>(g.WindowScroll, 0); s <= kLastSubType; ++s) {
    // The scroll counts sub-type numbers, not offered rows: at 3 the list starts with the first
    // offered sub-type from 3 on.
    if (!Offered(g, s)) continue;
    ++rows;
    if (rows <= kRows) {
      // Stored one higher, so that sub-type 0 becomes 1 and still passes as a filled row where
      // values above 0 are looked for; readers take the 1 off again.
      g.DesignScreen.SubTypeChoices[static_cast<std::size_t>(rows)] = static_cast<Integer>(s + 1);
    } else {
      // An eleventh offered sub-type gets no row and only raises the flag for the down arrow.
      g.DesignScreen.SubTypeChoices[0] = 1;
    }
  }
}

std::string SubTypeLabel(int s) {
  return s >= 0 && s <= kLastSubType ? kLabels[static_cast<std::size_t>(s)] : "";
}

void WheelOnComponentSubType(Game& g, int notches) {
  const WheelList lists[] = {ListWindowWheel(kHotSubTypeScrollUp, kHotSubTypeScrollDown)};
  WheelScrollList(g, lists, kSubTypeArrows, ComponentSubTypeHitTest, notches);
}

const WindowTable kComponentSubTypeWindowTable = {
    .Draw = DrawComponentSubType,
    .HitTest = ComponentSubTypeHitTest,
    .Held = HeldOnComponentSubType,
    .Release = ReleaseOnComponentSubType,
    .Wheel = WheelOnComponentSubType,
};

}  // namespace astrel
