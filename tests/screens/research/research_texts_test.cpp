/*
 * Pins the exact wording of the research screen's texts: field names, slider and lock captions,
 * tube figures, and a project's description and required levels. Each test fills only the array
 * entries its texts depend on and compares whole strings, so spacing and punctuation count.
 */
#include "screens/research/research_texts.hpp"

#include <gtest/gtest.h>

#include "screens/name_tables.hpp"
#include "state/records.hpp"

namespace astrel {
namespace {

TEST(ResearchTexts, FieldNames) {
  const char* names[] = {"Unknown", "Physics", "Chemistry", "Biology", "Construction", "Sociology", "Unknown"};
  for (int k = 0; k <= 6; ++k) EXPECT_EQ(ResearchFieldName(k), names[k]) << k;
  // Fields run from 1 to 5, and an index outside that range, negative ones included, gives
  // "Unknown".
  EXPECT_EQ(ResearchFieldName(-1), "Unknown");
}

TEST(ResearchTexts, HandleLockBoxAndTube) {
  Race race;
  race.ResearchAllocation[1] = 20;
  race.ResearchTotal = 121;
  race.ResearchStock[4] = 133;
  race.TechLevel[4] = 1;
  EXPECT_EQ(HandleText(race, 1), "Physics Allocation at 20%");
  // 20% of 121 is 24.2, shown as 24.
  EXPECT_EQ(AllocatedPointsText(race, 1), "Allocating 24 points per turn.");
  EXPECT_EQ(LockBoxText(race, 1), "Lock Physics Allocation Slider");
  EXPECT_EQ(TubeTitle(4), "Progress in the field of Construction:");
  EXPECT_EQ(TubeFigures(race, 4), " 133 of 1000");
  race.ResearchLocked[1] = true;
  EXPECT_EQ(HandleText(race, 1), "Physics Allocation Locked at 20%");
  EXPECT_EQ(LockBoxText(race, 1), "Unlock Physics Allocation Slider");
  race.ResearchAllocation[1] = 0;
  EXPECT_EQ(AllocatedPointsText(race, 1), "Allocating 0 points per turn.");
  race.ResearchAllocation[1] = 25;
  race.ResearchTotal = 10;  // 2.5 points round to 2
  EXPECT_EQ(AllocatedPointsText(race, 1), "Allocating 2 points per turn.");
}

TEST(ResearchTexts, ProjectDescriptionAndRequirements) {
  ResearchProject project;
  project.Description[1] = "  A university for the sciences.";
  project.Description[2] = ".";
  project.Description[3] = "Unlocks the Institute.";
  project.Description[4] = "";
  // Entries are trimmed before they are judged, so entry 5 becomes a lone full stop and is dropped
  // just as entry 2 is.
  project.Description[5] = " . ";
  EXPECT_EQ(ProjectDescription(project),
            (std::vector<std::string>{"A university for the sciences.", "Unlocks the Institute.", ""}));
  EXPECT_EQ(RequiredLevels(project), "");
  project.Level[1] = 2;
  project.Level[5] = 12;
  EXPECT_EQ(RequiredLevels(project), "Phys:2, Soc:12");
  // Levels are listed in field order, not in the order they were set, and fields at 0 are left
  // out.
  project.Level[2] = 3;
  project.Level[3] = 1;
  project.Level[4] = 4;
  EXPECT_EQ(RequiredLevels(project), "Phys:2, Chem:3, Bio:1, Con:4, Soc:12");
}

}  // namespace
}  // namespace astrel
