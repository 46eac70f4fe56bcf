#include "draw/blit.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <utility>
#include <vector>

#include "draw/draw_fixtures.hpp"

namespace astrel {
namespace {

using testing_draw::FilledSurface;
using testing_draw::PatternSurface;

// Cannot be mistaken for a copied pixel in the clipping test, where the source pattern has 0x77 in
// its low byte.
constexpr std::uint32_t kUntouched = 0xABCDEF;

// What a copy must give, pixel by pixel: a destination pixel changes only
// when it lies in the rectangle and its source pixel lies in the source.
Surface ExpectedCopy(const Surface& dst, int x, int y, int w, int h, const Surface& src, int sx,
                     int sy) {
  Surface out = dst;
  for (int dy = 0; dy < dst.Height; ++dy)
    for (int dx = 0; dx < dst.Width; ++dx) {
      // Needs 64 bits: with x at INT_MIN, dx - x is at least 2147483648, which no int holds. The
      // sums for fx and fy are widened in the same way through ox and oy.
      const long long ox = static_cast<long long>(dx) - x, oy = static_cast<long long>(dy) - y;
      if (ox < 0 || oy < 0 || ox >= w || oy >= h) continue;
      const long long fx = sx + ox, fy = sy + oy;
      if (fx < 0 || fy < 0 || fx >= src.Width || fy >= src.Height) continue;
      out.Set(dx, dy, src.Get(static_cast<int>(fx), static_cast<int>(fy)));
    }
  return out;
}

struct ClipCase {
  const char* what;
  int x, y, w, h, sx, sy;
};

TEST(BlitTest, CopyIsClippedAtEveryEdgeOfBothSurfaces) {
  // In "past the source's left", x 2 and sx -3 leave only the fourth column with a source pixel,
  // so destination column 5 gets source column 0. In "past everything", destination columns 2 to 6
  // get source columns 0 to 4, and rows 0 and 1 get source rows 2 and 3.
  const ClipCase cases[] = {
      {"inside", 1, 1, 3, 2, 1, 1},
      {"past the destination's left", -2, 1, 4, 2, 0, 0},
      {"past the destination's top", 1, -2, 3, 4, 0, 0},
      {"past the destination's right", 6, 1, 5, 2, 0, 0},
      {"past the destination's bottom", 1, 4, 3, 5, 0, 0},
      {"past the source's left", 2, 1, 4, 2, -3, 0},
      {"past the source's top", 2, 2, 2, 4, 0, -2},
      {"past the source's right", 0, 0, 6, 2, 2, 0},
      {"past the source's bottom", 0, 0, 2, 6, 0, 2},
      {"past everything", -5, -5, 40, 40, -7, -3},
      {"both clipped left", -1, 0, 4, 2, -1, 0},
      {"entirely off the destination", 8, 0, 3, 3, 0, 0},
      {"entirely off the source", 0, 0, 3, 3, 5, 0},
      {"zero width", 1, 1, 0, 2, 0, 0},
      {"negative height", 1, 1, 2, -3, 0, 0},
      {"extreme values", INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
      {"extreme sizes", 0, 0, INT_MAX, INT_MAX, 0, 0},
      {"extreme source", 2, 2, 3, 3, INT_MAX, INT_MAX},
  };
  // The source is 5 by 4 and the destination 8 by 6, so clipping against the wrong surface's size
  // gives a wrong picture.
  const Surface src = PatternSurface(5, 4, 0x77);
  for (const ClipCase& c : cases) {
    Surface dst = FilledSurface(8, 6, kUntouched);
    const Surface expected = ExpectedCopy(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy);
    Blit(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, BlitMode::Copy);
    EXPECT_EQ(dst.Pixels, expected.Pixels) << c.what;
  }
}

TEST(BlitTest, TheFramesStripPastTheWindowEdgeIsClippedNotRejected) {
  Surface window = FilledSurface(640, 400, kUntouched);
  const Surface sheet = FilledSurface(400, 20, 0x00FF00);
  // The strip would reach column 751. Columns 462 to 639 must still be drawn, 178 of the 290, in
  // rows 0 to 17.
  Blit(window, 462, 0, 290, 18, sheet, 0, 0, BlitMode::Copy);
  EXPECT_EQ(window.Get(462, 0), 0x00FF00u);
  EXPECT_EQ(window.Get(639, 17), 0x00FF00u);
  EXPECT_EQ(window.Get(461, 0), kUntouched);
  EXPECT_EQ(window.Get(639, 18), kUntouched);
}

TEST(BlitTest, AndAndOrCombineEachChannel) {
  struct Case {
    BlitMode mode;
    std::uint32_t dst, src, result;
  } cases[] = {
      {BlitMode::And, 0xF0F0F0, 0xFF0F00, 0xF00000},
      {BlitMode::Or, 0xF0F0F0, 0x0F0F00, 0xFFFFF0},
      {BlitMode::And, 0x123456, 0xFFFFFF, 0x123456},  // white mask keeps the picture
      {BlitMode::And, 0x123456, 0x000000, 0x000000},  // black mask cuts it out
      {BlitMode::Or, 0x000000, 0x804020, 0x804020},   // sprite onto a cut-out
      {BlitMode::Copy, 0x123456, 0x654321, 0x654321},
  };
  for (const Case& c : cases) {
    Surface dst = FilledSurface(3, 3, c.dst);
    const Surface src = FilledSurface(2, 2, c.src);
    // Covers only the lower right 2 by 2 pixels, so (0, 0) shows that the mode leaves pixels
    // outside the rectangle alone.
    Blit(dst, 1, 1, 2, 2, src, 0, 0, c.mode);
    EXPECT_EQ(dst.Get(2, 2), c.result) << static_cast<int>(c.mode);
    EXPECT_EQ(dst.Get(0, 0), c.dst);
  }
}

TEST(BlitTest, MaskedSpriteShowsTheSpriteWhereTheMaskIsBlack) {
  // Sheet: sprite (red on black) in column 0, its mask in column 1.
  Surface sheet = FilledSurface(4, 1, 0);
  sheet.Set(0, 0, 0xFF0000);  // opaque sprite pixel
  sheet.Set(1, 0, 0x000000);  // transparent sprite pixel
  sheet.Set(2, 0, 0x000000);  // mask: opaque
  sheet.Set(3, 0, 0xFFFFFF);  // mask: see-through
  Surface dst = FilledSurface(2, 1, 0x00FF00);
  // The mask's corner (2, 0) comes before the sprite's (0, 0). The left pixel works out as green
  // And black, then Or red, giving red; the right one as green And white, then Or black, giving
  // green.
  BlitMasked(dst, 0, 0, 2, 1, sheet, 2, 0, 0, 0);
  EXPECT_EQ(dst.Get(0, 0), 0xFF0000u);
  EXPECT_EQ(dst.Get(1, 0), 0x00FF00u);
}

// What a masked sprite must give, pixel by pixel: the mask's pixel ANDed on
// where it lies in the sheet, then the sprite's ORed on where it does.
Surface ExpectedMasked(const Surface& dst, int x, int y, int w, int h, const Surface& sheet, int mx, int my, int sx,
                       int sy) {
  Surface out = dst;
  auto inSheet = [&](long long fx, long long fy) { return fx >= 0 && fy >= 0 && fx < sheet.Width && fy < sheet.Height; };
  for (int dy = 0; dy < dst.Height; ++dy)
    for (int dx = 0; dx < dst.Width; ++dx) {
      const long long ox = static_cast<long long>(dx) - x, oy = static_cast<long long>(dy) - y;
      if (ox < 0 || oy < 0 || ox >= w || oy >= h) continue;
      std::uint32_t pixel = out.Get(dx, dy);
      if (inSheet(mx + ox, my + oy)) pixel &= sheet.Get(static_cast<int>(mx + ox), static_cast<int>(my + oy));
      if (inSheet(sx + ox, sy + oy)) pixel |= sheet.Get(static_cast<int>(sx + ox), static_cast<int>(sy + oy));
      out.Set(dx, dy, pixel);
    }
  return out;
}

// Every width from one pixel to past two words of four, at every edge of
// the destination, with the mask or the sprite running off its sheet.
TEST(BlitTest, MaskedSpriteEqualsItsMaskAndThenItsSpritePixelByPixel) {
  const Surface sheet = PatternSurface(24, 10, 0x35);
  const Surface before = PatternSurface(15, 9, 0x81);
  struct Sources {
    int mx, my, sx, sy;
  };
  const Sources sources[] = {{12, 0, 0, 0}, {12, 2, 1, 2}, {20, 0, 0, 5}, {-3, 0, 10, -2}, {0, 7, 12, 0}};
  for (const Sources& at : sources)
    for (int w = 1; w <= 10; ++w)
      for (int x : {-4, 0, 3, 11})
        for (int y : {-2, 0, 6}) {
          Surface dst = before;
          BlitMasked(dst, x, y, w, 4, sheet, at.mx, at.my, at.sx, at.sy);
          ASSERT_EQ(dst.Pixels, ExpectedMasked(before, x, y, w, 4, sheet, at.mx, at.my, at.sx, at.sy).Pixels)
              << "w " << w << " at " << x << "," << y << " mask " << at.mx << "," << at.my << " sprite " << at.sx << ","
              << at.sy;
        }
}

// A sheet of one masked sprite of 8 by 6 whose ink is the cells given, its
// mask in the row below; the rest white over black.
Surface OneSpriteSheet(const std::vector<std::pair<int, int>>& inked) {
  Surface sheet = FilledSurface(8, 12, 0);
  for (int y = 6; y < 12; ++y)
    for (int x = 0; x < 8; ++x) sheet.Set(x, y, 0xFFFFFF);
  for (auto [x, y] : inked) {
    sheet.Set(x, y, static_cast<std::uint32_t>(0x102030 + 0x10101 * (x + 8 * y)));
    sheet.Set(x, y + 6, static_cast<std::uint32_t>(0x0F0F00 >> (x % 3)));
  }
  return sheet;
}

TEST(BlitTest, MaskedInkIsTheSmallestRectangleHoldingTheSpritesInk) {
  EXPECT_EQ(MaskedInk(OneSpriteSheet({}), 8, 6, 0, 6, 0, 0).W, 0);
  const Rect one = MaskedInk(OneSpriteSheet({{3, 2}}), 8, 6, 0, 6, 0, 0);
  EXPECT_EQ(one.X, 3);
  EXPECT_EQ(one.Y, 2);
  EXPECT_EQ(one.W, 1);
  EXPECT_EQ(one.H, 1);
  const Rect spread = MaskedInk(OneSpriteSheet({{1, 4}, {6, 1}}), 8, 6, 0, 6, 0, 0);
  EXPECT_EQ(spread.X, 1);
  EXPECT_EQ(spread.Y, 1);
  EXPECT_EQ(spread.W, 6);
  EXPECT_EQ(spread.H, 4);
  // A black mask pixel over a black sprite pixel still blacks out.
  Surface holed = OneSpriteSheet({});
  holed.Set(5, 9, 0);
  const Rect hole = MaskedInk(holed, 8, 6, 0, 6, 0, 0);
  EXPECT_EQ(hole.X, 5);
  EXPECT_EQ(hole.Y, 3);
  // Off its sheet a mask keeps and a sprite adds nothing.
  EXPECT_EQ(MaskedInk(OneSpriteSheet({{0, 0}}), 8, 6, -20, 6, 0, -20).W, 0);
}

// Drawing only the ink gives the picture of the whole sprite, wherever it
// lands and whichever part of it runs off the sheet or the destination.
TEST(BlitTest, MaskedSpriteDrawnByItsInkEqualsTheWholeSpritePixelByPixel) {
  const Surface before = PatternSurface(15, 9, 0x81);
  for (const auto& inked : std::vector<std::vector<std::pair<int, int>>>{
           {{0, 0}}, {{7, 5}}, {{2, 1}, {3, 1}, {2, 2}, {5, 4}}, {{0, 3}, {7, 3}}})
    for (auto [mx, my, sx, sy] : std::vector<std::array<int, 4>>{{0, 6, 0, 0}, {-3, 7, -3, 1}, {2, 6, 2, 0}})
      for (int x : {-5, 0, 4, 10})
        for (int y : {-3, 0, 5}) {
          const Surface sheet = OneSpriteSheet(inked);
          Surface whole = before;
          BlitMasked(whole, x, y, 8, 6, sheet, mx, my, sx, sy);
          const Rect ink = MaskedInk(sheet, 8, 6, mx, my, sx, sy);
          Surface part = before;
          BlitMasked(part, x + ink.X, y + ink.Y, ink.W, ink.H, sheet, mx + ink.X, my + ink.Y, sx + ink.X, sy + ink.Y);
          ASSERT_EQ(part.Pixels, whole.Pixels) << "at " << x << "," << y << " mask " << mx << "," << my;
        }
}

TEST(BlitTest, AndAndOrEqualTheirPixelsAtEveryWidth) {
  const Surface src = PatternSurface(20, 3, 0x5A);
  const Surface before = PatternSurface(20, 3, 0xC3);
  for (BlitMode mode : {BlitMode::And, BlitMode::Or})
    for (int w = 1; w <= 13; ++w) {
      Surface dst = before;
      Blit(dst, 2, 0, w, 3, src, 1, 0, mode);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 20; ++x) {
          std::uint32_t want = before.Get(x, y);
          if (x >= 2 && x < 2 + w) want = mode == BlitMode::And ? want & src.Get(x - 1, y) : want | src.Get(x - 1, y);
          ASSERT_EQ(dst.Get(x, y), want) << "w " << w << " at " << x << "," << y;
        }
    }
}

TEST(BlitTest, OverlappingCopyWithinOneSurfaceUsesTheOldPixels) {
  Surface s = PatternSurface(6, 3, 0x01);
  const Surface before = s;
  // The target lies one pixel right and down of the source. A plain forward loop would fill (1, 1)
  // from (0, 0) and then read that new value for (2, 2).
  Blit(s, 1, 1, 5, 2, s, 0, 0, BlitMode::Copy);
  EXPECT_EQ(s.Pixels, ExpectedCopy(before, 1, 1, 5, 2, before, 0, 0).Pixels);
}

TEST(BlitTest, EmptyOrInconsistentSurfacesAreLeftAlone) {
  Surface empty;
  Surface dst = FilledSurface(3, 3, kUntouched);
  Blit(dst, 0, 0, 3, 3, empty, 0, 0, BlitMode::Copy);
  // Nothing to compare here: drawing onto a surface without pixels just has to return.
  Blit(empty, 0, 0, 3, 3, dst, 0, 0, BlitMode::Or);
  Surface lying = FilledSurface(2, 2, 1);
  // Width times height now says 100 while Pixels holds 4, so trusting Width would read past the
  // end of the vector.
  lying.Width = 50;  // claims more pixels than it holds
  Blit(dst, 0, 0, 3, 3, lying, 0, 0, BlitMode::Copy);
  EXPECT_EQ(dst.Pixels, FilledSurface(3, 3, kUntouched).Pixels);
}

}  // namespace
}  // namespace astrel
