/*
 * Makes the research screen's function table visible to the screen lookup.
 */
#pragma once
#include "screens/screen.hpp"

namespace astrel {

extern const ScreenTable kResearchScreenTable;

}  // namespace astrel
