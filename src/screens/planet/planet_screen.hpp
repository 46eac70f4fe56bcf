/*
 * Exposes the planet screen to the program as one table of handlers.
 */
#pragma once
#include "screens/screen.hpp"

namespace astrel {

extern const ScreenTable kPlanetScreenTable;

}  // namespace astrel
