/*
 * Makes sure the row numbers in a game's planets, races and building slots name existing rows of
 * the open data set, and throws SaveError at the first that does not. CheckSavedReferences walks
 * the planets and their grids, then the slots in use, and passes each number to ExpectRow. It
 * needs g.Data open and a Planets list longer than PlanetCount, which CheckSavedLists has to
 * establish beforehand.
 */
#include "save/saved_references.hpp"

#include <string>

#include "data/data_source.hpp"
#include "save/save_error.hpp"
#include "state/game.hpp"

namespace astrel::save {
namespace {

// "PlanetBuildings/4/BuildingId: 0 is no building of the data set (1..19),
// and the slot is in use".
void ExpectRow(const std::string& field, long long value, const char* what, long long rows, const std::string& why) {
  // Rows count from 1, so a blank record's 0 fails whatever the table holds.
  if (value >= 1 && value <= rows) return;
  throw SaveError(field + ": " + std::to_string(value) + " is no " + what + " of the data set (1.." +
                  std::to_string(rows) + ")" + (why.empty() ? "" : ", and " + why));
}

void ExpectSlotBuilding(const Game& g, int slot, const std::string& why, long long rows) {
  ExpectRow("PlanetBuildings/" + std::to_string(slot) + "/BuildingId",
            g.PlanetBuildings[static_cast<std::size_t>(slot)].BuildingId, "building", rows, why);
}

}  // namespace

void CheckSavedReferences(const Game& g) {
  const long long environments = g.Data->RowCount(data::TableId::Environments);
  const long long races = g.Data->RowCount(data::TableId::Races);
  const long long buildings = g.Data->RowCount(data::TableId::Buildings);

  for (int p = 1; p <= g.PlanetCount; ++p) {
    const Planet& planet = g.Planets[static_cast<std::size_t>(p)];
    const std::string place = "Planets/" + std::to_string(p);
    ExpectRow(place + "/Environment/0", planet.Environment[0], "environment", environments, "");
    // An owner outside 1..kMaxRaces leads to no race record here and is passed over.
    const int owner = planet.Owner[0];
    if (owner >= 1 && owner <= kMaxRaces)
      ExpectRow("Races/" + std::to_string(owner) + "/RaceId", g.Races[static_cast<std::size_t>(owner)].RaceId, "race",
                races, "the race holds planet " + std::to_string(p));
    for (int x = 1; x <= kGridSize; ++x) {
      for (int y = 1; y <= kGridSize; ++y) {
        // 0 or less names no slot. A named slot is checked even when its InUse is false.
        const int slot = planet.BuildingGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (slot > 0)
          ExpectSlotBuilding(g, slot, "the grid of planet " + std::to_string(p) + " names the slot", buildings);
      }
    }
  }
  // Catches slots in use that no grid names.
  for (int slot = 1; slot <= kMaxBuildingSlots; ++slot)
    if (g.PlanetBuildings[static_cast<std::size_t>(slot)].InUse) ExpectSlotBuilding(g, slot, "the slot is in use", buildings);
}

}  // namespace astrel::save
