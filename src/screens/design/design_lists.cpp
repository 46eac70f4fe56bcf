#include "screens/design/design_lists.hpp"

#include <string>

#include "basic/qbcolor.hpp"
#include "basic/str.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "screens/design/design_layout.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "windows/pointer_on.hpp"

namespace astrel {

using namespace design_layout;

namespace {

// At scroll 0 the rows at 235, 275, 315 and 355 are in sight, and the one at 395 is not.
bool RowInSight(int y) { return kListShownAbove < y && y < kListShownBelow; }

bool PointerOnRow(const Game& g, int y) {
  // While a window is open no row is hovered, so the design on show does not change behind it.
  return g.OpenWindow == 0 && PointerOn(g, ListRowHover(y));
}

void DrawSizeIcon(Game& g, int size, int y) {
  // A size outside the table gets graphic 0 instead of reading past the array.
  const int graphic = size >= 0 && size <= kShipSizeCount ? g.ShipSizes[size].Graphic : 0;
  Blit(g.Screen, kListIconX, y, 32, 32, g.Icon32, graphic * 32, 0, BlitMode::Copy);
}

void PrintName(Game& g, const std::string& name, int y) {
  SetTextPos(g.Screen, kListNameX, y + kListNameDY);
  PrintText(g, g.Screen, name);
}

// The line under a design's name: what it is and how many fly.
void PrintStatus(Game& g, const ShipDesign& d) {
  Surface& s = g.Screen;
  // PrintName has moved the text position to the next line, so the status must be printed straight
  // after it.
  const int y = GetTextPos(s).Y;
  SetTextPos(s, kListStatusX, y);
  if (d.Prototype) PrintText(g, s, "Prototype");
  if (d.Obsolete) {
    SetTextPos(s, kListStatusX, GetTextPos(s).Y);
    PrintTextNoNewline(g, s, "Obsolete ");
  }
  if (d.InService > 0) {
    // X is 0 only when "Prototype" has ended its line; after "Obsolete " the count goes on along
    // the same line.
    if (GetTextPos(s).X == 0) SetTextPos(s, kListStatusX, GetTextPos(s).Y);
    PrintText(g, s, Str(d.InService) + " in Service");
  }
}

void DrawListArrows(Game& g) {
  if (g.DesignScreen.DesignListMore) {
    Blit(g.Screen, kListDownArrow.X, kListDownArrow.Y, kArrowSize, kArrowSize, g.Icon16, kDownArrowX, 0,
         BlitMode::Copy);
  }
  if (g.DesignScreen.DesignListScroll > 0) {
    Blit(g.Screen, kListUpArrow.X, kListUpArrow.Y, kArrowSize, kArrowSize, g.Icon16, kUpArrowX, 0, BlitMode::Copy);
  }
}

// One row of a list, as it is drawn and pointed at.
enum class RowKind { Design, NewDesign, EnemyHull, EnemyDesign };
struct ListRow {
  RowKind Kind;
  int Race;
  int Index;  // design slot, or hull size for an enemy hull
  int Y;
  // What the row under the pointer makes HotDesign and HotDesignRace.
  int Hot, HotRace;
};

// The player's designs in sight, then the row that creates one while a slot
// is free. Returns the y below the last row, in sight or not.
template <typename Visit>
int ForEachDesignRow(const Game& g, Visit visit) {
  int y = kListTop - g.DesignScreen.DesignListScroll;
  bool slotFree = false;
  for (int slot = 1; slot <= kDesignSlots; ++slot) {
    if (!g.ShipDesigns[kPlayerRace][slot].Active) {
      slotFree = true;
      continue;
    }
    if (RowInSight(y)) visit(ListRow{RowKind::Design, kPlayerRace, slot, y, slot, kPlayerRace});
    y += kListRowPitch;
  }
  if (slotFree) {
    // The new design starts from the selected one's hull.
    if (RowInSight(y)) visit(ListRow{RowKind::NewDesign, kPlayerRace, 0, y, -g.SelectedDesign, kPlayerRace});
    y += kListRowPitch;
  }
  return y;
}

// A design of race r with a hull of size z that the player has seen.
bool SeenDesign(const ShipDesign& d, int z) { return d.Active && d.Size == z && d.SeenTurn[1] > 0; }

// The enemy hulls seen, each with the designs seen on it, or alone when
// only the hull is known.
template <typename Visit>
int ForEachEnemyRow(const Game& g, Visit visit) {
  int y = kListTop - g.DesignScreen.DesignListScroll;
  for (int r = 2; r <= kMaxRaces; ++r) {
    for (int z = 1; z <= kShipSizeCount; ++z) {
      const ShipDesign& hull = g.ShipTemplates[r][z];
      if (!hull.Active || hull.SeenTurn[1] <= 0) continue;
      bool designSeen = false;
      for (int s = 1; s <= kDesignSlots; ++s) designSeen = designSeen || SeenDesign(g.ShipDesigns[r][s], z);
      if (!designSeen) {
        if (RowInSight(y)) visit(ListRow{RowKind::EnemyHull, r, z, y, -z, r});
        y += kListRowPitch;
        continue;
      }
      for (int s = 1; s <= kDesignSlots; ++s) {
        if (!SeenDesign(g.ShipDesigns[r][s], z)) continue;
        if (RowInSight(y)) visit(ListRow{RowKind::EnemyDesign, r, s, y, s, r});
        y += kListRowPitch;
      }
    }
  }
  return y;
}

void DrawListRow(Game& g, const ListRow& row) {
  Surface& s = g.Screen;
  switch (row.Kind) {
    case RowKind::Design: {
      const ShipDesign& d = g.ShipDesigns[kPlayerRace][row.Index];
      DrawSizeIcon(g, d.Size, row.Y);
      PrintName(g, d.Name.Trimmed(), row.Y);
      PrintStatus(g, d);
      if (row.Index == g.SelectedDesign) {
        BlitMasked(s, kListIconX, row.Y, 32, 32, g.Icon32, kSelectedMarker.X, kSelectedMarker.Y + 32,
                   kSelectedMarker.X, kSelectedMarker.Y);
      }
      break;
    }
    case RowKind::NewDesign:
      Blit(s, kListIconX, row.Y, 32, 32, g.Icon32, kCreateNewDesignIcon.X, kCreateNewDesignIcon.Y, BlitMode::Copy);
      PrintName(g, "Create New Design", row.Y);
      break;
    case RowKind::EnemyHull: {
      // Only the hull is known.
      const ShipDesign& hull = g.ShipTemplates[row.Race][row.Index];
      DrawSizeIcon(g, hull.Size, row.Y);
      PrintName(g, g.Races[row.Race].Name.Trimmed() + " " + hull.Name.Trimmed(), row.Y);
      break;
    }
    case RowKind::EnemyDesign: {
      const ShipDesign& d = g.ShipDesigns[row.Race][row.Index];
      DrawSizeIcon(g, d.Size, row.Y);
      PrintName(g, g.Races[row.Race].Name.Trimmed() + "  " + d.Name.Trimmed(), row.Y);
      break;
    }
  }
}

// The row under the pointer becomes HotDesign and HotDesignRace (none: 0),
// and DesignListMore tells whether the list runs on below the panel.
template <typename Rows>
void NoteRows(Game& g, Rows rows) {
  int hot = 0, hotRace = 0;
  const int end = rows(g, [&](const ListRow& row) {
    if (PointerOnRow(g, row.Y)) hot = row.Hot, hotRace = row.HotRace;
  });
  g.DesignScreen.HotDesign = static_cast<Integer>(hot);
  g.DesignScreen.HotDesignRace = static_cast<Integer>(hotRace);
  g.DesignScreen.DesignListMore = end > kListShownBelow;
}

}  // namespace

void NoteDesignListPointer(Game& g) {
  NoteRows(g, [](const Game& game, auto visit) { return ForEachDesignRow(game, visit); });
}

void NoteEnemyListPointer(Game& g) {
  NoteRows(g, [](const Game& game, auto visit) { return ForEachEnemyRow(game, visit); });
}

void DrawDesignList(Game& g) {
  SetForeColor(g.Screen, kWhite);
  ForEachDesignRow(g, [&](const ListRow& row) { DrawListRow(g, row); });
  DrawListArrows(g);
}

void DrawEnemyDesignList(Game& g) {
  SetForeColor(g.Screen, kWhite);
  ForEachEnemyRow(g, [&](const ListRow& row) { DrawListRow(g, row); });
  DrawListArrows(g);
}

}  // namespace astrel
