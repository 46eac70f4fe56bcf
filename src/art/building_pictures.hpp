#pragma once
// The 32-pixel pictures of the building types, chosen by what the building
// is called: a farm looks like a farm, a shipyard like a shipyard.
#include "art/art_catalog.hpp"
#include "art/painter.hpp"

namespace astrel::art {

// Draws the building's picture and returns which look it took; buildings of
// one look are told apart by VariantMark (advanced_buildings.hpp).
int DrawBuildingPicture(Surface& s, int x, int y, const NamedCell& building);

}  // namespace astrel::art
