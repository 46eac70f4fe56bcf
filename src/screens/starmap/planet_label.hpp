#pragma once
// The look of a planet's name on the map: grey until the player has
// surveyed it, then the colour of its current owner.
namespace astrel {

struct Game;

struct LabelStyle {
  int Colour;  // QBColor index
  bool Bold;
};

LabelStyle PlanetLabelStyle(const Game& g, int p);

}  // namespace astrel
