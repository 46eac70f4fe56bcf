#pragma once
// The words the screens show for races, ship designs, environments, planet sizes, hull
// classes, formations, engagement rules, fleet tasks and research fields.
#include <string>

namespace astrel {

struct Fleet;
struct Game;

std::string RaceName(const Game& g, int r);           // 0 "None", no race ""
std::string DesignName(const Game& g, int race, int slot);  // that race's design, none ""
std::string EnvironmentName(Game& g, int environment);  // from the data set; none ""

std::string SizeName(int size);            // 0 "Small" .. 3 "Huge", else ""
std::string HullClassName(int hullClass);  // 1 "Gunboat" .. 4 "Cruiser", else ""
std::string FormationName(const Fleet& fleet);
std::string EngagementName(const Fleet& fleet);
std::string FleetTaskName(int status);  // 0 "In Orbit", 1 "Leaving Orbit", 2 "In Flight", else ""
std::string ResearchFieldName(int field);  // 1 "Physics" .. 5 "Sociology", else "Unknown"

}  // namespace astrel
