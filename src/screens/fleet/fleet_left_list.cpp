#include "screens/fleet/fleet_left_list.hpp"

#include <string>
#include <vector>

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

bool ImageUnderPointer(const Game& g, int top) {
  return RowImageArea(kLeftImageX, top).Contains(BufferX(g.MouseX), BufferY(g.MouseY));
}

// One row of the list: a planet or a fleet, where it stands, whether its
// picture has the overlay and whether pointing at it counts.
struct LeftRow {
  int Planet = 0;
  int Fleet = 0;
  int Y = 0;
  bool Overlay = false;
  bool Hoverable = false;
};

struct LeftListPlaces {
  std::vector<LeftRow> Rows;
  int Bottom = 0;  // just below the last row
};

// The fleets at the spot of fleet `reference`, the subject among them.
void PlaceFleetRows(const Game& g, int reference, int subject, LeftListPlaces& places, int& y) {
  const Fleet& at = g.Fleets[reference];
  for (int f = 1; f <= kMaxFleets; ++f) {
    const Fleet& fleet = g.Fleets[f];
    if (!fleet.InUse || fleet.PosX != at.PosX || fleet.PosY != at.PosY) continue;
    places.Rows.push_back({0, f, y, f == subject, f != subject});
    y += kRowPitch;
  }
}

// The subject's planet (for a fleet, the planet it orbits), then the fleets
// at its spot.
LeftListPlaces PlaceLeftList(const Game& g) {
  LeftListPlaces places;
  int y = kLeftTop - g.FleetScreen.FleetListScroll;
  const int subject = g.MapFleet;
  int reference = 0;
  if (subject < 0) {
    const int p = -subject;
    if (IsMapPlanet(g, p)) {
      places.Rows.push_back({p, 0, y, true, false});
      // What the player never surveyed he cannot know is there.
      if (g.Planets[p].LastSurvey[1] > 0) {
        y += kRowPitch;
        reference = FleetAtPlanet(g, p);
      }
    }
  } else if (const Fleet* fleet = FleetInUse(g, subject)) {
    if (IsMapPlanet(g, fleet->Position)) {
      places.Rows.push_back({fleet->Position, 0, y, false, true});
      y += kRowPitch;
    }
    reference = subject;
  }
  if (reference > 0) PlaceFleetRows(g, reference, subject, places, y);
  places.Bottom = y;
  return places;
}

void PrintRowName(Game& g, int y, const std::string& name, const std::string& below) {
  Surface& s = g.Screen;
  SetForeColor(s, 15);
  SetTextPos(s, kLeftNameX, y + 6);
  PrintText(g, s, name);
  if (below.empty()) return;
  SetTextPos(s, kLeftStatusX, GetTextPos(s).Y);
  PrintText(g, s, below);
}

std::string FleetWhereabouts(const Game& g, const Fleet& fleet) {
  switch (fleet.Status) {
    case 0: return "In Orbit around " + MapPlanetName(g, fleet.Position);
    case 1: return "Leaving Orbit of " + MapPlanetName(g, fleet.Position);
    default: return "Deep Space";
  }
}

// A planet's row shows its picture whether or not the player has been
// there, and the owner he knows of.
void DrawLeftRow(Game& g, const LeftRow& row) {
  if (row.Planet > 0) {
    const Planet& planet = g.Planets[row.Planet];
    LoadEnvironment(g, planet.Environment[0]);
    DrawRowImage(g, kLeftImageX, row.Y, kImageSize * g.EnvironmentRow.Graphic32);
    if (row.Overlay) DrawRowOverlay(g, kLeftImageX, row.Y);
    std::string owner;
    const int o = planet.Owner[1];
    if (planet.LastSurvey[1] > 0 && o > 0 && IsRace(o)) owner = g.Races[o].Name.Trimmed();
    PrintRowName(g, row.Y, planet.Name.Trimmed(), owner);
  } else {
    const Fleet& fleet = g.Fleets[row.Fleet];
    DrawRowImage(g, kLeftImageX, row.Y, kFleetIconCell);
    if (row.Overlay) DrawRowOverlay(g, kLeftImageX, row.Y);
    PrintRowName(g, row.Y, fleet.Name.Trimmed(), FleetWhereabouts(g, fleet));
  }
}

// The planet and the fleet whose picture the pointer is on this frame, for
// the drop of dragged ships.
void FindPointedRows(Game& g, const LeftListPlaces& places) {
  g.LastMapPlanet = g.LastMapFleet = 0;
  for (const LeftRow& row : places.Rows) {
    if (row.Y >= kRowsEndAt || !row.Hoverable || !ImageUnderPointer(g, row.Y)) continue;
    if (row.Planet > 0) g.LastMapPlanet = static_cast<Integer>(row.Planet);
    if (row.Fleet > 0) g.LastMapFleet = static_cast<Integer>(row.Fleet);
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

}  // namespace

void NoteLeftListPointer(Game& g) { FindPointedRows(g, PlaceLeftList(g)); }

int DrawFleetLeftList(Game& g) {
  const LeftListPlaces places = PlaceLeftList(g);
  for (const LeftRow& row : places.Rows)
    if (row.Y < kRowsEndAt) DrawLeftRow(g, row);
  const int bottom = places.Bottom;
  if (g.FleetScreen.FleetListScroll > 0)
    DrawListArrow(g, kLeftUpArrowX, kLeftUpArrowY, kUpArrowCell, g.PressedArea == kHotFleetListUp);
  if (bottom > kListOverflow)
    DrawListArrow(g, kLeftDownArrowX, kLeftDownArrowY, kDownArrowCell, g.PressedArea == kHotFleetListDown);
  DrawHeader(g);
  return bottom;
}

int FleetLeftListBottom(Game& g) { return PlaceLeftList(g).Bottom; }

}  // namespace astrel
