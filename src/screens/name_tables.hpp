#pragma once
// The words the screens show for races, environments, planet sizes, hull
// classes, formations, engagement rules and fleet tasks.
#include <string>

namespace astrel {

struct Fleet;
struct Game;

std::string RaceName(const Game& g, int r);           // 0 "None", no race ""
std::string EnvironmentName(Game& g, int environment);  // from the data set; none ""

std::string SizeName(int size);            // 0 "Small" .. 3 "Huge", else ""
std::string HullClassName(int hullClass);  // 1 "Gunboat" .. 4 "Cruiser", else ""
std::string FormationName(const Fleet& fleet);
std::string EngagementName(const Fleet& fleet);
std::string FleetTaskName(int status);  // 0 "In Orbit", 1 "Leaving Orbit", 2 "In Flight", else ""

}  // namespace astrel
