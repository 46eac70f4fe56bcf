#include "screens/starmap/planet_label.hpp"

#include <gtest/gtest.h>

#include "screens/starmap/starmap_fixture.hpp"

namespace astrel {
namespace {

using namespace testing_map;

TEST(PlanetLabel, ColoursOfTheSurveyAndOwnerTable) {
  struct Case {
    int lastSurvey, owner, colour;
    bool bold;
  };
  // Race 1 is light blue (9), race 2 light red (12).
  const Case cases[] = {
      {0, 0, 7, false},  {0, 1, 7, false},   {0, 2, 7, false},  // never surveyed: grey
      {1, 0, 15, false}, {3, -1, 15, false},                    // nobody's
      {1, 1, 9, true},                                          // the player's
      {2, 2, 12, false},
  };
  for (const Case& c : cases) {
    Game g;
    AddPlanets(g, 1);
    g.Races[1].Colour = 9;
    g.Races[2].Colour = 12;
    g.Planets[1].LastSurvey[1] = static_cast<Integer>(c.lastSurvey);
    g.Planets[1].Owner[0] = static_cast<Integer>(c.owner);
    g.Planets[1].Owner[1] = 0;  // what the player saw does not matter
    const LabelStyle style = PlanetLabelStyle(g, 1);
    EXPECT_EQ(style.Colour, c.colour) << c.lastSurvey << "/" << c.owner;
    EXPECT_EQ(style.Bold, c.bold) << c.lastSurvey << "/" << c.owner;
  }
}

}  // namespace
}  // namespace astrel
