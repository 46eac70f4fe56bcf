/*
 * Fits words into a cell of a picture and stamps them there, placed by the rows their capitals
 * really ink rather than by the font's nominal size. Write settles the style first, then measures
 * the capitals in that style, draws shadow and ink on a clear sprite and stamps it. Measuring and
 * drawing share the same rule for closing up letters, so the two must change together.
 */
#include "art/lettering.hpp"

#include "art/sprite.hpp"
#include "draw/text_renderer.hpp"

namespace astrel::art {

namespace {

// The inked rows of "H" when printed at the top of a scratch surface.
struct CapRows {
  int Top = 0, Height = 0;
};

// Prints at row 2 and subtracts it again, so Top counts from the y given to Draw: ink on rows 5 to
// 13 gives Top 3 and Height 9. If nothing is inked, the height is guessed as three quarters of the
// font size.
CapRows MeasureCaps(TextRenderer& text, const TextStyle& style) {
  Surface scratch(32, 48, style.Pixels);
  scratch.Bold = style.Bold;
  text.Draw(scratch, 2, 2, "H", 0xFFFFFF);
  int top = -1, bottom = -1;
  for (int y = 0; y < scratch.Height; ++y)
    for (int x = 0; x < scratch.Width; ++x)
      if (scratch.Get(x, y) != 0) {
        if (top < 0) top = y;
        bottom = y;
      }
  if (top < 0) return {2, style.Pixels * 3 / 4};
  return {top - 2, bottom - top + 1};
}

// One character's bytes at `at` (a UTF-8 sequence, or one byte that is not).
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  // Starting at 1 keeps the callers' loops moving even on a malformed byte.
  std::size_t n = 1;
  while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Letters are drawn closer only to each other: the word spaces stay whole.
bool TightensAfter(std::string_view text, std::size_t at, std::size_t n) {
  // In "AB C" only A is followed by a closer letter; the last character has no neighbour to move.
  return at + n < text.size() && text[at] != ' ' && text[at + n] != ' ';
}

}  // namespace

Lettering::Lettering(TextRenderer& text) : text_(text) {}

int Lettering::Width(std::string_view text, const TextStyle& style) const {
  int width = text_.Width(style.Pixels, style.Bold, text) + (style.Shadow != kClear ? 1 : 0);
  if (style.Tracking != 0)
    for (std::size_t at = 0, n = 0; at < text.size(); at += n) {
      n = CharacterLength(text, at);
      if (TightensAfter(text, at, n)) width += style.Tracking;
    }
  return width;
}

// Font size and weight are not taken from style here but from the surface, so the caller must set
// them on it first, as Write does.
void Lettering::Draw(Surface& s, int x, int y, std::string_view text, const TextStyle& style,
                     Colour ink) const {
  if (style.Tracking == 0) {
    text_.Draw(s, x, y, text, ink);
    return;
  }
  for (std::size_t at = 0, n = 0; at < text.size(); at += n) {
    n = CharacterLength(text, at);
    x += text_.Draw(s, x, y, text.substr(at, n), ink);
    if (TightensAfter(text, at, n)) x += style.Tracking;
  }
}

int Lettering::CapOffset(const TextStyle& style) const { return MeasureCaps(text_, style).Top; }
int Lettering::CapHeight(const TextStyle& style) const { return MeasureCaps(text_, style).Height; }

TextStyle Lettering::Write(Surface& s, Rect cell, std::string_view text, TextStyle style, int capTop,
                           int left) const {
  const int room = cell.W - (left > 0 ? left : 0);
  // Closer letters are tried first and kept only if they are enough. Otherwise bold goes, then one
  // pixel of size at a time down to 8, where the text may still be too wide.
  if (Width(text, style) > room && style.Tracking == 0) {
    TextStyle closer = style;
    closer.Tracking = -1;
    if (Width(text, closer) <= room) style = closer;
  }
  while (style.Pixels > 8 && Width(text, style) > room) {
    if (style.Bold) style.Bold = false;
    else --style.Pixels;
  }
  const int width = Width(text, style);
  const int x = left >= 0 ? left : (cell.W - width) / 2;
  // Needs the final style, as another size or weight can move the capitals' top row.
  const int y = capTop - CapOffset(style);
  Surface words = NewSprite(cell.W, cell.H);
  words.FontPixels = style.Pixels;
  words.Bold = style.Bold;
  if (style.Shadow != kClear) Draw(words, x + 1, y + 1, text, style, style.Shadow);
  Draw(words, x, y, text, style, style.Ink);
  StampOnto(s, cell.X, cell.Y, words);
  return style;
}

TextStyle Lettering::WriteCentred(Surface& s, Rect cell, std::string_view text, TextStyle style) const {
  int capHeight = CapHeight(style);
  // A smaller size may be chosen for width; centre for the size we start at.
  const int capTop = (cell.H - capHeight) / 2;
  return Write(s, cell, text, style, capTop);
}

}  // namespace astrel::art
