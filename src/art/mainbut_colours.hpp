#pragma once
// Colours shared by pieces of MainBut that are laid over one another.
#include "art/colour.hpp"

namespace astrel::art {

// The inside of the title plates: the sub-type words are cut out on it.
constexpr Colour kPlateFill = Rgb(30, 48, 88);

// Beside a test tube on the research screen: the liquid strip is copied
// whole, so its outer columns show this.
constexpr Colour kTubeBack = Rgb(5, 8, 16);
constexpr Colour kTubeGlass = Rgb(120, 150, 180);
constexpr Colour kTubeInside = Rgb(12, 18, 30);

}  // namespace astrel::art
