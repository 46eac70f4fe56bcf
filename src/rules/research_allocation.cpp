#include "rules/research_allocation.hpp"

#include <algorithm>

#include "basic/numbers.hpp"
#include "state/records.hpp"

namespace astrel {

void SetResearchAllocation(Race& race, int field, int value) {
  if (field < 1 || field > kResearchFields || race.ResearchLocked[field]) return;
  const int wanted = std::clamp(value, 0, 100);

  long freePoints = 0;  // what the unlocked fields hold together
  int others = 0;       // unlocked fields that share the rest
  for (int k = 1; k <= kResearchFields; ++k) {
    if (race.ResearchLocked[k]) continue;
    freePoints += race.ResearchAllocation[k];
    if (k != field) ++others;
  }
  // With every other field locked there is nobody to give to or take from.
  if (others == 0) return;
  freePoints = std::min(freePoints, 100L);

  Integer share = 0;
  if (wanted < freePoints) {
    race.ResearchAllocation[field] = static_cast<Integer>(wanted);
    share = CInt(static_cast<double>(freePoints - wanted) / others);
  } else {
    race.ResearchAllocation[field] = static_cast<Integer>(freePoints);
  }
  long total = race.ResearchAllocation[field];
  for (int k = 1; k <= kResearchFields; ++k) {
    if (k != field && !race.ResearchLocked[k]) race.ResearchAllocation[k] = share;
    if (k != field) total += race.ResearchAllocation[k];
  }

  // Whatever rounding down left over goes one point at a time to the other
  // unlocked fields, from the first field on.
  for (int k = 1; total < 100; k = k % kResearchFields + 1) {
    if (k == field || race.ResearchLocked[k]) continue;
    race.ResearchAllocation[k] = WrapInteger(race.ResearchAllocation[k] + 1);
    ++total;
  }
}

void ToggleResearchLock(Race& race, int field) {
  if (field < 1 || field > kResearchFields) return;
  race.ResearchLocked[field] = !race.ResearchLocked[field];
}

}  // namespace astrel
