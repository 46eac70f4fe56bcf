/*
 * Checks list lengths, counts and picture names of a game already read, and throws SaveError at
 * the first that does not fit; the game itself is not changed. CheckSavedLists runs the tests in
 * order, and the helpers above it word most of the refusals. Counts are tied to list sizes and to
 * the data set so that later code can index by them. The lists keep an element 0 besides the
 * counted ones, hence the many lengths of a count plus one.
 */
#include "save/saved_lists.hpp"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/picture_names.hpp"
#include "save/save_error.hpp"
#include "state/game.hpp"

namespace astrel::save {
namespace {

[[noreturn]] void Refuse(const std::string& field, const std::string& what) { throw SaveError(field + ": " + what); }

// Passes when the size equals one of the lengths given; otherwise the message lists them all, so
// {0, 1, 13} reads "0 or 1 or 13".
template <typename List>
void ExpectLength(const char* field, const List& list, std::initializer_list<std::size_t> lengths) {
  for (std::size_t n : lengths)
    if (list.size() == n) return;
  std::string allowed;
  for (std::size_t n : lengths) allowed += (allowed.empty() ? "" : " or ") + std::to_string(n);
  Refuse(field, "a list of " + allowed + " elements was expected, not " + std::to_string(list.size()));
}

// Empty before the new game, else one list per race (and element 0) of one
// flag per row of the table and element 0.
void ExpectPerRaceRows(const char* field, const std::vector<std::vector<bool>>& lists, long long rows) {
  // An empty outer list passes here, but an empty inner list fails below, since even a table of no
  // rows needs its element 0.
  if (lists.empty()) return;
  ExpectLength(field, lists, {kMaxRaces + 1});
  for (std::size_t r = 0; r < lists.size(); ++r)
    if (static_cast<long long>(lists[r].size()) != rows + 1)
      Refuse(std::string(field) + "/" + std::to_string(r), "a list of " + std::to_string(rows + 1) +
                                                            " elements (one per row of the data set) was expected, not " +
                                                            std::to_string(lists[r].size()));
}

// A picture the design screen loads from the Data folder: a plain name,
// never a way out of the folder.
void ExpectPictureName(const Game& g, const std::string& field, const std::string& name,
                       const std::string& extension) {
  if (name.empty()) return;
  // The name is judged before it is joined to DataDir, because joining an absolute path with /
  // would replace the folder altogether.
  const std::string fault = data::PictureNameFault(name);
  if (!fault.empty()) Refuse(field, "\"" + name + "\" is no picture name: " + fault);
  // With an error code the file test returns false on a file system failure instead of throwing,
  // so that too ends as a SaveError.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(std::filesystem::path(g.DataDir) / (name + extension), ignored))
    Refuse(field, "the picture \"" + name + extension + "\" is not in the Data folder");
}

}  // namespace

void CheckSavedLists(const Game& g, long long buildingRows, long long componentRows) {
  // CheckSavedReferences indexes Planets from 1 to PlanetCount, and this equality keeps it in
  // bounds: a count of 40 needs 41 elements.
  if (static_cast<long long>(g.Planets.size()) != g.PlanetCount + 1)
    Refuse("Planets", "a list of PlanetCount + 1 = " + std::to_string(g.PlanetCount + 1) +
                          " elements was expected, not " + std::to_string(g.Planets.size()));
  if (g.BuildingCount != buildingRows)
    Refuse("BuildingCount", std::to_string(g.BuildingCount) + " where the data set has " +
                                std::to_string(buildingRows) + " buildings");
  if (g.ComponentCount != componentRows)
    Refuse("ComponentCount", std::to_string(g.ComponentCount) + " where the data set has " +
                                 std::to_string(componentRows) + " components");
  ExpectPerRaceRows("BuildingAvailable", g.BuildingAvailable, buildingRows);
  ExpectPerRaceRows("ComponentAvailable", g.ComponentAvailable, componentRows);

  // Must come before the next test, which reads element 0.
  if (g.ShipyardQueue.empty()) Refuse("ShipyardQueue", "element 0, the count of orders, is missing");
  // Kind of element 0 is the number of orders, and they follow it: 3 orders need at least 4
  // elements, and spare ones at the end are allowed.
  if (g.ShipyardQueue[0].Kind < 0 || static_cast<std::size_t>(g.ShipyardQueue[0].Kind) >= g.ShipyardQueue.size())
    Refuse("ShipyardQueue/0/Kind", std::to_string(g.ShipyardQueue[0].Kind) + " orders where the queue holds " +
                                       std::to_string(g.ShipyardQueue.size() - 1));

  // The lists a screen sizes when it is entered, and empties or shortens
  // when it is left.
  ExpectLength("PlanetScreen/OrbitUnits", g.PlanetScreen.OrbitUnits, {0, 1, kOrbitUnits + 1});
  ExpectLength("FleetScreen/ShipSelection", g.FleetScreen.ShipSelection, {0, kShipSelection + 1});
  ExpectLength("CombatScreen/ParticleLife", g.CombatScreen.ParticleLife, {0, 1, kParticles + 1});
  ExpectLength("CombatScreen/Particles", g.CombatScreen.Particles, {0, 1, kParticles + 1});
  ExpectLength("ResearchScreen/Bubbles", g.ResearchScreen.Bubbles, {0, kBubbleSlots + 1});
  ExpectLength("ResearchScreen/SavedAllocation", g.ResearchScreen.SavedAllocation, {0, kResearchFields + 1});
  ExpectLength("DesignScreen/SubTypeChoices", g.DesignScreen.SubTypeChoices, {0, kSlotRows + 1});

  for (int s = 0; s <= kShipSizeCount; ++s)
    ExpectPictureName(g, "ShipSizes/" + std::to_string(s) + "/Background", g.ShipSizes[s].Background.Trimmed(), ".bmp");
  for (int r = 0; r <= kMaxRaces; ++r) {
    for (int s = 0; s <= kShipSizeCount; ++s)
      ExpectPictureName(g, "ShipTemplates/" + std::to_string(r) + "/" + std::to_string(s) + "/BackGround",
                        g.ShipTemplates[r][s].BackGround.Trimmed(), ".bmp");
    for (int d = 0; d <= kDesignSlots; ++d)
      ExpectPictureName(g, "ShipDesigns/" + std::to_string(r) + "/" + std::to_string(d) + "/BackGround",
                        g.ShipDesigns[r][d].BackGround.Trimmed(), ".bmp");
  }
  // No extension is added, so the name must already be that of a file in the folder as it stands.
  ExpectPictureName(g, "DesignScreen/DesignPicturePath", g.DesignScreen.DesignPicturePath, "");
}

}  // namespace astrel::save
