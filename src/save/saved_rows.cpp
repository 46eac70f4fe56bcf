#include "save/saved_rows.hpp"

#include <memory>
#include <string>

#include "data/data_file.hpp"
#include "data/loaders.hpp"
#include "save/save_error.hpp"
#include "save/state_dump.hpp"
#include "state/game.hpp"

namespace astrel::save {
namespace {

// The row as the data set holds it, read into a game that shares the file.
template <typename Row>
void ExpectDataSetRow(const Game& g, const char* field, Row Game::*row, void (*load)(Game&, int)) {
  const int id = (g.*row).ID;
  if (id == 0) return;
  auto scratch = std::make_unique<Game>();
  scratch->DataDir = g.DataDir;
  scratch->Data = g.Data;
  try {
    load(*scratch, id);
  } catch (const DataError&) {
    throw SaveError(std::string(field) + "/ID: the data set has no row " + std::to_string(id));
  }
  const nlohmann::json saved = DumpRecord(g.*row);
  const nlohmann::json own = DumpRecord((*scratch).*row);
  if (saved != own)
    for (auto it = own.begin(); it != own.end(); ++it)
      if (saved.at(it.key()) != it.value())
        throw SaveError(std::string(field) + "/" + it.key() + ": " + saved.at(it.key()).dump() +
                        " where the data set's row " + std::to_string(id) + " holds " + it.value().dump());
}

}  // namespace

void CheckSavedRows(const Game& g) {
  ExpectDataSetRow(g, "RaceRow", &Game::RaceRow, LoadRace);
  ExpectDataSetRow(g, "PlanetRow", &Game::PlanetRow, LoadPlanet);
  ExpectDataSetRow(g, "EnvironmentRow", &Game::EnvironmentRow, LoadEnvironment);
  ExpectDataSetRow(g, "BuildingRow", &Game::BuildingRow, LoadBuilding);
  ExpectDataSetRow(g, "ComponentRow", &Game::ComponentRow, LoadComponent);
}

}  // namespace astrel::save
