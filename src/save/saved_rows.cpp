/*
 * Compares the data set rows kept in a game with the open data set, and checks other records'
 * numbers against their table's ranges. Both work on the JSON that DumpRecord gives, so fields are
 * walked by name and a refusal can quote the one at fault. CheckSavedRows does the range checks
 * first and then the exact comparisons; the first fault throws SaveError. g.Data must be open.
 */
#include "save/saved_rows.hpp"

#include <memory>
#include <string>

#include "data/data_file.hpp"
#include "data/field_ranges.hpp"
#include "data/loaders.hpp"
#include "save/save_error.hpp"
#include "save/state_dump.hpp"
#include "save/value_excerpt.hpp"
#include "state/game.hpp"

namespace astrel::save {
namespace {

// The row as the data set holds it, read into a game that shares the file.
template <typename Row>
void ExpectDataSetRow(const Game& g, const char* field, Row Game::*row, void (*load)(Game&, int)) {
  const int id = (g.*row).ID;
  if (id == 0) return;
  // The loaders write into a Game, so they get a fresh one with the same folder and data set, and
  // g stays as it was read.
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
  // Both sides come from the same record type and so have the same keys, which lets at() find each
  // one. The refusal names the first differing field in key order.
  if (saved != own)
    for (auto it = own.begin(); it != own.end(); ++it)
      if (saved.at(it.key()) != it.value())
        throw SaveError(std::string(field) + "/" + it.key() + ": " + Excerpt(saved.at(it.key())) +
                        " where the data set's row " + std::to_string(id) + " holds " + Excerpt(it.value()));
}

// The records the new game fills from the data set's hulls, templates and
// projects keep the data set's ranges in their numbers (a list field such
// as Slots is the table's Slots1..Slots10).
void ExpectDataRanges(const std::string& place, const nlohmann::json& record, data::TableId table) {
  auto check = [&](const std::string& field, const std::string& column, const nlohmann::json& value) {
    // A column without a range, and a value that is no number, pass unchecked.
    const data::FieldRange* range = data::RangeOf(table, column);
    if (range == nullptr || !value.is_number()) return;
    const double v = value.get<double>();
    if (v < range->Low || v > range->High)
      throw SaveError(place + "/" + field + ": " + Excerpt(value) + " is outside the data set's range " +
                      data::RangeText(*range));
  };
  for (auto it = record.begin(); it != record.end(); ++it) {
    if (it.value().is_array()) {
      // Element 0 is skipped; element 3 of Slots is held to the range of column Slots3.
      for (std::size_t i = 1; i < it.value().size(); ++i)
        check(it.key() + "/" + std::to_string(i), it.key() + std::to_string(i), it.value()[i]);
    } else {
      check(it.key(), it.key(), it.value());
    }
  }
}

}  // namespace

void CheckSavedRows(const Game& g) {
  for (int s = 1; s <= kShipSizeCount; ++s)
    ExpectDataRanges("ShipSizes/" + std::to_string(s), DumpRecord(g.ShipSizes[s]), data::TableId::ShipSizes);
  // A template of Size 0 is left out, so its other fields need not lie in the table's ranges.
  for (int r = 1; r <= kMaxRaces; ++r)
    for (int s = 1; s <= kShipSizeCount; ++s)
      if (g.ShipTemplates[r][s].Size != 0)
        ExpectDataRanges("ShipTemplates/" + std::to_string(r) + "/" + std::to_string(s),
                         DumpRecord(g.ShipTemplates[r][s]), data::TableId::ShipTemplates);
  for (int p = 1; p <= kProjectCount; ++p)
    ExpectDataRanges("ResearchProjects/" + std::to_string(p), DumpRecord(g.ResearchProjects[p]),
                     data::TableId::Research);
  ExpectDataSetRow(g, "RaceRow", &Game::RaceRow, LoadRace);
  ExpectDataSetRow(g, "PlanetRow", &Game::PlanetRow, LoadPlanet);
  ExpectDataSetRow(g, "EnvironmentRow", &Game::EnvironmentRow, LoadEnvironment);
  ExpectDataSetRow(g, "BuildingRow", &Game::BuildingRow, LoadBuilding);
  ExpectDataSetRow(g, "ComponentRow", &Game::ComponentRow, LoadComponent);
}

}  // namespace astrel::save
