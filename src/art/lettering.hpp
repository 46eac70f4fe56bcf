#pragma once
// Words on the pictures, in the game's own font: the same glyph cache the
// screens print with, so a label on a button looks like the game's text.
#include <string_view>

#include "art/painter.hpp"

namespace astrel {
class TextRenderer;
}

namespace astrel::art {

struct TextStyle {
  int Pixels = 11;
  bool Bold = false;
  Colour Ink = palette::Label;
  Colour Shadow = kClear;   // a one-pixel drop shadow to the lower right; kClear for none
  int Tracking = 0;         // pixels added between letters (negative draws them closer)
};

class Lettering {
 public:
  explicit Lettering(TextRenderer& text);

  int Width(std::string_view text, const TextStyle& style) const;
  // Rows from the top of a printed line to the top of its capitals.
  int CapOffset(const TextStyle& style) const;
  // Height of the capitals.
  int CapHeight(const TextStyle& style) const;

  // Writes the text with its capitals starting `capTop` rows into the cell
  // and its left edge at `left` (or centred when left < 0); nothing lands
  // outside the cell. When the words are wider than the cell, the letters
  // are first drawn one pixel closer, then the regular weight and smaller
  // sizes are tried: a small face loses its spaces and its shapes long
  // before a tighter one stops reading. Returns the style used.
  TextStyle Write(Surface& s, Rect cell, std::string_view text, TextStyle style, int capTop,
                  int left = -1) const;
  // Centred both ways.
  TextStyle WriteCentred(Surface& s, Rect cell, std::string_view text, TextStyle style) const;

 private:
  // Prints the words in `ink` with the style's letter spacing.
  void Draw(Surface& s, int x, int y, std::string_view text, const TextStyle& style, Colour ink) const;

  TextRenderer& text_;
};

}  // namespace astrel::art
