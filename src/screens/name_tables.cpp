/*
 * Turns numbers from the game state into words for display. Fixed words go through Pick, which
 * checks the range; names of races, designs and environments are trimmed from their records. A
 * number outside its table gives an empty string or a fixed fallback, so callers can print the
 * result without checking it.
 */
#include "screens/name_tables.hpp"

#include <array>

#include "data/loaders.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "state/records.hpp"

namespace astrel {

namespace {

template <std::size_t N>
std::string Pick(const std::array<const char*, N>& names, int first, int value) {
  // The parameter first is the value that belongs to entry 0: hull class 2 gives index 2 - 1 = 1,
  // "Corvette", while 5 gives index 4 and an empty string.
  const int i = value - first;
  return i >= 0 && i < static_cast<int>(N) ? names[static_cast<std::size_t>(i)] : "";
}

}  // namespace

std::string RaceName(const Game& g, int r) {
  // Answered before the IsRace test, so 0 reads as "None" whatever that test says of it.
  if (r == 0) return "None";
  return IsRace(r) ? g.Races[r].Name.Trimmed() : "";
}

std::string DesignName(const Game& g, int race, int slot) {
  if (!IsRace(race) || slot < 1 || slot > kDesignSlots) return "";
  return g.ShipDesigns[race][slot].Name.Trimmed();
}

std::string EnvironmentName(Game& g, int environment) {
  if (environment < 1) return "";
  // Loading fills the shared EnvironmentRow, which is why the game is not const here; a row loaded
  // earlier is replaced.
  LoadEnvironment(g, environment);
  return g.EnvironmentRow.Name.Trimmed();
}

std::string SizeName(int size) {
  static constexpr std::array<const char*, 4> kNames{"Small", "Medium", "Large", "Huge"};
  return Pick(kNames, 0, size);
}

std::string HullClassName(int hullClass) {
  static constexpr std::array<const char*, 4> kNames{"Gunboat", "Corvette", "Frigate", "Cruiser"};
  return Pick(kNames, 1, hullClass);
}

std::string FormationName(const Fleet& fleet) { return fleet.Formation == 0 ? "Line" : "Not Defined"; }

std::string EngagementName(const Fleet& fleet) {
  return fleet.Engagement == 0 ? "Flee" : "Not Defined";
}

std::string FleetTaskName(int status) {
  static constexpr std::array<const char*, 3> kNames{"In Orbit", "Leaving Orbit", "In Flight"};
  return Pick(kNames, 0, status);
}

std::string ResearchFieldName(int field) {
  static constexpr std::array<const char*, 5> kNames{"Physics", "Chemistry", "Biology", "Construction",
                                                     "Sociology"};
  const std::string name = Pick(kNames, 1, field);
  // No field name is empty, so an empty result can only mean a number outside 1 to 5.
  return name.empty() ? "Unknown" : name;
}

}  // namespace astrel
