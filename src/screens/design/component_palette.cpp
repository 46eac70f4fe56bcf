#include "screens/design/component_palette.hpp"

#include <array>

#include "draw/blit.hpp"
#include "rules/designs.hpp"
#include "rules/research.hpp"
#include "screens/design/component_art.hpp"
#include "screens/design/design_layout.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "windows/pointer_on.hpp"

namespace astrel {

using namespace design_layout;

namespace {

// The sub-type's name on the header, made of one or two lettered pieces of
// MainBut.
struct PieceCell {
  int X = 0, Y = 0, W = 0, H = 0;
};
struct NamePiece {
  int X = 0;
  PieceCell From;
};
struct SubTypeName {
  NamePiece First, Second;  // a second piece of width 0 is none
};

constexpr std::array<SubTypeName, 16> kSubTypeNames = {{
    {{480, {24, 259, 92, 13}}, {}},
    {{490, {24, 272, 71, 10}}, {}},
    {{498, {24, 282, 55, 13}}, {}},
    {{483, {24, 295, 33, 10}}, {518, {24, 282, 55, 13}}},
    {{474, {24, 305, 52, 13}}, {528, {24, 282, 55, 13}}},
    {{480, {57, 295, 38, 10}}, {520, {24, 282, 55, 13}}},
    {{480, {24, 282, 48, 13}}, {530, {24, 318, 48, 13}}},
    {{500, {24, 331, 50, 11}}, {}},
    {{501, {79, 282, 48, 10}}, {}},
    {{504, {76, 305, 42, 11}}, {}},
    {{501, {72, 318, 49, 13}}, {}},
    {{503, {24, 342, 45, 13}}, {}},
    {{508, {74, 331, 36, 10}}, {}},
    {{489, {24, 342, 39, 13}}, {530, {24, 318, 48, 13}}},
    {{494, {95, 292, 61, 13}}, {}},
    {{489, {69, 342, 73, 13}}, {}},
}};

void DrawPiece(Game& g, const NamePiece& piece) {
  if (piece.From.W <= 0) return;
  Blit(g.Screen, piece.X, kFilterNameY, piece.From.W, piece.From.H, g.MainBut, piece.From.X, piece.From.Y,
       BlitMode::Copy);
}

// Every palette cell in sight: the player's components of the chosen
// sub-type, in ID order, six to a line. ComponentRow holds the cell's
// component during the visit.
template <typename Visit>
bool ForEachPaletteCell(Game& g, Visit visit) {
  int n = 0;
  for (int c = 1; c <= g.ComponentCount; ++c) {
    if (!ComponentUnlocked(g, kPlayerRace, c)) continue;
    if (!LoadComponentIfKnown(g, c) || !ComponentInSubType(g, g.DesignScreen.ComponentFilter)) continue;
    const int x = kPaletteX + kCellPitch * (n % kPaletteColumns);
    const int y = kPaletteY + kCellPitch * (n / kPaletteColumns);
    ++n;
    // Lines below the screen's edge are neither drawn nor hit.
    if (y >= kPaletteBottom) return false;
    if (visit(c, x, y)) return true;
  }
  return false;
}

bool PointerOnPaletteCell(const Game& g, int x, int y) {
  return PointerOn(g, PaletteFace(x, y));
}

}  // namespace

void DrawComponentPalette(Game& g) {
  Blit(g.Screen, kPaletteHeader.X, kPaletteHeader.Y, kPaletteHeader.W, kPaletteHeader.H, g.MainBut,
       kPaletteHeaderCell.X, kPaletteHeaderCell.Y, BlitMode::Copy);
  if (g.DesignScreen.ComponentFilter >= 0 && g.DesignScreen.ComponentFilter < static_cast<int>(kSubTypeNames.size())) {
    const SubTypeName& name = kSubTypeNames[static_cast<std::size_t>(g.DesignScreen.ComponentFilter)];
    DrawPiece(g, name.First);
    DrawPiece(g, name.Second);
  }
  ForEachPaletteCell(g, [&](int, int x, int y) {
    DrawLoadedComponent(g, g.Screen, x, y);
    return false;
  });
}

void NotePalettePointer(Game& g) {
  // No list on this tab: no row under the pointer, no list arrows to click.
  g.DesignScreen.HotDesign = 0;
  g.DesignScreen.HotDesignRace = 0;
  g.DesignScreen.DesignListMore = false;
  // Only a pointer among the cells can be on one.
  if (PointerOn(g, Rect{kPaletteX, kPaletteY, kPaletteColumns * kCellPitch, kPaletteBottom - kPaletteY + kCellPitch}))
    HitPaletteCell(g);
}

bool HitPaletteCell(Game& g) {
  return ForEachPaletteCell(g, [&](int c, int x, int y) {
    if (!PointerOnPaletteCell(g, x, y)) return false;
    g.DesignScreen.HoverComponent = static_cast<Integer>(c);
    return true;
  });
}

bool PointerOnSubTypeButton(const Game& g) {
  return PointerOn(g, kSubTypeButton);
}

}  // namespace astrel
