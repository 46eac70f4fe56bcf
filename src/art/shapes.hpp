#pragma once
// Little solid shapes the 32-pixel pictures are built from.
#include <string>

#include "art/painter.hpp"

namespace astrel::art {

// A box seen slightly from above: a lit roof strip and a shaded right side.
void Block(Surface& s, Rect r, Colour c);
// Half a sphere standing on the line y = base.
void Dome(Surface& s, double cx, double base, double radius, Colour c);
// Rows of small lit windows on a block.
void Windows(Surface& s, Rect r, Colour lit, std::uint32_t seed);
// The dark pad a building stands on.
void Pad(Surface& s, Rect cell);
// True when the lower-case name holds any of the words.
bool NameHas(const std::string& name, std::initializer_list<const char*> words);

}  // namespace astrel::art
