/*
 * Switches the game from one screen to another. An entry function first runs LeaveScreen, which
 * goes by the old CurrentScreen to drop that screen's working data, so it has to come before
 * EnterScreen stores the new id. It also loads the background, closes the open window and prepares
 * the state the new screen needs. The subject on show is handed over through MapPlanet, MapFleet
 * and CurrentPlanet, where a negative MapFleet is a negated planet number. ShowCurrentScreen takes
 * the same path for the screen already shown.
 */
#include "draw/screen_switches.hpp"

#include <algorithm>

#include "basic/numbers.hpp"
#include "draw/background.hpp"
#include "rules/designs.hpp"
#include "state/game.hpp"
#include "state/planet_index.hpp"
#include "windows/window_state.hpp"

namespace astrel {
namespace {

void EnterScreen(Game& g, int screen) {
  g.CurrentScreen = static_cast<Integer>(screen);
  g.ScreenMode = 0;
}

}  // namespace

void LeaveScreen(Game& g) {
  switch (g.CurrentScreen) {
    case kPlanetScreen:
      // Left with one blank element rather than none, so index 0 stays valid away from this
      // screen.
      g.OrbitUnits.assign(1, OrbitUnit{});
      g.ChoiceList.clear();
      g.QueueInfo.clear();
      break;
    case kFleetScreen:
      g.ShipSelection.clear();
      break;
    case kResearchScreen:
      g.Bubbles.clear();
      g.SavedAllocation.clear();
      break;
    case kDesignScreen:
      g.SummaryScroll = 0;
      g.SubTypeChoices.clear();
      break;
    case kReportsScreen:
      g.ReportRows.clear();
      break;
    case kCombatScreen:
      g.ParticleLife.assign(1, 0);
      g.Particles.assign(1, Particle{});
      g.ParticleCount = 0;
      break;
    default:
      break;
  }
}

std::string PlanetBackgroundName(const Game& g, int planet) {
  // IsPlanet is asked first, so only a number it accepts is used as an index. A surveyed planet
  // with environment 3 and size 2 gives "planet32.bmp".
  if (!IsPlanet(g, planet) || g.Planets[planet].LastSurvey[1] == 0) return "planet00.bmp";
  const Planet& p = g.Planets[planet];
  return "planet" + std::to_string(p.Environment[1]) + std::to_string(p.Size[1]) + ".bmp";
}

int FirstFleetInUse(const Game& g) {
  // The loop does not ask for the size of g.Fleets, so it must hold at least kMaxFleets + 1
  // elements.
  for (int f = 1; f <= kMaxFleets; ++f)
    if (g.Fleets[f].InUse) return f;
  return 0;
}

int FirstSurveyedPlanet(const Game& g) {
  for (int p = 1; p < static_cast<int>(g.Planets.size()); ++p)
    if (g.Planets[p].LastSurvey[1] > 0) return p;
  return 0;
}

void ShowStarMap(Game& g) {
  const int leaving = g.CurrentScreen;
  LeaveScreen(g);
  LoadBackground(g, g.Screen, "Astrel.bmp");
  if (leaving == kPlanetScreen) g.MapPlanet = g.CurrentPlanet;
  // ShowFleetScreen stored this on entry. It can be a negated planet number, which the next test
  // turns back into MapPlanet.
  if (leaving == kFleetScreen) g.MapFleet = g.FleetScreenStart;
  if (g.MapFleet < 0) {
    // The fleet screen was showing the ships lying at a planet.
    g.MapPlanet = WrapInteger(-g.MapFleet);
    g.MapFleet = 0;
  }
  EnterScreen(g, kStarMapScreen);
  CloseWindow(g);
}

void ShowPlanetScreen(Game& g) {
  LeaveScreen(g);
  EnterScreen(g, kPlanetScreen);
  g.CurrentPlanet = g.MapPlanet != 0 ? g.MapPlanet : Integer{1};
  // MapFleet outranks MapPlanet: -7 shows planet 7, and a fleet with a positive Position shows the
  // planet of that number.
  if (g.MapFleet < 0) {
    g.CurrentPlanet = WrapInteger(-g.MapFleet);
  } else if (g.MapFleet > 0 && g.MapFleet <= kMaxFleets && g.Fleets[g.MapFleet].Position > 0) {
    g.CurrentPlanet = g.Fleets[g.MapFleet].Position;
  }
  LoadBackground(g, g.Screen, PlanetBackgroundName(g, g.CurrentPlanet));
  g.MapFleet = 0;
  CloseWindow(g);
  g.OrbitUnits.assign(kOrbitUnits + 1, OrbitUnit{});
  g.SelectedCell = 0;
  g.HoverBuilding = 0;
}

void ShowFleetScreen(Game& g) {
  const int leaving = g.CurrentScreen;
  LeaveScreen(g);
  LoadBackground(g, g.Screen, "Fleet.bmp");
  const int p = leaving == kPlanetScreen ? g.CurrentPlanet : g.MapPlanet;
  EnterScreen(g, kFleetScreen);
  if (p > 0) g.MapFleet = WrapInteger(-p);
  // With MapPlanet cleared, a rebuild of this screen finds p = 0 and keeps the subject already in
  // MapFleet.
  g.MapPlanet = 0;
  if (g.MapFleet == 0) {
    const int f = FirstFleetInUse(g);
    // Stays 0 when there is neither a fleet in use nor a surveyed planet.
    g.MapFleet = static_cast<Integer>(f > 0 ? f : -FirstSurveyedPlanet(g));
  }
  g.FleetScreenStart = g.MapFleet;
  CloseWindow(g);
  g.FleetListScroll = 0;
  g.ShipListScroll = 0;
  g.ShipRow = 1;
  g.ShipSelection.assign(kShipSelection + 1, 0);
}

void ShowResearchScreen(Game& g) {
  LeaveScreen(g);
  LoadBackground(g, g.Screen, "TestTube.bmp");
  EnterScreen(g, kResearchScreen);
  CloseWindow(g);
  g.Bubbles.assign(kBubbleSlots + 1, std::array<Integer, 5>{});
  g.SavedAllocation.assign(6, 0);
  g.SavedAllocation[0] = -1;  // True: no slider handle is held
}

void ShowDesignScreen(Game& g) {
  LeaveScreen(g);
  g.DesignPicturePath = g.ShipTemplates[1][1].BackGround.Trimmed() + ".bmp";
  LoadBackground(g, g.Screen, g.DesignPicturePath);
  EnterScreen(g, kDesignScreen);
  CloseWindow(g);
  BuildComponentSummary(g, 1, 0);
  ComputeDesignFigures(g, g.DesignRace, g.SelectedDesign);
  g.SummaryScroll = 1;
  g.DesignListScroll = 0;
  g.MessageScroll = 0;
  g.SubTypeChoices.assign(11, 0);
}

void ShowReportsScreen(Game& g) {
  LeaveScreen(g);
  LoadBackground(g, g.Screen, "background full.bmp");
  EnterScreen(g, kReportsScreen);
  CloseWindow(g);
  g.ReportTab = 2;
  // Long enough for either the planets or the fleets, plus one so that the highest number is
  // itself a valid index.
  g.ReportRows.assign(static_cast<std::size_t>(std::max<int>(g.PlanetCount, kMaxFleets)) + 1, 0);
}

void ShowCombatScreen(Game& g) {
  LeaveScreen(g);
  LoadBackground(g, g.Screen, "background full.bmp");
  EnterScreen(g, kCombatScreen);
  CloseWindow(g);
  g.ParticleLife.assign(kParticles + 1, 0);
  g.Particles.assign(kParticles + 1, Particle{});
  g.ParticleCount = 0;
}

void ShowCurrentScreen(Game& g) {
  switch (g.CurrentScreen) {
    case kStarMapScreen: ShowStarMap(g); break;
    case kPlanetScreen: ShowPlanetScreen(g); break;
    case kFleetScreen: ShowFleetScreen(g); break;
    case kResearchScreen: ShowResearchScreen(g); break;
    case kDesignScreen: ShowDesignScreen(g); break;
    case kReportsScreen: ShowReportsScreen(g); break;
    case kCombatScreen: ShowCombatScreen(g); break;
    default: break;
  }
}

}  // namespace astrel
