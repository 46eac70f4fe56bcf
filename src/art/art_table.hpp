#pragma once
// Every rectangle of the sprite sheets that the game copies from: sheet,
// place, size, its mask when it is a masked sprite, and what it shows. The
// generator draws to these places, the contact sheet outlines them and the
// tests check them.
#include <string>
#include <vector>

#include "art/art_catalog.hpp"

namespace astrel::art {

enum class Sheet { MainBut, Icon16, Icon32, Icon64, Components, Weapon, Ship1 };
constexpr int kSheetCount = 7;

const char* SheetFile(Sheet sheet);  // "MainBut.bmp", ...

struct ArtRect {
  Sheet On = Sheet::MainBut;
  int X = 0, Y = 0, W = 0, H = 0;
  int MaskX = -1, MaskY = -1;  // the mask of a masked sprite; -1 for a plain picture
  std::string Shows;
  bool Masked() const { return MaskX >= 0; }
};

// Size of each sheet for this catalogue (big enough for every rectangle).
struct SheetSize {
  int W = 0, H = 0;
};
SheetSize SizeOfSheet(Sheet sheet, const ArtCatalog& catalog);

// The fixed rectangles and those the data set's rows name.
std::vector<ArtRect> ArtTable(const ArtCatalog& catalog);

// The menu-bar labels, left to right (seven screens).
extern const char* const kMenuLabels[7];

// Sizes of the digit sprites 0..9 of Icon16 (the game's DigitWidths).
constexpr int kDigitWidths[10] = {7, 4, 6, 7, 7, 7, 7, 6, 7, 7};
constexpr int kDigitHeight = 10;

// The combat sprites: eight headings each (north, then clockwise by an
// eighth of a turn), side by side: 4 by 4 weapon sprites in Weapon.bmp,
// 32 by 32 hull frames in Ship1.bmp. The data set's offsets say where
// around a ship they are drawn.
constexpr int kWeaponFrame = 4;
constexpr int kShipFrame = 32;

// Where the five research fields' panels stand on the research screen.
struct FieldPanel {
  int X, Y;
};
constexpr FieldPanel kFieldPanels[5] = {{10, 20}, {10, 202}, {215, 202}, {430, 20}, {430, 202}};
extern const char* const kFieldNames[5];

// Words of the building sub-type labels (0..10) and their rectangles.
struct LabelCell {
  int X, Y, W, H;
  const char* Text;
};
extern const LabelCell kBuildingSubTypeLabels[11];
// The component sub-type name pieces; a filter's name is one or two pieces.
extern const LabelCell kComponentLabelPieces[17];

}  // namespace astrel::art
