#include "screens/fleet/fleet_subjects.hpp"

#include "basic/numbers.hpp"
#include "state/game.hpp"
#include "state/planet_index.hpp"

namespace astrel {

namespace {

bool Surveyed(const Game& g, int p) { return g.Planets[p].LastSurvey[1] > 0; }

// A subject of the other kind, reached past the end of one kind: the left
// list starts again at its top.
void Jump(Game& g, int subject) {
  g.MapFleet = WrapInteger(subject);
  g.FleetScreen.FleetListScroll = 0;
}

}  // namespace

int FirstFleetInUse(const Game& g) {
  for (int f = 1; f <= kMaxFleets; ++f)
    if (g.Fleets[f].InUse) return f;
  return 0;
}

int LastFleetInUse(const Game& g) {
  for (int f = kMaxFleets; f >= 1; --f)
    if (g.Fleets[f].InUse) return f;
  return 0;
}

int FirstSurveyedPlanet(const Game& g) {
  for (int p = 1; p <= MapPlanetCount(g); ++p)
    if (Surveyed(g, p)) return p;
  return 0;
}

int LastSurveyedPlanet(const Game& g) {
  for (int p = MapPlanetCount(g); p >= 1; --p)
    if (Surveyed(g, p)) return p;
  return 0;
}

int FleetAtPlanet(const Game& g, int p) {
  // Without this test, p = 0 would match a fleet whose Position is 0.
  if (p <= 0) return 0;
  for (int f = 1; f <= kMaxFleets; ++f)
    if (g.Fleets[f].InUse && g.Fleets[f].Position == p) return f;
  return 0;
}

// Each end is tested only in the direction of the step: stepping back from
// a subject beyond the last fleet or the last surveyed planet (a planet
// entered from its planet screen) goes to the one before it.
void StepFleetScreenSubject(Game& g, int step) {
  const int subject = g.MapFleet;
  if (subject >= 0) {
    const int f = subject + step;
    if (f <= 0) {
      Jump(g, -LastSurveyedPlanet(g));
    } else if (step > 0 && f > LastFleetInUse(g)) {
      Jump(g, -FirstSurveyedPlanet(g));
    } else {
      g.MapFleet = static_cast<Integer>(f);
    }
    return;
  }
  const int p = -subject + step;
  if (p <= 0) {
    const int last = LastFleetInUse(g);
    Jump(g, last > 0 ? last : -LastSurveyedPlanet(g));
  } else if (step > 0 && p > LastSurveyedPlanet(g)) {
    const int first = FirstFleetInUse(g);
    Jump(g, first > 0 ? first : -FirstSurveyedPlanet(g));
  } else {
    g.MapFleet = WrapInteger(-p);
  }
}

}  // namespace astrel
