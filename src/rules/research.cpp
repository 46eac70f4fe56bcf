#include "rules/research.hpp"

#include <utility>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "rules/journal.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

// Unlocks are kept per race and per building or component; an ID the tables
// were not sized for unlocks nothing.
void Unlock(std::vector<std::vector<bool>>& table, int race, int id) {
  if (race < 0 || race >= static_cast<int>(table.size())) return;
  auto& row = table[static_cast<std::size_t>(race)];
  if (id < 0 || id >= static_cast<int>(row.size())) return;
  row[static_cast<std::size_t>(id)] = true;
}

bool Unlocked(const std::vector<std::vector<bool>>& table, int race, int id) {
  if (race < 0 || race >= static_cast<int>(table.size())) return false;
  const auto& row = table[static_cast<std::size_t>(race)];
  return id >= 0 && id < static_cast<int>(row.size()) && row[static_cast<std::size_t>(id)];
}

bool RequirementsMet(const ResearchProject& project, const Race& race) {
  for (int k = 1; k <= kResearchFields; ++k) {
    if (project.Level[k] > race.TechLevel[k]) return false;
  }
  return true;
}

void CompleteProjects(Game& g, int r) {
  Race& race = g.Races[r];
  for (int i = 1; i <= kProjectCount; ++i) {
    ResearchProject& project = g.ResearchProjects[i];
    if (!project.Available[r] || project.Discovered[r]) continue;
    if (!RequirementsMet(project, race)) continue;
    AddJournalEntry(g, r, kJournalProject, project.Name.Trimmed());
    project.Discovered[r] = true;
    if (project.Component > 0) Unlock(g.ComponentAvailable, r, project.Component);
    if (project.Building > 0) Unlock(g.BuildingAvailable, r, project.Building);
  }
}

// Colour of an upcoming project by how many levels its requirement lies above
// the player's: light green for the next level, white, then yellow.
Integer ListColour(int levelsAbove) {
  switch (levelsAbove) {
    case 1: return 10;
    case 2: return 15;
    case 3: return 14;
    default: return 0;
  }
}

// White sorts between light green and yellow.
int SortRank(Integer colour) { return colour == 15 ? 13 : colour; }

}  // namespace

Long TechLevelCost(int level) {
  const double steps = static_cast<double>(level) - 1.0;
  return SaturatedCLng(steps * steps * 1000.0);
}

Integer ResearchProgressPercent(const Race& race, int field) {
  if (field < 1 || field > kResearchFields) return 0;
  const Long cost = TechLevelCost(race.TechLevel[field] + 1);
  if (cost == 0) return 0;
  return CInt(100.0 / cost * race.ResearchStock[field]);
}

void AdvanceResearch(Game& g) {
  // Once any race climbs a level, every later race also looks at its projects
  // this turn.
  bool gained = false;
  for (int r = 1; r <= kMaxRaces; ++r) {
    Race& race = g.Races[r];
    const Long points = SaturatedCLng(race.ResearchTotal);
    for (int k = 1; k <= kResearchFields; ++k) {
      const Long add = CLng(race.ResearchAllocation[k] / 100.0 * points);
      race.ResearchStock[k] = SaturatedLong(static_cast<long long>(race.ResearchStock[k]) + add);
      if (race.ResearchBonus[k] != 0) {
        const Long bonus = SaturatedCLng(static_cast<double>(race.ResearchBonus[k]) / 100.0 * add);
        race.ResearchStock[k] = SaturatedLong(static_cast<long long>(race.ResearchStock[k]) + bonus);
      }
      // One level per field and turn; the surplus waits for the next turn.
      if (race.ResearchStock[k] >= TechLevelCost(race.TechLevel[k] + 1)) {
        race.TechLevel[k] = SaturatedInteger(race.TechLevel[k] + 1);
        race.ResearchStock[k] =
            WrapLong(static_cast<long long>(race.ResearchStock[k]) - TechLevelCost(race.TechLevel[k]));
        gained = true;
        AddJournalEntry(g, r, kJournalTechLevel, Str(k), Str(race.TechLevel[k]));
      }
    }
    if (gained) CompleteProjects(g, r);
  }
}

void RebuildResearchLists(Game& g) {
  const Race& player = g.Races[1];
  for (auto& project : g.ResearchProjects) project.Listed = false;

  // A project is worth showing once one of its requirements is within two
  // levels of the player's.
  for (int i = 1; i <= kProjectCount; ++i) {
    ResearchProject& project = g.ResearchProjects[i];
    if (project.Discovered[1]) continue;
    for (int k = 1; k <= kResearchFields; ++k) {
      const int level = project.Level[k];
      if (level > 0 && level < player.TechLevel[k] + 3) project.Listed = true;
    }
  }

  for (int k = 1; k <= kResearchFields; ++k) {
    for (int j = 1; j <= 10; ++j) {
      g.ResearchListName[k][j].clear();
      g.ResearchListProject[k][j] = 0;
      g.ResearchListColour[k][j] = 0;
    }
  }

  for (int i = 1; i <= kProjectCount; ++i) {
    const ResearchProject& project = g.ResearchProjects[i];
    for (int k = 1; k <= kResearchFields; ++k) {
      int row = 0;
      for (int j = 1; j <= 10 && row == 0; ++j) {
        if (g.ResearchListColour[k][j] == 0) row = j;
      }
      if (row == 0 || !project.Listed || project.Level[k] <= 0) continue;
      const Integer colour = ListColour(project.Level[k] - player.TechLevel[k]);
      if (colour == 0) continue;
      g.ResearchListName[k][row] = project.Name.Stored();
      g.ResearchListProject[k][row] = static_cast<Integer>(i);
      g.ResearchListColour[k][row] = colour;
    }
  }

  // Nearest requirements first; equal colours keep project order.
  for (int pass = 1; pass <= 10; ++pass) {
    for (int k = 1; k <= kResearchFields; ++k) {
      for (int j = 1; j <= 9; ++j) {
        const Integer upper = g.ResearchListColour[k][j];
        const Integer lower = g.ResearchListColour[k][j + 1];
        if (SortRank(upper) > SortRank(lower) && lower != 0) {
          std::swap(g.ResearchListName[k][j], g.ResearchListName[k][j + 1]);
          std::swap(g.ResearchListProject[k][j], g.ResearchListProject[k][j + 1]);
          std::swap(g.ResearchListColour[k][j], g.ResearchListColour[k][j + 1]);
        }
      }
    }
  }
}

bool BuildingUnlocked(const Game& g, int r, int id) { return Unlocked(g.BuildingAvailable, r, id); }

bool ComponentUnlocked(const Game& g, int r, int id) { return Unlocked(g.ComponentAvailable, r, id); }

}  // namespace astrel
