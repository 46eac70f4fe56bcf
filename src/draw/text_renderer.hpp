#pragma once
// The game's typeface, each glyph rasterized once into a 1-bit mask and
// kept: text is drawn and measured from the very same cache, so a width
// measured for a layout is exactly the width drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "draw/font_lookup.hpp"
#include "state/surface.hpp"

namespace astrel {

class TextRenderer {
 public:
  // Opens the faces lazily but checks the regular one at once; throws
  // ResourceError naming the font file when it cannot be used.
  explicit TextRenderer(const FontFiles& files);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  const FontFiles& Files() const { return files_; }
  // How many glyphs have been rasterized so far, over every face.
  int GlyphsMade() const;

  // Distance from one line's top to the next at a size in pixels
  // (13 at 11 pixels, 15 at 13 pixels).
  int LineHeight(int pixels, bool bold);
  // The width of one print-zone column: the mean advance of the lower-case
  // letters a..z, rounded to the nearest pixel (5 at 11 pixels).
  int AverageCharWidth(int pixels, bool bold);
  // Sum of the advances of the text's characters (the game's 8-bit text:
  // each byte is one Latin-1 character; control characters are empty).
  int Width(int pixels, bool bold, std::string_view text);
  // Draws one line of text with its top-left corner at (x, y) in `colour`,
  // leaving the other pixels alone, at the surface's size and weight;
  // clipped at the surface edges. Returns the width drawn (= Width()).
  int Draw(Surface& surface, int x, int y, std::string_view text, std::uint32_t colour);

 private:
  struct Face;
  Face& FaceFor(int pixels, bool bold);

  FontFiles files_;
  std::vector<std::unique_ptr<Face>> faces_;
};

// Finds the game's font and makes the renderer; start-up keeps it in g.Text.
std::shared_ptr<TextRenderer> CreateTextRenderer();

}  // namespace astrel
