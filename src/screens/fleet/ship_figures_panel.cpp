/*
 * Draws a ship's picture and name, then a column of label lines whose y comes from the surface's
 * text position. Because each printed line moves that position, optional lines can be left out and
 * the rest close up. LineY reads it back to place the colony button, to cut the component list and
 * to give the return value. The component list is rebuilt into the game's shared summary table
 * just before it is printed.
 */
#include "screens/fleet/ship_figures_panel.hpp"

#include <algorithm>
#include <string>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "rules/designs.hpp"
#include "rules/fleet_access.hpp"
#include "screens/starmap/column_text.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

namespace {

constexpr int kIconX = 430;
constexpr int kNameBoxX = 468, kNameX = 470, kNameDy = 6;
constexpr int kLinesDy = 40;
constexpr int kLabelX = 440, kValueRight = 600;
constexpr int kSizeButtonX = 602;
constexpr int kColonyButtonX = 485;
constexpr int kListCutY = 200;

const ShipDesign* DesignOf(const Game& g, const Ship& ship) {
  // Both indexes are checked before the table is read; the null result makes the panel print an
  // empty class and leave out the prototype button.
  if (!IsRace(ship.Owner) || !IsDesignSlot(ship.Design)) return nullptr;
  return &g.ShipDesigns[ship.Owner][ship.Design];
}

std::string Plain(int value) { return std::to_string(value); }

// The cost and what the ship costs each turn to keep.
std::string CostText(const Game& g, const Ship& ship) {
  const double rate = g.Races[1].ShipUpkeepRate * 10.0;
  // A race without upkeep pays nothing for its ships.
  const long long upkeep = rate > 0 ? static_cast<long long>(Int(ship.Cost / rate)) : 0;
  return Str(ship.Cost) + " / " + Str(upkeep);
}

int LineY(const Game& g) { return GetTextPos(g.Screen).Y; }

}  // namespace

int DrawShipFiguresPanel(Game& g, int s) {
  if (s < 0 || s > kMaxShips) return 0;
  Surface& surface = g.Screen;
  const Ship& ship = g.Ships[s];
  // A hovered design is drawn at a fixed top; otherwise the whole panel moves up with the scroll.
  // A SummaryScroll of 30 gives 11 - 30 = -19, above the screen's top edge.
  const int y0 = g.HoverDesignKey != 0 ? 10 : 11 - g.SummaryScroll;
  // A size outside the table leaves the pointer null, which selects picture column 0 and an empty
  // size name.
  const bool knownSize = ship.Size >= 0 && ship.Size <= kShipSizeCount;
  const ShipSize* size = knownSize ? &g.ShipSizes[ship.Size] : nullptr;
  SetForeColor(surface, 15);
  SetBold(surface, false);
  Blit(surface, kIconX, y0, 32, 32, g.Icon32, size != nullptr ? 32 * size->Graphic : 0, 0, BlitMode::Copy);
  // Drawn before the name so that the text lies on top of it.
  if (ship.Owner == 1) Blit(surface, kNameBoxX, y0 + kNameDy, 120, 13, g.MainBut, 223, 193, BlitMode::Copy);
  SetTextPos(surface, kNameX, y0 + kNameDy);
  PrintText(g, surface, ship.Name.Trimmed());

  SetTextPos(surface, kLabelX, y0 + kLinesDy);
  // Kept before printing, because the line moves the text position and the button beside it is
  // drawn only after the SeenTurn test.
  const int sizeLineY = LineY(g);
  PrintLabelLine(g, kLabelX, kValueRight, "Size", size != nullptr ? size->Name.Trimmed() : "");
  // What the player never saw of a ship stops at its size.
  if (ship.SeenTurn[1] == 0) return LineY(g);

  const ShipDesign* design = DesignOf(g, ship);
  if (design != nullptr && design->Prototype)
    Blit(surface, kSizeButtonX, sizeLineY, 16, 16, g.Icon16, 304, g.PressedArea == kHotShipSizeButton ? 16 : 0,
         BlitMode::Copy);
  if (s > 0) PrintLabelLine(g, kLabelX, kValueRight, "Class", design != nullptr ? design->Name.Trimmed() : "");
  if (ship.Cost > 0) PrintLabelLine(g, kLabelX, kValueRight, "Build Cost", CostText(g, ship));
  PrintLabelLine(g, kLabelX, kValueRight, "Comps", Plain(ship.CompsUsed) + "/" + Plain(ship.CompsAllowed));
  PrintLabelLine(g, kLabelX, kValueRight, "Hull", Str(ship.Hits) + " /" + Str(ship.MaxHits));
  if (ship.ShieldStrength > 0) PrintLabelLine(g, kLabelX, kValueRight, "Shield Strength", Str(ship.ShieldStrength));
  PrintLabelLine(g, kLabelX, kValueRight, "Speed", Plain(ship.Speed) + "LYs");
  PrintLabelLine(g, kLabelX, kValueRight, "Range", Plain(ship.Range) + "LYs");
  PrintLabelLine(g, kLabelX, kValueRight, "Combat Speed", ship.CombatSpeed < 1 ? "0" : Plain(ship.CombatSpeed));
  if (ship.AttackBonus != 0) PrintLabelLine(g, kLabelX, kValueRight, "Attack Bonus", Plain(ship.AttackBonus) + "%");
  if (ship.DefenceBonus != 0)
    PrintLabelLine(g, kLabelX, kValueRight, "Defence Bonus", Plain(ship.DefenceBonus) + "%");
  PrintEmptyLine(g);

  // Slot 0 holds a design rather than a ship, so it never gets the button. Its y and ship slot are
  // stored in the game along with the drawing.
  if (s > 0 && ship.CanColonise) {
    g.ColonyButtonY = static_cast<Integer>(LineY(g));
    g.ColonyShip = static_cast<Integer>(s);
    Blit(surface, kColonyButtonX, LineY(g), 66, 18, g.MainBut, 116, 259, BlitMode::Copy);
    // Two empty lines make room for the 18-pixel button before the list goes on.
    PrintEmptyLine(g);
    PrintEmptyLine(g);
  }

  // Slot 0 is passed on as -1.
  BuildComponentSummary(g, ship.Owner, s == 0 ? -1 : s);
  // Row 0 of the summary holds the number of entries; the cap keeps the loop inside the table.
  const int entries = std::min<int>(g.ComponentSummary[0][2], kSummaryEntries);
  for (int k = 1; k <= entries; ++k) {
    // Applies only to a scrolled panel. Once the position reaches the cut it no longer moves, so
    // the remaining entries are skipped too and the returned y is where the list stopped.
    if (g.SummaryScroll != 0 && LineY(g) >= kListCutY) continue;
    SetTextPos(surface, kLabelX, LineY(g));
    PrintText(g, surface, Str(g.ComponentSummary[k][2]) + " " + g.ComponentSummaryNames[k]);
  }
  return LineY(g);
}

}  // namespace astrel
