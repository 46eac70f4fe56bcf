/*
 * Walks the left column in one routine for two jobs, drawing it and measuring it. LeftList places
 * the planet row, if there is one, then the fleets sharing the exact position of a reference
 * fleet, while a Pass carries the running y and the draw flag through the row functions. Drawing
 * also records the row under the pointer in LastMapPlanet or LastMapFleet, which the middle list
 * and the hit test read afterwards; measuring leaves both alone.
 */
#include "screens/fleet/fleet_left_list.hpp"

#include <string>

#include "data/loaders.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "rules/fleet_access.hpp"
#include "screens/fleet/fleet_layout.hpp"
#include "screens/fleet/fleet_sprites.hpp"
#include "screens/fleet/fleet_subjects.hpp"
#include "screens/label_lines.hpp"
#include "state/game.hpp"
#include "state/planet_index.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

namespace {

using namespace fleet_layout;

// With draw off only the steps of y remain, so both uses agree on where the list ends.
struct Pass {
  Game& g;
  bool draw;
  int y;
};

bool ImageUnderPointer(const Game& g, int top) {
  return g.MouseX > kLeftHoverLeft && g.MouseX < kLeftHoverRight && WithinRowImage(g.MouseY, top);
}

void PrintRowName(Pass& pass, const std::string& name, const std::string& below) {
  Surface& s = pass.g.Screen;
  SetForeColor(s, 15);
  SetTextPos(s, kLeftNameX, pass.y + 6);
  PrintText(pass.g, s, name);
  if (below.empty()) return;
  SetTextPos(s, kLeftStatusX, GetTextPos(s).Y);
  PrintText(pass.g, s, below);
}

// The row of planet p: its picture whether or not the player has been
// there, and the owner he knows of.
void PlanetRow(Pass& pass, int p, bool overlay, bool hoverable) {
  // Leaves y where it is; the caller steps past the row.
  Game& g = pass.g;
  if (pass.draw && pass.y < kRowsEndAt) {
    const Planet& planet = g.Planets[p];
    // Fills EnvironmentRow, which the next line reads.
    LoadEnvironment(g, planet.Environment[0]);
    DrawRowImage(g, kLeftImageX, pass.y, kImageSize * g.EnvironmentRow.Graphic32);
    if (overlay) DrawRowOverlay(g, kLeftImageX, pass.y);
    std::string owner;
    const int o = planet.Owner[1];
    if (planet.LastSurvey[1] > 0 && o > 0 && IsRace(o)) owner = g.Races[o].Name.Trimmed();
    PrintRowName(pass, planet.Name.Trimmed(), owner);
    if (hoverable && ImageUnderPointer(g, pass.y)) g.LastMapPlanet = static_cast<Integer>(p);
  }
}

std::string FleetWhereabouts(const Game& g, const Fleet& fleet) {
  switch (fleet.Status) {
    case 0: return "In Orbit around " + MapPlanetName(g, fleet.Position);
    case 1: return "Leaving Orbit of " + MapPlanetName(g, fleet.Position);
    default: return "Deep Space";
  }
}

void FleetRows(Pass& pass, int reference, int subject) {
  Game& g = pass.g;
  const Fleet& at = g.Fleets[reference];
  for (int f = 1; f <= kMaxFleets; ++f) {
    const Fleet& fleet = g.Fleets[f];
    // The reference fleet matches itself and so gets a row too.
    if (!fleet.InUse || fleet.PosX != at.PosX || fleet.PosY != at.PosY) continue;
    if (pass.draw && pass.y < kRowsEndAt) {
      DrawRowImage(g, kLeftImageX, pass.y, kFleetIconCell);
      if (f == subject) DrawRowOverlay(g, kLeftImageX, pass.y);
      PrintRowName(pass, fleet.Name.Trimmed(), FleetWhereabouts(g, fleet));
      // The subject's own row takes no click. For a planet, subject is negative, so no f equals it
      // and each fleet can be picked.
      if (f != subject && ImageUnderPointer(g, pass.y)) g.LastMapFleet = static_cast<Integer>(f);
    }
    // Steps for rows off the screen as well, since the end must count them.
    pass.y += kRowPitch;
  }
}

void DrawHeader(Game& g) {
  Surface& s = g.Screen;
  Blit(s, 0, 0, kHeaderW, kHeaderH, g.MainBut, 24, 193, BlitMode::Copy);
  std::string title;
  if (g.MapFleet < 0) title = MapPlanetName(g, -g.MapFleet);
  if (const Fleet* fleet = FleetInUse(g, g.MapFleet)) title = fleet->Name.Trimmed();
  SetForeColor(s, 15);
  PrintCentred(g, s, title, kHeaderTitleCentre, kHeaderTitleY);
  DrawListArrow(g, kPreviousArrowX, kHeaderArrowY, kPreviousCell, g.PressedArea == kHotFleetPrevious);
  DrawListArrow(g, kNextArrowX, kHeaderArrowY, kNextCell, g.PressedArea == kHotFleetNext);
}

int LeftList(Game& g, bool draw) {
  // Cleared first, as the rows only set them; a measuring pass must keep what the last frame
  // found.
  if (draw) g.LastMapPlanet = g.LastMapFleet = 0;
  Pass pass{g, draw, kLeftTop - g.FleetListScroll};
  const int subject = g.MapFleet;
  int reference = 0;
  if (subject < 0) {
    const int p = -subject;
    if (IsMapPlanet(g, p)) {
      PlanetRow(pass, p, true, false);
      // What the player never surveyed he cannot know is there.
      if (g.Planets[p].LastSurvey[1] > 0) {
        // Without a survey y stays at the top of the planet's row, and no fleets follow.
        pass.y += kRowPitch;
        // This fleet only lends its coordinates for finding the others.
        reference = FleetAtPlanet(g, p);
      }
    }
  } else if (const Fleet* fleet = FleetInUse(g, subject)) {
    if (IsMapPlanet(g, fleet->Position)) {
      PlanetRow(pass, fleet->Position, false, true);
      pass.y += kRowPitch;
    }
    reference = subject;
  }
  if (reference > 0) FleetRows(pass, reference, subject);
  // A planet row and eight fleets, unscrolled, end at 30 + 9 * 40 = 390, past kListOverflow; with
  // seven fleets the end is 350.
  return pass.y;
}

}  // namespace

int DrawFleetLeftList(Game& g) {
  const int bottom = LeftList(g, true);
  if (g.FleetListScroll > 0)
    DrawListArrow(g, kLeftUpArrowX, kLeftUpArrowY, kUpArrowCell, g.PressedArea == kHotFleetListUp);
  if (bottom > kListOverflow)
    DrawListArrow(g, kLeftDownArrowX, kLeftDownArrowY, kDownArrowCell, g.PressedArea == kHotFleetListDown);
  // Drawn after the rows, because scrolled ones move up under the header's 17 pixels.
  DrawHeader(g);
  return bottom;
}

int FleetLeftListBottom(Game& g) { return LeftList(g, false); }

}  // namespace astrel
