#pragma once
// The words of the research screen's explanations, apart from where they
// are printed.
#include <string>
#include <vector>

namespace astrel {

struct Race;
struct ResearchProject;

// The description lines worth printing (trimmed, without the "." lines).
std::vector<std::string> ProjectDescription(const ResearchProject& project);
// "Phys:2, Soc:2": the levels the project asks for; "" when it asks for none.
std::string RequiredLevels(const ResearchProject& project);

// "Progress in the field of Physics:" and " 133 of 1000".
std::string TubeTitle(int field);
std::string TubeFigures(const Race& race, int field);

// "Lock Physics Allocation Slider", or "Unlock ..." for a locked field.
std::string LockBoxText(const Race& race, int field);

// "Physics Allocation at 20%" ("... Allocation Locked at 20%") and
// "Allocating 24 points per turn."
std::string HandleText(const Race& race, int field);
std::string AllocatedPointsText(const Race& race, int field);

}  // namespace astrel
