#pragma once
// What the small rule fixtures share: three planets of medium size with New
// Terra the Terrans' own, the Terrans' figures set by hand, and a building
// placed straight into a planet's grid.
#include <string>

#include "state/game.hpp"

namespace astrel::testing {

// Planets 1..3 named "Planet p" (planet 1 "New Terra", the Terrans'), all of
// environment `environment` and size 1; New Terra is the current planet.
inline void MakeThreePlanets(Game& g, int environment) {
  g.PlanetCount = 3;
  g.Planets.assign(4, Planet{});
  for (int p = 1; p <= 3; ++p) {
    Planet& planet = g.Planets[p];
    planet.ID = static_cast<Integer>(p);
    planet.Name = "Planet " + std::to_string(p);
    planet.Environment[0] = static_cast<Integer>(environment);
    planet.Size[0] = 1;
  }
  g.Planets[1].Name = "New Terra";
  g.Planets[1].Owner[0] = 1;
  g.CurrentPlanet = 1;
}

// Race 1, the Terrans, with round figures each test can change.
inline Race& MakeTerrans(Game& g) {
  Race& terrans = g.Races[1];
  terrans.Name = "Terrans";
  terrans.RaceId = 1;  // Recycle 3 in the data set
  terrans.Growth = 1.0f;
  terrans.Production = 100;
  terrans.Research = 110;
  terrans.Intelligence = 1000;
  terrans.Population = 1.0f;
  terrans.Gold = 10;
  terrans.Repair = 2;
  terrans.MaxTasks = 1;
  terrans.ShipUpkeepRate = 1.0f;
  terrans.MaintenanceRate = 1.0f;
  return terrans;
}

// A finished, powered building of type `type` in slot b of planet p at (x, y).
inline PlanetBuilding& PlaceBuilding(Game& g, int b, int p, int type, int x, int y) {
  PlanetBuilding& slot = g.PlanetBuildings[b];
  slot = PlanetBuilding{};
  slot.InUse = true;
  slot.PlanetId = static_cast<Integer>(p);
  slot.BuildingId = static_cast<Integer>(type);
  slot.GridX = static_cast<Integer>(x);
  slot.GridY = static_cast<Integer>(y);
  slot.Powered = true;
  g.Planets[p].BuildingGrid[x][y] = static_cast<Integer>(b);
  return slot;
}

}  // namespace astrel::testing
