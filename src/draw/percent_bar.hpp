#pragma once
// The progress bar with its percentage label, used by every screen.
namespace astrel {

struct Game;

// "No extra figure" for DrawPercentBar.
constexpr int kNoExtra = -99;

// Draws a 102 by 15 bar on g.Screen at (x, y): the full bar from g.MainBut
// (24, 210), the part beyond `percent` (0..100) covered with the empty bar
// from (24, 193), and the label Str(percent) & "%" (& Str(extra) unless
// extra is kNoExtra) centred on x + 51 one pixel below y, in the Screen's
// current colour and weight. A percent outside 0..100 is shown as given
// in the label, but the bar never fills or empties beyond its frame.
void DrawPercentBar(Game& g, int x, int y, int percent, int extra);

}  // namespace astrel
