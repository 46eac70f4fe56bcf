#pragma once
// Numbers drawn with the digit sprites of the small icon sheet.
namespace astrel {

struct Game;

// How DrawNumber places the digits against x.
constexpr int kAlignLeft = 1;    // starting at x (any value but 2 and 3)
constexpr int kAlignCentre = 2;  // centred on x
constexpr int kAlignRight = 3;   // ending at x

// Draws value (0..32767) on g.Screen with its top at y, without leading
// zeros: 0 and negative values draw nothing. Each digit d is a masked
// sprite DigitWidths[d] wide and 10 high from column 25 + d of g.Icon16
// (sprite on row 0, mask on row 16), followed by a 2-pixel gap; the gaps
// count in the width that the centring and right alignment use.
void DrawNumber(Game& g, int value, int x, int y, int align);

}  // namespace astrel
