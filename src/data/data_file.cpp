/*
 * Attaches the data set to a game and detaches it, handing the file over only once it has passed
 * validation.
 */
#include "data/data_file.hpp"

#include "data/data_source.hpp"
#include "data/validate.hpp"
#include "state/game.hpp"

namespace astrel {

void OpenDataFile(Game& g, const std::string& dataDir) {
  // Done first, so a failed opening leaves the game with no data set and its counts as they were.
  CloseDataFile(g);
  auto file = std::make_shared<DataFile>(dataDir + "/Astrel2.db");
  ValidateDataFile(*file);
  g.PlanetCount = static_cast<Integer>(file->RowCount(data::TableId::Planets));
  g.BuildingCount = static_cast<Integer>(file->RowCount(data::TableId::Buildings));
  g.ComponentCount = static_cast<Integer>(file->RowCount(data::TableId::Component));
  g.PlanConCount = static_cast<Integer>(file->RowCount(data::TableId::PlanCon));
  g.Data = std::move(file);
}

void CloseDataFile(Game& g) { g.Data.reset(); }

long DataReadCount(const Game& g) { return g.Data ? g.Data->Reads() : 0; }

}  // namespace astrel
