#pragma once
// The words the panels show for planet sizes, hull classes, formations,
// engagement rules and fleet tasks.
#include <string>

namespace astrel {

struct Fleet;

std::string SizeName(int size);            // 0 "Small" .. 3 "Huge", else ""
std::string HullClassName(int hullClass);  // 1 "Gunboat" .. 4 "Cruiser", else ""
std::string FormationName(const Fleet& fleet);
std::string EngagementName(const Fleet& fleet);
std::string FleetTaskName(int status);  // 0 "In Orbit", 1 "Leaving Orbit", 2 "In Flight", else ""

}  // namespace astrel
