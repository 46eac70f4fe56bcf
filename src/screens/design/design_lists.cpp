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

bool RowInSight(int y) { return kListShownAbove < y && y < kListShownBelow; }

bool PointerOnRow(const Game& g, int y) {
  return g.OpenWindow == 0 && PointerOn(g, ListRowHover(y));
}

void DrawSizeIcon(Game& g, int size, int y) {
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
  const int y = GetTextPos(s).Y;
  SetTextPos(s, kListStatusX, y);
  if (d.Prototype) PrintText(g, s, "Prototype");
  if (d.Obsolete) {
    SetTextPos(s, kListStatusX, GetTextPos(s).Y);
    PrintTextNoNewline(g, s, "Obsolete ");
  }
  if (d.InService > 0) {
    if (GetTextPos(s).X == 0) SetTextPos(s, kListStatusX, GetTextPos(s).Y);
    PrintText(g, s, Str(d.InService) + " in Service");
  }
}

void DrawListArrows(Game& g, int y) {
  g.DesignScreen.DesignListMore = y > kListShownBelow;
  if (g.DesignScreen.DesignListMore) {
    Blit(g.Screen, kListDownArrow.X, kListDownArrow.Y, kArrowSize, kArrowSize, g.Icon16, kDownArrowX, 0,
         BlitMode::Copy);
  }
  if (g.DesignScreen.DesignListScroll > 0) {
    Blit(g.Screen, kListUpArrow.X, kListUpArrow.Y, kArrowSize, kArrowSize, g.Icon16, kUpArrowX, 0, BlitMode::Copy);
  }
}

void Hover(Game& g, int design, int race) {
  g.DesignScreen.HotDesign = static_cast<Integer>(design);
  g.DesignScreen.HotDesignRace = static_cast<Integer>(race);
}

}  // namespace

void DrawDesignList(Game& g) {
  Surface& s = g.Screen;
  SetForeColor(s, kWhite);
  Hover(g, 0, 0);
  int y = kListTop - g.DesignScreen.DesignListScroll;
  bool slotFree = false;
  for (int slot = 1; slot <= kDesignSlots; ++slot) {
    const ShipDesign& d = g.ShipDesigns[kPlayerRace][slot];
    if (!d.Active) {
      slotFree = true;
      continue;
    }
    if (RowInSight(y)) {
      DrawSizeIcon(g, d.Size, y);
      PrintName(g, d.Name.Trimmed(), y);
      PrintStatus(g, d);
      if (slot == g.SelectedDesign) {
        BlitMasked(s, kListIconX, y, 32, 32, g.Icon32, kSelectedMarker.X, kSelectedMarker.Y + 32,
                   kSelectedMarker.X, kSelectedMarker.Y);
      }
      if (PointerOnRow(g, y)) Hover(g, slot, 1);
    }
    y += kListRowPitch;
  }
  if (slotFree) {
    if (RowInSight(y)) {
      Blit(s, kListIconX, y, 32, 32, g.Icon32, kCreateNewDesignIcon.X, kCreateNewDesignIcon.Y,
           BlitMode::Copy);
      PrintName(g, "Create New Design", y);
      // The new design starts from the selected one's hull.
      if (PointerOnRow(g, y)) Hover(g, -g.SelectedDesign, 1);
    }
    y += kListRowPitch;
  }
  DrawListArrows(g, y);
}

namespace {

// A design of race r with a hull of size z that the player has seen.
bool SeenDesign(const ShipDesign& d, int z) { return d.Active && d.Size == z && d.SeenTurn[1] > 0; }

}  // namespace

void DrawEnemyDesignList(Game& g) {
  SetForeColor(g.Screen, kWhite);
  Hover(g, 0, 0);
  int y = kListTop - g.DesignScreen.DesignListScroll;
  for (int r = 2; r <= kMaxRaces; ++r) {
    const std::string race = g.Races[r].Name.Trimmed();
    for (int z = 1; z <= kShipSizeCount; ++z) {
      const ShipDesign& hull = g.ShipTemplates[r][z];
      if (!hull.Active || hull.SeenTurn[1] <= 0) continue;
      bool designSeen = false;
      for (int s = 1; s <= kDesignSlots; ++s) designSeen = designSeen || SeenDesign(g.ShipDesigns[r][s], z);
      if (!designSeen) {
        // Only the hull is known.
        if (RowInSight(y)) {
          DrawSizeIcon(g, hull.Size, y);
          PrintName(g, race + " " + hull.Name.Trimmed(), y);
          if (PointerOnRow(g, y)) Hover(g, -z, r);
        }
        y += kListRowPitch;
        continue;
      }
      for (int s = 1; s <= kDesignSlots; ++s) {
        const ShipDesign& d = g.ShipDesigns[r][s];
        if (!SeenDesign(d, z)) continue;
        if (RowInSight(y)) {
          DrawSizeIcon(g, d.Size, y);
          PrintName(g, race + "  " + d.Name.Trimmed(), y);
          if (PointerOnRow(g, y)) Hover(g, s, r);
        }
        y += kListRowPitch;
      }
    }
  }
  DrawListArrows(g, y);
}

}  // namespace astrel
