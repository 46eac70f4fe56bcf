/*
 * Finds the text for the thing under the pointer and decides whether its box is drawn on this
 * call. The menu bar's buttons take their text from a table here, and below the bar the current
 * screen supplies it. The text last drawn is kept in g.Hover.Shown, which lets the box stay up
 * without a new wait while the pointer moves on the same thing.
 */
#include "input/hover_details.hpp"

#include "input/menu_bar.hpp"
#include "screens/screen.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "windows/hover_box.hpp"

namespace astrel {

namespace {

struct ButtonText {
  int Id;
  const char* Name;
  const char* What;
  const char* Key;
};

// A button without a row here, such as kHotIdleButton, gets no box.
constexpr ButtonText kButtonTexts[] = {
    {kHotStarMapButton, "Star Map", "The stars, your planets and the fleets in sight.", "Key: 1"},
    {kHotPlanetButton, "Planets", "A planet's grid, its buildings and its production queue.", "Key: 2"},
    {kHotFleetButton, "Fleets", "The fleets and ships at a planet, and its shipyard.", "Key: 3"},
    {kHotResearchButton, "Research", "Share the research points among the five fields.", "Key: 4"},
    {kHotDesignButton, "Design", "Ship designs from hulls and components.", "Key: 5"},
    {kHotReportsButton, "Reports", "Your planets, the fleets in sight and the latest events.", "Key: 6"},
    {kHotCombatButton, "Combat", "The combat view.", "Key: 7"},
    {kHotEndOfTurn, "END OF TURN", "Ends the year: production, research and flights.", "Key: Enter"},
    {kHotHelpButton, "Help", "The controls of every screen, the colours and saving.", "Key: F1"},
};

HoverLines MenuBarHover(int id) {
  for (const ButtonText& b : kButtonTexts)
    if (b.Id == id) return {{b.Name, 15, true}, {b.What}, {b.Key, 7}};
  return {};
}

}  // namespace

HoverLines HoverDetailsUnderPointer(Game& g) {
  const int button = MenuBarHitTest(g);
  if (button != kHotNone) return MenuBarHover(button);
  // The menu bar's gaps also give kHotNone, and this keeps the screen from being asked about them.
  if (g.MouseY < kViewY) return {};
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown == nullptr || shown->HoverText == nullptr) return {};
  // A screen may find its object with its own hit test, which notes it in
  // HotIndex, and read the data set into the current rows; the box leaves
  // both as the game left them.
  const Integer hotIndex = g.HotIndex;
  const RaceRecord race = g.RaceRow;
  const Planet planet = g.PlanetRow;
  const PlanetBuilding planCon = g.PlanConRow;
  const EnvironmentRecord environment = g.EnvironmentRow;
  const BuildingRecord building = g.BuildingRow;
  const ComponentRecord component = g.ComponentRow;
  const Offset offset = g.OffsetRow;
  // A HoverText that writes game state other than the values saved above needs its own copy and
  // restore here.
  HoverLines lines = shown->HoverText(g);
  // HandleMouseUp reads HotIndex as the object found before the release, so a hover must not move
  // it.
  g.HotIndex = hotIndex;
  g.RaceRow = race;
  g.PlanetRow = planet;
  g.PlanConRow = planCon;
  g.EnvironmentRow = environment;
  g.BuildingRow = building;
  g.ComponentRow = component;
  g.OffsetRow = offset;
  return lines;
}

void DrawHoverDetails(Game& g) {
  HoverState& h = g.Hover;
  if (!HoverBoxWanted(g)) {
    h.Shown.clear();
    return;
  }
  const HoverLines lines = HoverDetailsUnderPointer(g);
  std::string text = HoverText(lines);
  // Things are told apart by their text alone, so two neighbours with equal text keep one box up.
  const bool sameThing = !h.Shown.empty() && text == h.Shown;
  if (lines.empty() || !(sameThing || HoverRestedLongEnough(g))) {
    // Forgetting the text makes the next box wait for the pointer to rest again.
    h.Shown.clear();
    return;
  }
  DrawHoverBox(g, lines);
  h.Shown = std::move(text);
}

}  // namespace astrel
