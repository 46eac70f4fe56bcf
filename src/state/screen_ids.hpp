#pragma once
// The screens by CurrentScreen; any other value shows only the background.
namespace astrel {

enum ScreenId : int {
  kStarMapScreen = 1,
  kPlanetScreen = 2,
  kFleetScreen = 3,
  kResearchScreen = 4,
  kDesignScreen = 5,
  kReportsScreen = 6,
  kCombatScreen = 7,
};

}  // namespace astrel
