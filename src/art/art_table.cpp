/*
 * Holds the map of the sprite sheets and works out how large each sheet must be. The fixed
 * rectangles and label words are constant tables; ArtTable joins to them the cells that the
 * catalogue names and returns one flat list. SizeOfSheet walks the same catalogue with the same
 * limit of 256 columns. The two must change together, because a cell that one lists and the other
 * does not count would lie outside its bitmap. No state is kept, so the order of calls does not
 * matter.
 */
#include "art/art_table.hpp"

#include <algorithm>
#include <set>

namespace astrel::art {

// The header's extern declarations give these arrays external linkage; without that include, a
// const array here would be private to this file. The order is that of the menu faces on MainBut,
// 66 pixels apart: label 3, Research, belongs to the face at x = 198.
const char* const kMenuLabels[7] = {"Star Map", "Planets", "Fleets", "Research",
                                    "Design",   "Reports", "Combat"};
// Same order as the panel titles and panel feet on MainBut. Biology is index 2: its title is at y
// = 210 + 2 * 17 = 244 and its foot at y = 395 + 2 * 15 = 425.
const char* const kFieldNames[5] = {"Physics", "Chemistry", "Biology", "Construction", "Sociology"};

// The index is the sub-type number, so the order must stay. The words are packed edge to edge, and
// a larger cell runs into its neighbour: All Buildings ends at x = 223 + 69 = 292, where
// Government begins, and Government ends at y = 295 + 11 = 306, where Naval begins.
const LabelCell kBuildingSubTypeLabels[11] = {
    {223, 295, 69, 13, "All Buildings"}, {292, 295, 70, 11, "Government"},
    {223, 308, 44, 13, "Ecology"},       {267, 308, 52, 13, "Economy"},
    {223, 321, 71, 11, "Construction"},  {294, 321, 54, 10, "Research"},
    {223, 332, 63, 13, "Intelligence"},  {286, 333, 36, 9, "Power"},
    {223, 345, 63, 13, "Ship Yards"},    {286, 342, 39, 13, "Military"},
    {319, 306, 32, 10, "Naval"},
};

// Packed as tightly as the building words: All Components ends at x = 24 + 92 = 116, where the
// Colonise button starts, and the bottom row ends at y = 342 + 13 = 355, where the test tube
// pieces start. The last two entries share pixels with entries 2 and 11, so redrawing Weapons or
// Engines changes them too.
const LabelCell kComponentLabelPieces[17] = {
    {24, 259, 92, 13, "All Components"}, {24, 272, 71, 10, "Hull Materials"},
    {24, 282, 55, 13, "Weapons"},        {24, 295, 33, 10, "Beam"},
    {24, 305, 52, 13, "Projectile"},     {57, 295, 38, 10, "Missile"},
    {24, 318, 48, 13, "Specials"},       {24, 331, 50, 11, "Colonies"},
    {79, 282, 48, 10, "Armours"},        {76, 305, 42, 11, "Shields"},
    {72, 318, 49, 13, "Systems"},        {24, 342, 45, 13, "Engines"},
    {74, 331, 36, 10, "Drives"},         {95, 292, 61, 13, "Transports"},
    {69, 342, 73, 13, "Launch Bays"},
    // Views into the pieces above: the first words of "Weapon Specials"
    // and "Engine Specials" are the plural pieces without their "s".
    {24, 282, 48, 13, "Weapon"},         {24, 342, 39, 13, "Engine"},
};

// There is no default case, so a compiler that warns about unhandled enumerators can point here
// when a sheet is added. The empty string at the end is for a value that names no enumerator.
const char* SheetFile(Sheet sheet) {
  switch (sheet) {
    case Sheet::MainBut: return "MainBut.bmp";
    case Sheet::Icon16: return "Icon16.bmp";
    case Sheet::Icon32: return "Icon32.bmp";
    case Sheet::Icon64: return "Icon64.bmp";
    case Sheet::Components: return "Components.bmp";
    case Sheet::Weapon: return "Weapon.bmp";
    case Sheet::Ship1: return "Ship1.bmp";
  }
  return "";
}

namespace {

// Mirrors ArtRect but keeps its text as a plain pointer, so that the table can be constexpr;
// ArtTable makes the std::string copy. Rows may overlap, since several pieces are cut from one
// drawing: the text caret is the left 2 by 11 pixels of the Star Map face, so repainting that face
// changes the caret as well.
struct Fixed {
  Sheet On;
  // A mask position of -1, -1 marks a plain picture. The pressed look at 528, 0 has its mask at
  // 528, 18, straight below it.
  int X, Y, W, H, MaskX, MaskY;
  const char* Shows;
};

constexpr Sheet M = Sheet::MainBut;
constexpr Sheet I16 = Sheet::Icon16;
constexpr Sheet I32 = Sheet::Icon32;
constexpr Sheet I64 = Sheet::Icon64;

// The rectangles the game copies from, sheet by sheet.
constexpr Fixed kFixed[] = {
    // Menu bar and frame.
    {M, 0, 0, 66, 18, -1, -1, "Star Map button, its screen shown"},
    {M, 66, 0, 66, 18, -1, -1, "Planets button, shown (also the Planets report tab, selected)"},
    {M, 132, 0, 66, 18, -1, -1, "Fleets button, shown (also the Fleets report tab, selected)"},
    {M, 198, 0, 66, 18, -1, -1, "Research button, shown"},
    {M, 264, 0, 66, 18, -1, -1, "Design button, shown"},
    {M, 330, 0, 66, 18, -1, -1, "Reports button, shown"},
    {M, 396, 0, 66, 18, -1, -1, "Combat button, shown"},
    {M, 0, 18, 66, 18, -1, -1, "Star Map button"},
    {M, 66, 18, 66, 18, -1, -1, "Planets button (also the Planets report tab)"},
    {M, 132, 18, 66, 18, -1, -1, "Fleets button (also the Fleets report tab)"},
    {M, 198, 18, 66, 18, -1, -1, "Research button"},
    {M, 264, 18, 66, 18, -1, -1, "Design button"},
    {M, 330, 18, 66, 18, -1, -1, "Reports button"},
    {M, 396, 18, 66, 18, -1, -1, "Combat button"},
    {M, 462, 0, 66, 18, -1, -1, "END OF TURN button"},
    {M, 550, 99, 66, 18, -1, -1, "eighth menu button, shown (never)"},
    {M, 550, 117, 66, 18, -1, -1, "eighth menu button, inactive"},
    {M, 528, 0, 66, 18, 528, 18, "pressed look of a 66-pixel button"},
    {M, 529, 0, 60, 18, 529, 18, "middle of the pressed look (sub-type button)"},
    {M, 576, 0, 18, 18, 576, 18, "right end of the pressed look (sub-type button)"},
    {M, 0, 0, 2, 11, -1, -1, "text caret (left edge of the Star Map face)"},
    {M, 0, 36, 640, 1, -1, -1, "line under the menu bar; thin separators"},
    {M, 0, 37, 290, 18, -1, -1, "menu bar background"},
    {M, 0, 36, 1, 8, -1, -1, "junction: horizontal bar into a side border"},
    {M, 0, 55, 8, 382, -1, -1, "left border"},
    {M, 8, 55, 8, 382, -1, -1, "right border; first part of a divider"},
    {M, 6, 55, 2, 382, -1, -1, "second part of a divider"},
    {M, 16, 55, 624, 8, -1, -1, "bottom border; horizontal bars"},
    {M, 16, 56, 8, 1, -1, -1, "junction: divider into the bar or the bottom border"},
    {M, 7, 36, 262, 1, -1, -1, "outline of the pressed sub-type box, top"},
    {M, 16, 55, 550, 1, -1, -1, "row separator line; outline bottom"},
    {M, 7, 55, 1, 34, -1, -1, "outline of the pressed sub-type box, left"},
    {M, 8, 396, 1, 33, -1, -1, "outline of the pressed sub-type box, right"},
    // Buttons of the screens.
    {M, 24, 63, 66, 18, -1, -1, "Stop Work button"},
    {M, 24, 81, 66, 18, -1, -1, "Build button"},
    {M, 24, 99, 66, 18, -1, -1, "Demolish button"},
    {M, 550, 63, 66, 18, -1, -1, "Upgrade button"},
    {M, 550, 81, 66, 18, -1, -1, "Clear Rubble button"},
    {M, 482, 167, 66, 18, -1, -1, "Cancel button"},
    {M, 116, 259, 66, 18, -1, -1, "Colonise button"},
    {M, 416, 171, 66, 18, -1, -1, "Designs tab"},
    {M, 416, 153, 66, 18, -1, -1, "Components tab"},
    {M, 416, 135, 66, 18, -1, -1, "Enemy designs tab"},
    {M, 350, 171, 66, 18, -1, -1, "Designs tab, selected"},
    {M, 350, 153, 66, 18, -1, -1, "Components tab, selected"},
    {M, 350, 135, 66, 18, -1, -1, "Enemy designs tab, selected"},
    {M, 550, 153, 66, 18, -1, -1, "Events report tab"},
    {M, 550, 135, 66, 18, -1, -1, "Events report tab, selected"},
    {M, 482, 149, 66, 18, -1, -1, "empty report tab"},
    {M, 482, 131, 66, 18, -1, -1, "empty report tab, selected"},
    {M, 482, 63, 34, 34, 482, 97, "slot cell frame"},
    // Pop-up windows, message window and turn progress.
    {M, 106, 77, 244, 21, -1, -1, "list window title bar"},
    {M, 106, 80, 244, 15, -1, -1, "list window row"},
    {M, 106, 171, 244, 6, -1, -1, "list window bottom edge"},
    {M, 106, 177, 224, 15, -1, -1, "highlight of the row under the pointer"},
    {M, 106, 77, 226, 21, -1, -1, "message window top"},
    {M, 106, 80, 226, 15, -1, -1, "message window row"},
    {M, 106, 171, 226, 6, -1, -1, "message window bottom"},
    {M, 348, 77, 2, 21, -1, -1, "message window top, right edge"},
    {M, 348, 80, 2, 15, -1, -1, "message window row, right edge"},
    {M, 348, 171, 2, 6, -1, -1, "message window bottom, right edge"},
    {M, 106, 77, 227, 90, -1, -1, "end-of-turn progress window body (5 lines)"},
    {M, 332, 79, 16, 95, -1, -1, "scroll bar, top piece"},
    {M, 332, 80, 16, 94, -1, -1, "scroll bar, middle piece"},
    {M, 332, 91, 16, 84, -1, -1, "scroll bar, bottom piece"},
    // Bars and boxes.
    {M, 24, 193, 100, 13, -1, -1, "empty progress bar"},
    {M, 24, 193, 200, 17, -1, -1, "fleet screen header"},
    {M, 223, 193, 120, 13, -1, -1, "name box"},
    {M, 24, 210, 102, 15, -1, -1, "full progress bar with its frame"},
    {M, 24, 210, 30, 2, -1, -1, "work bar of a building cell; allocation bar"},
    {M, 24, 241, 190, 18, -1, -1, "title bar, left part"},
    {M, 150, 241, 72, 18, -1, -1, "title bar, right part"},
    {M, 24, 241, 198, 18, -1, -1, "component palette header"},
    {M, 24, 242, 190, 17, -1, -1, "sub-type box, lower left"},
    {M, 150, 242, 72, 17, -1, -1, "sub-type box, lower right"},
    // Research panels.
    {M, 223, 210, 151, 17, -1, -1, "Physics panel title"},
    {M, 223, 227, 151, 17, -1, -1, "Chemistry panel title"},
    {M, 223, 244, 151, 17, -1, -1, "Biology panel title"},
    {M, 223, 261, 151, 17, -1, -1, "Construction panel title"},
    {M, 223, 278, 151, 17, -1, -1, "Sociology panel title"},
    {M, 41, 395, 151, 15, -1, -1, "Physics panel foot with slider"},
    {M, 41, 410, 151, 15, -1, -1, "Chemistry panel foot with slider"},
    {M, 41, 425, 151, 15, -1, -1, "Biology panel foot with slider"},
    {M, 41, 440, 151, 15, -1, -1, "Construction panel foot with slider"},
    {M, 41, 455, 151, 15, -1, -1, "Sociology panel foot with slider"},
    {M, 106, 78, 2, 80, -1, -1, "research panel side, upper"},
    {M, 106, 105, 2, 68, -1, -1, "research panel side, lower"},
    {M, 41, 355, 17, 7, 58, 355, "test tube liquid surface"},
    {M, 41, 355, 17, 4, 58, 355, "test tube empty top"},
    {M, 41, 362, 17, 30, -1, -1, "test tube liquid"},
    {M, 41, 392, 17, 3, 58, 359, "test tube foot"},
    // Icon16: sprites with their masks in the row below, plain pictures
    // with their pressed looks below.
    {I16, 0, 0, 16, 16, 0, 16, "selection marker (planet; combat spark)"},
    {I16, 16, 0, 16, 16, 16, 16, "planet on the star map"},
    {I16, 64, 0, 16, 16, 64, 16, "fleet selection marker"},
    {I16, 80, 0, 16, 16, -1, -1, "up arrow"},
    {I16, 80, 16, 16, 16, -1, -1, "up arrow, pressed"},
    {I16, 96, 0, 16, 16, -1, -1, "down arrow"},
    {I16, 96, 16, 16, 16, -1, -1, "down arrow, pressed"},
    {I16, 112, 0, 16, 16, -1, -1, "previous"},
    {I16, 112, 16, 16, 16, -1, -1, "previous, pressed"},
    {I16, 128, 0, 16, 16, -1, -1, "next"},
    {I16, 128, 16, 16, 16, -1, -1, "next, pressed"},
    {I16, 160, 0, 16, 16, 160, 16, "fleet of the Terrans"},
    {I16, 224, 0, 16, 16, 224, 16, "fleet of the Cretans"},
    {I16, 256, 0, 16, 16, 256, 16, "defence unit in orbit"},
    {I16, 288, 0, 16, 16, 288, 16, "no power marker"},
    {I16, 304, 0, 16, 16, -1, -1, "size button"},
    {I16, 304, 16, 16, 16, -1, -1, "size button, pressed"},
    {I16, 320, 0, 16, 16, 320, 16, "slider handle"},
    {I16, 336, 0, 4, 4, 336, 16, "bubble"},
    {I16, 352, 0, 16, 16, 352, 16, "lock box, open"},
    {I16, 368, 0, 16, 16, 368, 16, "lock box, locked"},
    {I16, 384, 0, 16, 16, 384, 16, "slider handle, locked"},
    {I16, 560, 0, 16, 16, 560, 16, "construction marker"},
    {I16, 576, 0, 16, 16, 576, 16, "pollution marker"},
    {I16, 592, 0, 16, 16, 592, 16, "work marker (repair, upgrade, clearing)"},
    // Icon32: the game's own cells.
    {I32, 96, 0, 32, 32, 96, 32, "selection frame"},
    {I32, 352, 0, 32, 32, -1, -1, "fleet"},
    {I32, 384, 0, 32, 32, -1, -1, "Create New Design"},
    {I32, 640, 0, 32, 32, 640, 32, "no-drop sign"},
    // Icon64.
    {I64, 64, 0, 64, 64, -1, -1, "event of the journal"},
};

}  // namespace

// The width of a sheet with data cells is its highest column plus one. Reserved and repeated
// columns are counted as well, which can't make the sheet too small.
SheetSize SizeOfSheet(Sheet sheet, const ArtCatalog& c) {
  // The result is at least the minimum, so empty lists still give a sheet, and a column of -1 adds
  // nothing. The cap matches the range test in ArtTable: a building with column 300 widens the
  // sheet to 256 cells at most and gets no rectangle.
  auto columns = [](int minimum, std::initializer_list<const std::vector<NamedCell>*> lists,
                    std::initializer_list<const std::vector<int>*> extra) {
    int n = minimum;
    for (const auto* l : lists)
      for (const NamedCell& cell : *l) n = std::max(n, cell.Column + 1);
    for (const auto* l : extra)
      for (int col : *l) n = std::max(n, col + 1);
    return std::min(n, 256);
  };
  switch (sheet) {
    // The Sociology panel foot reaches lowest, to 455 + 15 = 470.
    case Sheet::MainBut: return {640, 470};
    // The work marker is the last cell, ending at 592 + 16 = 608. The second row of 16 pixels
    // holds masks and pressed looks.
    case Sheet::Icon16: return {608, 32};
    case Sheet::Icon32: {
      // At least 21 columns, because the no-drop sign at x = 640 is column 20. The sheet is 64
      // high to leave a second row for the masks of that sign and of the selection frame.
      int n = columns(21, {&c.Buildings, &c.HullIcons}, {&c.ResearchIcon32});
      for (const EnvironmentArt& e : c.Environments)
        n = std::max({n, std::min(e.Graphic32 + 1, 256), std::min(e.MapTile32 + 1, 256)});
      return {32 * n, 64};
    }
    case Sheet::Icon64: {
      // The journal picture occupies column 1, so two cells are needed even without environments.
      int n = 2;
      // ArtTable puts a planet in column 4 * Id + size - 1, so the count needed is 4 * Id + size.
      // Environment 8 with size 3 lands in column 34 and asks for 35 cells, which is 2240 pixels.
      for (const EnvironmentArt& e : c.Environments)
        for (int size : c.PlanetSizes) n = std::max(n, std::min(4 * e.Id + size, 256));
      return {64 * n, 64};
    }
    case Sheet::Components:
      // With no components named, one cell remains, so the bitmap still has a width.
      return {32 * columns(1, {&c.Components}, {&c.ResearchIconComp}), 32};
    // Eight headings side by side give 32 by 4 pixels here and 256 by 32 for the hulls below.
    case Sheet::Weapon: return {8 * kWeaponFrame, kWeaponFrame};
    case Sheet::Ship1: return {8 * kShipFrame, kShipFrame};
  }
  return {};
}

// The list runs from fixed rectangles through label words and digits to the data set's cells, and
// ends with the combat sprites. Fixed rows are copied without any check for overlap; the data
// cells are the ones tested for range and for columns already taken.
std::vector<ArtRect> ArtTable(const ArtCatalog& c) {
  std::vector<ArtRect> table;
  for (const Fixed& f : kFixed) table.push_back({f.On, f.X, f.Y, f.W, f.H, f.MaskX, f.MaskY, f.Shows});
  for (const LabelCell& l : kBuildingSubTypeLabels)
    table.push_back({M, l.X, l.Y, l.W, l.H, -1, -1, std::string("building sub-type \"") + l.Text + "\""});
  for (const LabelCell& l : kComponentLabelPieces)
    table.push_back({M, l.X, l.Y, l.W, l.H, -1, -1, std::string("component sub-type word \"") + l.Text + "\""});
  // Digits take cells 25 to 34 of Icon16, between the locked slider handle at x = 384 and the
  // construction marker at x = 560. Digit 1 is 4 by 10 pixels at x = 416, with its mask at 416,
  // 16; the cells stay 16 apart although the digits are narrower.
  for (int d = 0; d < 10; ++d)
    table.push_back({I16, 16 * (25 + d), 0, kDigitWidths[d], kDigitHeight, 16 * (25 + d), 16,
                     "digit " + std::to_string(d)});

  // Cells the data set names. Each column is listed once, under the first
  // kind that claims it.
  std::set<int> icon32;
  auto add32 = [&](int col, const std::string& what) {
    // The insert comes last, so a refused column is not recorded as taken. If a hull size and a
    // building both name column 5, the hull size is listed and the building adds nothing. A
    // picture that was never set has column -1 and falls out at the first test.
    if (col < 0 || col >= 256 || IsReservedIcon32Column(col) || !icon32.insert(col).second) return;
    table.push_back({I32, 32 * col, 0, 32, 32, -1, -1, what});
  };
  // The order of these five loops is the order of precedence for a shared column.
  for (const NamedCell& h : c.HullIcons) add32(h.Column, "hull size " + h.Name);
  for (const NamedCell& b : c.Buildings) add32(b.Column, "building " + b.Name);
  for (const EnvironmentArt& e : c.Environments) add32(e.Graphic32, "environment " + e.Name);
  for (const EnvironmentArt& e : c.Environments) add32(e.MapTile32, "ground tile of " + e.Name);
  for (int col : c.ResearchIcon32) add32(col, "research project");

  // Column 1 counts as taken from the start, since the fixed table has the journal picture at x =
  // 64. Environment 0 with size 2 would come to that column and is passed over.
  std::set<int> icon64 = {1};
  for (const EnvironmentArt& e : c.Environments)
    for (int size : c.PlanetSizes) {
      // Four columns for each environment with sizes 0 to 3: environment 1 uses columns 3 to 6,
      // environment 2 columns 7 to 10. A size above 3 reaches into the next environment's columns,
      // where the earlier claim wins.
      const int col = 4 * e.Id + size - 1;
      if (col < 0 || col >= 256 || !icon64.insert(col).second) continue;
      table.push_back({I64, 64 * col, 0, 64, 64, -1, -1,
                       "planet " + e.Name + " size " + std::to_string(size)});
    }

  // Columns are numbered per sheet, so this sheet needs its own set: column 5 here does not clash
  // with column 5 of Icon32.
  std::set<int> comps;
  for (const NamedCell& k : c.Components)
    if (k.Column >= 0 && k.Column < 256 && comps.insert(k.Column).second)
      table.push_back({Sheet::Components, 32 * k.Column, 0, 32, 32, -1, -1, "component " + k.Name});
  // Runs after the named components, so a column that both name keeps the component's name.
  for (int col : c.ResearchIconComp)
    if (col < 256 && comps.insert(col).second)
      table.push_back({Sheet::Components, 32 * col, 0, 32, 32, -1, -1, "research component"});

  // Heading 2, east, is at x = 8 on the weapon sheet and at x = 64 on the hull sheet.
  for (int n = 0; n < 8; ++n) {
    table.push_back({Sheet::Weapon, kWeaponFrame * n, 0, kWeaponFrame, kWeaponFrame, -1, -1,
                     "weapon sprite, heading " + std::to_string(n)});
    table.push_back({Sheet::Ship1, kShipFrame * n, 0, kShipFrame, kShipFrame, -1, -1,
                     "hull, heading " + std::to_string(n)});
  }
  return table;
}

}  // namespace astrel::art
