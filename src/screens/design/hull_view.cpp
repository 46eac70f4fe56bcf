#include "screens/design/hull_view.hpp"

#include <algorithm>
#include <string>

#include "draw/background.hpp"
#include "draw/blit.hpp"
#include "draw/line.hpp"
#include "draw/text.hpp"
#include "rules/designs.hpp"
#include "screens/design/component_art.hpp"
#include "screens/design/design_layout.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "windows/pointer_on.hpp"

namespace astrel {

using namespace design_layout;

namespace {

// Row counts from 1 and Index from 0; X and Y are the top left corner of the cell's frame in
// buffer pixels.
struct CellPlace {
  int Row = 0;
  int Index = 0;  // cell of the row, 0..7
  int X = 0, Y = 0;
};

// Rows the race has learnt to build, with at least one cell on this hull.
bool RowShown(const Game& g, const ShownDesign& shown, int row) {
  // The race is checked before it indexes SlotTypeAvailable. Record is not checked here, so
  // callers must have ruled out null.
  if (!IsRaceIndex(shown.Race)) return false;
  return g.SlotTypeAvailable[shown.Race][row] && shown.Record->Slots[row] > 0;
}

int ShownCells(const ShipDesign& d, int row) {
  // A row of 10 slots shows 8 cells, and a negative count shows none.
  return std::clamp<int>(d.Slots[row], 0, kCellsPerLine * kShownCellLines);
}

// Every cell that is shown, row by row: four to a line, two lines at most.
template <typename Visit>
bool ForEachShownCell(const Game& g, const ShownDesign& shown, Visit visit) {
  // The walk stops with true as soon as visit returns true, and gives false when no cell was
  // accepted.
  if (shown.Record == nullptr) return false;
  const ShipDesign& d = *shown.Record;
  for (int row = 1; row <= kSlotRows; ++row) {
    if (!RowShown(g, shown, row)) continue;
    for (int i = 0; i < ShownCells(d, row); ++i) {
      // Cell 5 of a row at (100, 50) is second on the second line: x 100 + 33, y 50 + 33. Frames
      // are 34 wide, so neighbours share an edge.
      const CellPlace cell{row, i, d.SlotX[row] + kCellPitch * (i % kCellsPerLine),
                           d.SlotY[row] + kCellPitch * (i / kCellsPerLine)};
      if (visit(cell)) return true;
    }
  }
  return false;
}

bool PointerOnCell(const Game& g, const CellPlace& cell) {
  return PointerOn(g, CellFace(cell.X, cell.Y));
}

// Enemy hulls are known by their outline only: no components in them.
int CellComponent(const ShownDesign& shown, const CellPlace& cell) {
  return shown.EnemyHull ? 0 : shown.Record->SlotComponents[cell.Row][cell.Index];
}

void DrawRowLabels(Game& g, const ShownDesign& shown) {
  Surface& s = g.Screen;
  SetForeColor(s, kRowLabelColour);
  for (int row = 1; row <= kSlotRows; ++row) {
    if (!RowShown(g, shown, row)) continue;
    SetTextPos(s, shown.Record->SlotX[row], shown.Record->SlotY[row] - kRowLabelAbove);
    PrintText(g, s, SlotRowName(g, row));
  }
}

// The line from the row's block of cells to the part of the hull it serves.
void DrawConnector(Game& g, const ShipDesign& d, int row) {
  const int n = d.Slots[row];
  const int x0 = d.SlotX[row], y0 = d.SlotY[row];
  const int bottom = y0 + (n > kCellsPerLine ? 2 : 1) * kCellPitch;
  // This is the width of the row's last line: 3 cells give 99, 5 give 33 and 8 give 132. From 9 on
  // the sum no longer fits, so the next line sets it to four cells.
  int width = kCellPitch * (n % 5) + (n > 4 ? kCellPitch : 0);
  if (n > 8) width = kCellPitch * kCellsPerLine;
  int fromX = x0, fromY = bottom;
  // The line starts at the block's bottom left for 1, at its bottom right for 2 and at its top
  // left for 3; other values draw none.
  switch (d.SlotLineType[row]) {
    case 1: break;
    case 2: fromX = x0 + width; break;
    case 3: fromY = y0; break;
    default: return;
  }
  DrawLine(g.Screen, fromX, fromY, d.SlotLineX[row], d.SlotLineY[row], kConnectorColour);
}

void DrawSlotRows(Game& g, const ShownDesign& shown) {
  if (shown.Record == nullptr) return;
  DrawRowLabels(g, shown);
  ForEachShownCell(g, shown, [&](const CellPlace& cell) {
    BlitMasked(g.Screen, cell.X, cell.Y, kCellFrameSize, kCellFrameSize, g.MainBut, kCellFrameMask.X,
               kCellFrameMask.Y, kCellFrame.X, kCellFrame.Y);
    const int id = CellComponent(shown, cell);
    if (id != 0) DrawComponentArt(g, g.Screen, id, cell.X + 1, cell.Y + 1);
    return false;
  });
  for (int row = 1; row <= kSlotRows; ++row) {
    if (RowShown(g, shown, row)) DrawConnector(g, *shown.Record, row);
  }
}

// The material of the design on show, 0 for none (an enemy hull's).
int ShownMaterial(const ShownDesign& shown) {
  return shown.Record == nullptr || shown.EnemyHull ? 0 : shown.Record->Material;
}

bool PointerOnMaterial(const Game& g) {
  return PointerOn(g, kMaterialFace);
}

void DrawMaterialBox(Game& g, const ShownDesign& shown) {
  Surface& s = g.Screen;
  // Labelled like the slot rows.
  SetForeColor(s, kRowLabelColour);
  SetTextPos(s, kMaterialLabelX, kMaterialLabelY);
  PrintText(g, s, "Material");
  Blit(s, kMaterialBox.X, kMaterialBox.Y, kMaterialBox.W, kMaterialBox.H, g.MainBut, kCellFrame.X, kCellFrame.Y,
       BlitMode::Copy);
  const int material = ShownMaterial(shown);
  if (!LoadComponentIfKnown(g, material)) return;
  DrawLoadedComponent(g, s, kMaterialBox.X + 1, kMaterialBox.Y + 1);
}

}  // namespace

void ShowHullPicture(Game& g, const ShownDesign& shown) {
  if (shown.Record == nullptr) return;
  // An empty slot (a loaded game may show one) has no picture: the one on
  // show stays.
  if (shown.Record->BackGround.Trimmed().empty()) return;
  const std::string name = shown.Record->BackGround.Trimmed() + ".bmp";
  if (name == g.DesignScreen.DesignPicturePath) return;
  LoadBackground(g, g.Screen, name);
  g.DesignScreen.DesignPicturePath = name;
}

void NoteHullPointer(Game& g, const ShownDesign& shown) {
  if (shown.Record != nullptr && !shown.EnemyHull) {
    ForEachShownCell(g, shown, [&](const CellPlace& cell) {
      if (PointerOnCell(g, cell)) g.DesignScreen.HoverComponent = static_cast<Integer>(CellComponent(shown, cell));
      return false;
    });
  }
  // A material the data set does not know shows no box to point at.
  const int material = ShownMaterial(shown);
  if (PointerOnMaterial(g) && LoadComponentIfKnown(g, material))
    g.DesignScreen.HoverComponent = static_cast<Integer>(material);
}

void DrawHullView(Game& g, const ShownDesign& shown) {
  DrawSlotRows(g, shown);
  DrawMaterialBox(g, shown);
}

bool HitSlotCell(Game& g, const ShownDesign& shown) {
  if (shown.EnemyHull) return false;
  return ForEachShownCell(g, shown, [&](const CellPlace& cell) {
    if (!PointerOnCell(g, cell)) return false;
    g.DesignScreen.HoverComponent = static_cast<Integer>(CellComponent(shown, cell));
    g.HotIndex = static_cast<Integer>(cell.Row);
    return true;
  });
}

bool HitMaterialBox(Game& g, const ShownDesign& shown) {
  const int material = ShownMaterial(shown);
  if (material < 1 || material > g.ComponentCount || !PointerOnMaterial(g)) return false;
  g.DesignScreen.HoverComponent = static_cast<Integer>(material);
  return true;
}

}  // namespace astrel
