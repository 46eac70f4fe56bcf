#pragma once
// How far a fleet has to fly and how many turns it takes.
#include <optional>
#include <string>

#include "rules/fleets.hpp"  // FlightDistance

namespace astrel {

struct Game;
struct Fleet;

// Whole turns to cover `distance` at `speed` light years a turn, a part of a
// turn counting as a whole one. A fleet that cannot move (speed 0 or less)
// never arrives: no value.
std::optional<int> FlightTurns(double distance, int speed);

// The year the fleet reaches its destination ("2105"); a fleet already
// there arrives next year, and one that cannot move shows "Never".
std::string ArrivalYearText(const Game& g, const Fleet& fleet);

}  // namespace astrel
