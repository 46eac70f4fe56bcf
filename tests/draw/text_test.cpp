/*
 * Checks the measuring and printing of text against the pixels that land on a surface. Position,
 * colour and boldness belong to the surface, so a test sets them there, prints, and then compares
 * the position left behind with the measured size. FindInk supplies the other half: the box and
 * number of pixels in the text's colour, which show where the letters really went.
 */
#include "draw/text.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "basic/qbcolor.hpp"
#include "draw/background.hpp"
#include "draw/draw_fixtures.hpp"
#include "draw/text_renderer.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using testing_draw::FilledSurface;

// The box includes its edge pixels. The limits start inverted, so when no pixel matches, Left
// stays above Right and Count is 0.
struct Ink {
  int Left = INT_MAX, Right = INT_MIN, Top = INT_MAX, Bottom = INT_MIN;
  int Count = 0;
};

Ink FindInk(const Surface& s, std::uint32_t colour) {
  Ink ink;
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x)
      if (s.Get(x, y) == colour) {
        ink.Left = std::min(ink.Left, x);
        ink.Right = std::max(ink.Right, x);
        ink.Top = std::min(ink.Top, y);
        ink.Bottom = std::max(ink.Bottom, y);
        ++ink.Count;
      }
  return ink;
}

TEST(TextTest, BackBufferAndWindowFontSizes) {
  Game g;
  EXPECT_EQ(TextWidth(g, g.Screen, "A"), 8);
  EXPECT_EQ(TextHeight(g, g.Screen, "A"), 13);
  EXPECT_EQ(TextHeight(g, g.Window, "A"), 15);
  EXPECT_EQ(TextHeight(g, g.Screen, "two\nlines"), 26);
  EXPECT_EQ(TextWidth(g, g.Screen, "AA"), 16);
  EXPECT_EQ(TextWidth(g, g.Screen, ""), 0);
  EXPECT_NE(g.Text, nullptr);  // made on first use
}

TEST(TextTest, PrintMovesToTheNextLineAndNoNewlineStaysOnIt) {
  Game g;
  SetTextPos(g.Screen, 30, 40);
  PrintTextNoNewline(g, g.Screen, "AB");
  EXPECT_EQ(GetTextPos(g.Screen).X, 30 + TextWidth(g, g.Screen, "AB"));
  EXPECT_EQ(GetTextPos(g.Screen).Y, 40);
  // C goes on AB's line and then ends it: Y becomes 40 + 13 = 53, and X goes to 0, not back to the
  // 30 where the line began.
  PrintText(g, g.Screen, "C");
  EXPECT_EQ(GetTextPos(g.Screen).X, 0);
  EXPECT_EQ(GetTextPos(g.Screen).Y, 53);
  // The newline inside the text and the one after it each add 13: 53 + 26 = 79.
  PrintText(g, g.Screen, "one\ntwo");
  EXPECT_EQ(GetTextPos(g.Screen).Y, 79);
}

TEST(TextTest, PrintZonesAreFourteenAverageCharactersWide) {
  Game g;
  const int zone = kPrintZoneColumns * TextRendererFor(g).AverageCharWidth(11, false);
  // The later checks use zone itself, so these bounds keep it plausible: an average character
  // wider than 3 and narrower than 8 pixels.
  EXPECT_GT(zone, 14 * 3);
  EXPECT_LT(zone, 14 * 8);
  SetTextPos(g.Screen, 0, 0);
  PrintTextNextZone(g, g.Screen);
  EXPECT_EQ(GetTextPos(g.Screen).X, zone);  // a comma at the start skips a zone
  SetTextPos(g.Screen, zone - 1, 0);
  PrintTextNextZone(g, g.Screen);
  EXPECT_EQ(GetTextPos(g.Screen).X, zone);
  // A position exactly on a zone's start already belongs to that zone, so the move goes on to the
  // following one, while one pixel earlier it stops at this start.
  SetTextPos(g.Screen, zone, 7);
  PrintTextNextZone(g, g.Screen);
  EXPECT_EQ(GetTextPos(g.Screen).X, 2 * zone);

  SetTextPos(g.Screen, 0, 20);
  SetForeColor(g.Screen, 15);
  PrintTextInZones(g, g.Screen, {"l", "ll"});
  EXPECT_EQ(GetTextPos(g.Screen).X, 0);
  EXPECT_EQ(GetTextPos(g.Screen).Y, 33);
  const Ink ink = FindInk(g.Screen, QBColor(15));
  EXPECT_LT(ink.Left, 3);
  EXPECT_GE(ink.Right, zone);
  EXPECT_LT(ink.Right, zone + TextWidth(g, g.Screen, "ll"));
}

TEST(TextTest, TheMeasuredWidthIsTheDrawnExtent) {
  Game g;
  for (bool bold : {false, true})
    for (Surface* surface : {&g.Screen, &g.Window}) {
      // Each surface is drawn on twice, plain and bold; without clearing, the plain letters would
      // count as ink of the bold ones.
      ClearSurface(*surface);
      SetBold(*surface, bold);
      SetForeColor(*surface, 14);
      SetTextPos(*surface, 20, 10);
      const std::string text = "Colony Ship 42";
      PrintTextNoNewline(g, *surface, text);
      const Ink ink = FindInk(*surface, QBColor(14));
      const int width = TextWidth(g, *surface, text);
      EXPECT_EQ(GetTextPos(*surface).X, 20 + width);
      EXPECT_GE(ink.Left, 20);
      EXPECT_LE(ink.Left, 22);
      EXPECT_LT(ink.Right, 20 + width);
      // The last column of the text is 20 + width - 1, so at most two blank columns may follow the
      // ink.
      EXPECT_GE(ink.Right, 20 + width - 3);
      EXPECT_GE(ink.Top, 10);
      EXPECT_LT(ink.Bottom, 10 + TextHeight(g, *surface, text));
    }
}

TEST(TextTest, BoldIsDrawnDifferently) {
  Game g;
  Surface plain = FilledSurface(60, 20, 0), bold = FilledSurface(60, 20, 0);
  SetForeColor(plain, 15);
  SetForeColor(bold, 15);
  SetBold(bold, true);
  PrintText(g, plain, "Mars");
  PrintText(g, bold, "Mars");
  EXPECT_GT(FindInk(bold, QBColor(15)).Count, FindInk(plain, QBColor(15)).Count);
}

TEST(TextTest, TextIsClippedAtTheSurfaceEdges) {
  Game g;
  Surface s = FilledSurface(20, 8, 0);
  SetForeColor(s, 15);
  // The positions cut the text at the edges, put it wholly outside, or lie so near the limits of
  // int that adding a text's width would overflow.
  for (auto [x, y] : {std::pair{-5, -6}, {15, 3}, {-3000, 0}, {INT_MAX - 4, INT_MAX - 4},
                      {INT_MIN, INT_MIN}, {3, 6}}) {
    SetTextPos(s, x, y);
    PrintText(g, s, "WWWW \xC3\x89t\xE9 \xFF\xF0\x9F\x9A\x80");  // UTF-8, a stray Latin-1 byte
  }
  const Ink ink = FindInk(s, QBColor(15));
  EXPECT_GT(ink.Count, 0);
  Surface empty;
  PrintText(g, empty, "nothing to draw on");
}

TEST(TextTest, ForeColourIsAPaletteIndex) {
  Game g;
  Surface s = FilledSurface(30, 15, 0);
  SetForeColor(s, 12);
  PrintText(g, s, "X");
  EXPECT_GT(FindInk(s, QBColor(12)).Count, 0);
  EXPECT_EQ(FindInk(s, QBColor(12)).Count + FindInk(s, 0).Count, 30 * 15);  // crisp: no blending
}

}  // namespace
}  // namespace astrel

namespace astrel {
namespace {

// The game's texts are 8-bit: every byte is one Latin-1 character, so a
// two-byte UTF-8 letter is two characters, and a lone high byte draws a letter.
TEST(TextTest, EveryByteIsOneLatin1Character) {
  Game g;
  Surface s = FilledSurface(40, 20, 0);
  // Taken as UTF-8, the pair would be measured as a single letter instead of the sum of two.
  EXPECT_EQ(TextWidth(g, s, "\xC3\xA9"), TextWidth(g, s, "\xC3") + TextWidth(g, s, "\xA9"));
  EXPECT_GT(TextWidth(g, s, "\xE9"), 0);
  EXPECT_EQ(TextWidth(g, s, "\xE9"), TextWidth(g, s, "e")) << "an accented letter is as wide as its letter";
  SetForeColor(s, 15);
  PrintText(g, s, "\xE9");
  EXPECT_GT(FindInk(s, QBColor(15)).Count, 0);
}

}  // namespace
}  // namespace astrel
