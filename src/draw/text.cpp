/*
 * Prints and measures text on a Surface, which itself keeps the position, colour, weight and font
 * size between calls. The printing functions go through PrintLines, which splits the text, draws
 * each line with the shared TextRenderer and moves TextX and TextY on, so calls have to come in
 * reading order. TextWidth uses the same splitting and the same renderer, which keeps measured and
 * drawn widths in step.
 */
#include "draw/text.hpp"

#include <algorithm>
#include <climits>

#include "basic/qbcolor.hpp"
#include "draw/text_renderer.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Calls `line` for each line of the text (split at line ends, carriage
// returns dropped), telling whether a line end follows it.
template <typename Fn>
void ForEachLine(std::string_view text, Fn line) {
  // "ab\r\ncd" gives "ab" with true, then "cd" with false. Empty text still gives one call with an
  // empty line, as does the end of a text that closes with a line end.
  while (true) {
    const std::size_t end = text.find('\n');
    std::string_view part = text.substr(0, end);
    if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
    line(part, end != std::string_view::npos);
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

void NewLine(TextRenderer& text, Surface& surface) {
  surface.TextX = 0;
  surface.TextY = ClampToInt(static_cast<long long>(surface.TextY) +
                             text.LineHeight(surface.FontPixels, surface.Bold));
}

void PrintLines(Game& g, Surface& surface, std::string_view text, bool newLineAtEnd) {
  TextRenderer& renderer = TextRendererFor(g);
  const std::uint32_t colour = QBColor(surface.ForeColor);
  ForEachLine(text, [&](std::string_view line, bool lineEndFollows) {
    const int width = renderer.Draw(surface, surface.TextX, surface.TextY, line, colour);
    surface.TextX = ClampToInt(static_cast<long long>(surface.TextX) + width);
    // PrintText therefore moves down twice for "a\n": once for the line end and once for the empty
    // line after it.
    if (lineEndFollows || newLineAtEnd) NewLine(renderer, surface);
  });
}

}  // namespace

void SetForeColor(Surface& surface, int qbcolor) {
  // The mask keeps the index in 0..15, so 16 becomes 0.
  surface.ForeColor = static_cast<Integer>(qbcolor & 15);
}

void SetBold(Surface& surface, bool bold) { surface.Bold = bold; }

void SetTextPos(Surface& surface, int x, int y) {
  surface.TextX = x;
  surface.TextY = y;
}

TextPosition GetTextPos(const Surface& surface) { return {surface.TextX, surface.TextY}; }

void PrintText(Game& g, Surface& surface, std::string_view text) {
  PrintLines(g, surface, text, true);
}

void PrintCentred(Game& g, Surface& surface, std::string_view text, int centre, int y) {
  // A text 51 pixels wide centred on 100 starts at 100 - 25 = 75. Of several lines only the first
  // starts there; the others start at x = 0.
  SetTextPos(surface, centre - TextWidth(g, surface, text) / 2, y);
  PrintText(g, surface, text);
}

void PrintTextNoNewline(Game& g, Surface& surface, std::string_view text) {
  PrintLines(g, surface, text, false);
}

void PrintTextNextZone(Game& g, Surface& surface) {
  const long long zone = static_cast<long long>(kPrintZoneColumns) *
                         TextRendererFor(g).AverageCharWidth(surface.FontPixels, surface.Bold);
  const long long x = surface.TextX;
  // Floor division, so a position left of 0 moves to zone 0's start.
  const long long index = x >= 0 ? x / zone : -((-x + zone - 1) / zone);
  // With zones 70 pixels wide, x = 69 moves to 70, x = 70 to 140, and x = -1 has index -1 and
  // moves to 0.
  surface.TextX = ClampToInt((index + 1) * zone);
}

void PrintTextInZones(Game& g, Surface& surface, std::initializer_list<std::string_view> items) {
  bool first = true;
  for (std::string_view item : items) {
    if (!first) PrintTextNextZone(g, surface);
    PrintTextNoNewline(g, surface, item);
    first = false;
  }
  NewLine(TextRendererFor(g), surface);
}

int TextWidth(Game& g, const Surface& surface, std::string_view text) {
  TextRenderer& renderer = TextRendererFor(g);
  int widest = 0;
  ForEachLine(text, [&](std::string_view line, bool) {
    widest = std::max(widest, renderer.Width(surface.FontPixels, surface.Bold, line));
  });
  return widest;
}

int TextHeight(Game& g, const Surface& surface, std::string_view text) {
  const long long lines = 1 + std::count(text.begin(), text.end(), '\n');
  return ClampToInt(lines * TextRendererFor(g).LineHeight(surface.FontPixels, surface.Bold));
}

TextRenderer& TextRendererFor(Game& g) {
  // If making the renderer throws, g.Text stays empty and the next call tries again.
  if (!g.Text) g.Text = CreateTextRenderer();
  return *g.Text;
}

}  // namespace astrel
