#include "save/saved_references.hpp"

#include <string>

#include "data/data_source.hpp"
#include "save/save_error.hpp"
#include "state/game.hpp"

namespace astrel::save {
namespace {

[[noreturn]] void Refuse(const std::string& field, long long value, const std::string& what, long long rows) {
  throw SaveError(field + ": " + std::to_string(value) + " " + what + " (1.." + std::to_string(rows) + ")");
}

void ExpectRow(const std::string& field, long long value, const char* what, long long rows) {
  if (value < 1 || value > rows) Refuse(field, value, std::string("is no ") + what + " of the data set", rows);
}

void ExpectSlotBuilding(const Game& g, int slot, const std::string& why, long long rows) {
  const PlanetBuilding& b = g.PlanetBuildings[static_cast<std::size_t>(slot)];
  if (b.BuildingId < 1 || b.BuildingId > rows)
    Refuse("PlanetBuildings/" + std::to_string(slot) + "/BuildingId", b.BuildingId,
           "is no building of the data set, for a slot " + why, rows);
}

}  // namespace

void CheckSavedReferences(const Game& g) {
  const long long environments = g.Data->RowCount(data::TableId::Environments);
  const long long races = g.Data->RowCount(data::TableId::Races);
  const long long buildings = g.Data->RowCount(data::TableId::Buildings);

  for (int p = 1; p <= g.PlanetCount; ++p) {
    const Planet& planet = g.Planets[static_cast<std::size_t>(p)];
    const std::string place = "Planets/" + std::to_string(p);
    ExpectRow(place + "/Environment/0", planet.Environment[0], "environment", environments);
    const int owner = planet.Owner[0];
    if (owner >= 1 && owner <= kMaxRaces)
      ExpectRow("Races/" + std::to_string(owner) + "/RaceId", g.Races[static_cast<std::size_t>(owner)].RaceId,
                ("race of the data set, for the owner of planet " + std::to_string(p) + ",").c_str(), races);
    for (int x = 1; x <= kGridSize; ++x) {
      for (int y = 1; y <= kGridSize; ++y) {
        const int slot = planet.BuildingGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (slot > 0)
          ExpectSlotBuilding(g, slot, "the grid of planet " + std::to_string(p) + " names", buildings);
      }
    }
  }
  for (int slot = 1; slot <= kMaxBuildingSlots; ++slot)
    if (g.PlanetBuildings[static_cast<std::size_t>(slot)].InUse) ExpectSlotBuilding(g, slot, "in use", buildings);
}

}  // namespace astrel::save
