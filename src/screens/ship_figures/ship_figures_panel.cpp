/*
 * Prints a ship's figures from the top down, each part starting where the text position was left
 * by the one before. FigureLines decides which label lines a ship gets, and both the drawing and
 * ColonyButtonTop use it, so the button's computed place follows the printed text. Ship 0 takes
 * its component list from the design named in the view, other ships from their own record.
 */
#include "screens/ship_figures/ship_figures_panel.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "basic/numbers.hpp"
#include "basic/qbcolor.hpp"
#include "basic/str.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "draw/text_renderer.hpp"
#include "rules/designs.hpp"
#include "screens/ship_figures/ship_figures_layout.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/race_index.hpp"
#include "windows/text_entry_window.hpp"

namespace astrel {

namespace {

using namespace ship_figures_layout;

// A size out of range gives a blank static record, so callers can use the reference without a
// test.
const ShipSize& SizeOf(const Game& g, int size) {
  static const ShipSize kNone{};
  return size >= 0 && size <= kShipSizeCount ? g.ShipSizes[size] : kNone;
}

// Gives nullptr when the owner or the design number is out of range; callers have to test for it.
const ShipDesign* DesignOf(const Game& g, const Ship& ship) {
  if (!IsRaceIndex(ship.Owner) || ship.Design < 0 || ship.Design > kDesignSlots) return nullptr;
  return &g.ShipDesigns[ship.Owner][ship.Design];
}

// The build cost and, after it, what the ship costs to keep each turn.
std::string CostText(const Game& g, const Ship& ship) {
  // The player's rate is used whoever owns the ship. With a rate of 5 the divisor is 50, so a cost
  // of 520 gives 10.4, cut to 10.
  const double divisor = static_cast<double>(g.Races[kPlayerRace].ShipUpkeepRate) * 10;
  // A rate of 0 keeps ships for nothing.
  const long long upkeep = divisor != 0 ? static_cast<long long>(Int(ship.Cost / divisor)) : 0;
  return Str(ship.Cost) + " / " + Str(upkeep);
}

}  // namespace

std::vector<LabelLine> FigureLines(const Game& g, int s) {
  std::vector<LabelLine> lines;
  if (s < 0 || s > kMaxShips) return lines;
  const Ship& ship = g.Ships[s];
  // A ship with no sighting by the player yields an empty list, which also stops the panel after
  // its size line.
  if (ship.SeenTurn[1] == 0) return lines;
  const ShipDesign* design = DesignOf(g, ship);
  // The scratch ship 0 gets no class line; a real ship whose design can't be found keeps the line
  // with an empty value.
  if (s > 0) lines.push_back({"Class", design != nullptr ? design->Name.Trimmed() : std::string()});
  if (ship.Cost > 0) lines.push_back({"Build Cost", CostText(g, ship)});
  lines.push_back({"Comps", std::to_string(ship.CompsUsed) + "/" + std::to_string(ship.CompsAllowed)});
  lines.push_back({"Hull", Str(ship.Hits) + " /" + Str(ship.MaxHits)});
  if (ship.ShieldStrength > 0) lines.push_back({"Shield Strength", Str(ship.ShieldStrength)});
  lines.push_back({"Speed", std::to_string(ship.Speed) + "LYs"});
  lines.push_back({"Range", std::to_string(ship.Range) + "LYs"});
  // Negative combat speeds are shown as 0.
  lines.push_back({"Combat Speed", ship.CombatSpeed < 1 ? "0" : std::to_string(ship.CombatSpeed)});
  if (ship.AttackBonus != 0) lines.push_back({"Attack Bonus", std::to_string(ship.AttackBonus) + "%"});
  if (ship.DefenceBonus != 0) lines.push_back({"Defence Bonus", std::to_string(ship.DefenceBonus) + "%"});
  return lines;
}

FiguresView ShipFiguresView() { return FiguresView{.Top = kScrolledTop}; }

namespace {

// A value holding one line break takes two lines on the panel, and an empty one still takes one.
int LinesOf(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

bool ShowsColonyButton(const Game& g, int s) {
  return s > 0 && s <= kMaxShips && g.Ships[s].SeenTurn[1] != 0 && g.Ships[s].CanColonise;
}

}  // namespace

// Finds the button without drawing, by counting the lines that DrawShipFiguresPanel prints above
// it. A one-line size name, seven one-line figures and the empty line make 9, so the top is
// view.Top + 40 + 9 line heights. A line added above the button in the drawing has to be counted
// here too, or clicks miss the picture.
int ColonyButtonTop(Game& g, int s, const FiguresView& view) {
  if (!ShowsColonyButton(g, s)) return 0;
  // The size line, the figure lines and an empty line are above it, printed
  // in plain letters.
  int lines = LinesOf(SizeOf(g, g.Ships[s].Size).Name.Trimmed()) + 1;
  for (const LabelLine& line : FigureLines(g, s)) lines += LinesOf(line.Value);
  return view.Top + kFirstLineDy + lines * TextRendererFor(g).LineHeight(g.Screen.FontPixels, false);
}

int DrawShipFiguresPanel(Game& g, int s, const FiguresView& view) {
  if (s < 0 || s > kMaxShips) return 0;
  Surface& screen = g.Screen;
  const Ship& ship = g.Ships[s];
  SetForeColor(screen, kWhite);
  SetBold(screen, false);
  const int y0 = view.Top;

  const ShipSize& size = SizeOf(g, ship.Size);
  // The icons lie side by side in the sheet: graphic 3 starts at x = 96.
  Blit(screen, kIconX, y0, kIconSize, kIconSize, g.Icon32, size.Graphic * kIconSize, 0, BlitMode::Copy);
  if (ship.Owner == kPlayerRace) DrawNameBox(g, kNameBoxX, y0 + kNameDy);
  SetTextPos(screen, kNameX, y0 + kNameDy);
  PrintText(g, screen, ship.Name.Trimmed());

  SetTextPos(screen, kLabelX, y0 + kFirstLineDy);
  // Noted before printing moves the text position on, because the size button is drawn later but
  // belongs beside this line.
  const int sizeLineY = NextLineY(g);
  PrintLabelLine(g, kLabelX, kValueRight, "Size", size.Name.Trimmed());
  // What the player never saw of a ship stops at its size.
  if (ship.SeenTurn[1] == 0) return NextLineY(g);

  const ShipDesign* design = DesignOf(g, ship);
  if (design != nullptr && design->Prototype) {
    Blit(screen, kSizeButtonX, sizeLineY, kSizeButtonSize, kSizeButtonSize, g.Icon16, kSizeButtonCellX,
         g.PressedArea == kHotShipSizeButton ? kSizeButtonSize : 0, BlitMode::Copy);
  }
  for (const LabelLine& line : FigureLines(g, s)) PrintLabelLine(g, kLabelX, kValueRight, line.Label, line.Value);
  PrintEmptyLine(g);

  if (ShowsColonyButton(g, s)) {
    Blit(screen, kColonyButtonX, NextLineY(g), kColonyButtonW, kColonyButtonH, g.MainBut, kColonyCellX, kColonyCellY,
         BlitMode::Copy);
    // Held down, it takes the pressed buttons' look.
    if (g.PressedArea == kHotColonyButton)
      BlitMasked(screen, kColonyButtonX, NextLineY(g), kColonyButtonW, kColonyButtonH, g.MainBut, kPressedCellX,
                 kColonyButtonH, kPressedCellX, 0);
    // Two empty lines carry the text position past the button, so the component list starts
    // beneath it.
    PrintEmptyLine(g);
    PrintEmptyLine(g);
  }

  // Either call refills the shared ComponentSummary tables that the loop below reads, so it has to
  // come first.
  if (s == 0) {
    BuildDesignSummary(g, view.SummaryRace, view.SummarySlot);
  } else {
    BuildComponentSummary(g, ship.Owner, s);
  }
  // Row 0 holds the number of entries in column 2; the clamp keeps the loop inside the table.
  const int entries = std::clamp<int>(g.ComponentSummary[0][2], 0, kSummaryEntries);
  for (int k = 1; k <= entries; ++k) {
    // Skipping prints nothing, so the position stays put and the remaining entries are skipped as
    // well.
    if (view.Scrolled && NextLineY(g) >= kListStopsAt) continue;
    PrintTextLine(g, kLabelX, Str(g.ComponentSummary[k][2]) + " " + g.ComponentSummaryNames[k]);
  }
  return NextLineY(g);
}

}  // namespace astrel
