/*
 * Declares the fleet screen's constant ScreenTable, defined in a source file.
 */
#pragma once
#include "screens/screen.hpp"

namespace astrel {

extern const ScreenTable kFleetScreenTable;

}  // namespace astrel
