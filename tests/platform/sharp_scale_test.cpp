// The canvas drawn at a fractional factor: window pixels show one canvas
// pixel or mix two neighbours by their cover, every canvas pixel gets as
// much of the window as any other, and redrawing a band of changed rows
// gives what drawing everything anew gives.
#include "platform/sharp_scale.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/integer_scale.hpp"

namespace astrel {
namespace {

// A window's pixels in plain memory, without padding between rows. They start as 0xDEADBE, which
// is no grey, so a pixel never drawn can be told from black, white or a mix of them.
struct Target {
  int Width, Height;
  std::vector<std::uint32_t> Pixels;
  Target(int w, int h) : Width(w), Height(h), Pixels(static_cast<std::size_t>(w) * h, 0xDEADBE) {}
  std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(Pixels.data()); }
  std::size_t Pitch() const { return static_cast<std::size_t>(Width) * 4; }
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// The multiplier is odd, so no two pixels of a canvas this small are alike in their 24 bits, and a
// pixel taken from the wrong place shows.
std::vector<std::uint32_t> Canvas(int w, int h, std::uint32_t seed) {
  std::vector<std::uint32_t> c(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<std::uint32_t>((seed + i) * 2654435761u) & 0xFFFFFF;
  return c;
}

// Draws all canvas rows; the band of window rows that Draw reports back is not needed here.
// Prepare must have been called on the scaler.
void DrawAll(PictureScaler& s, const std::vector<std::uint32_t>& canvas, int rows, Target& t) {
  int top = 0, end = 0;
  s.Draw(canvas.data(), 0, rows, t.Bytes(), t.Pitch(), &top, &end);
}

// The weight is the second colour's share of 256. Half of 0xFF is 127.5 and becomes 0x80; at
// weight 64, red keeps 255 * 192 / 256 = 191.25, so 0xBF, and blue gets 63.75, so 0x40.
TEST(MixPixels, MixesEachChannelByItsWeightAndRoundsToTheNearest) {
  EXPECT_EQ(MixPixels(0x123456, 0xABCDEF, 0), 0x123456u);
  EXPECT_EQ(MixPixels(0x123456, 0xABCDEF, 256), 0xABCDEFu);
  EXPECT_EQ(MixPixels(0x000000, 0xFFFFFF, 128), 0x808080u);
  EXPECT_EQ(MixPixels(0xFF0000, 0x0000FF, 64), 0xBF0040u);
  EXPECT_EQ(MixPixels(0x000000, 0x010101, 128), 0x010101u);
  // Mixing a colour with itself must not darken it by rounding, whatever the weight.
  for (int w : {1, 77, 200, 255}) EXPECT_EQ(MixPixels(0x7F3A10, 0x7F3A10, w), 0x7F3A10u) << w;
  EXPECT_EQ(MixPixels(0x000000, 0xFFFFFF, 999), 0xFFFFFFu) << "weights beyond the ends keep to them";
}

struct SizeCase {
  int width, height;  // the window
};

class SharpScale : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SharpScale, EachWindowPixelShowsOneCanvasPixelOrMixesTwoNeighbours) {
  const SizeCase c = GetParam();
  const Placement p = PlacePicture(64, 40, c.width, c.height, ScaleMode{ScaleKind::Sharp, 0});
  // A whole factor would have no mixed pixels, and the test would prove nothing about them.
  ASSERT_EQ(p.Whole, 0);
  PictureScaler s;
  s.Prepare(64, 40, p);
  // Stripes of black and white: a mix shows as grey, never as a colour.
  std::vector<std::uint32_t> canvas(64 * 40);
  // Black and white alternate both across and down, so mixing in either direction is put to the
  // test.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 64; ++x) canvas[static_cast<std::size_t>(y) * 64 + x] = ((x + y) % 2) ? 0xFFFFFF : 0;
  Target t(c.width, c.height);
  DrawAll(s, canvas, 40, t);
  int wrong = 0, outside = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const std::uint32_t v = t.At(x, y);
      if (!OnPicture(p, x, y)) {
        // Beside the picture the starting fill must survive; the scaler leaves the bars alone.
        outside += v != 0xDEADBE;
        continue;
      }
      const std::uint32_t grey = v & 0xFF;
      // Multiplying by 0x010101 repeats the low byte in all three channels, 0x80 to 0x808080. A
      // leftover 0xDEADBE fails this too.
      wrong += v != grey * 0x010101u;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(outside, 0) << "nothing is drawn beside the picture";
}

TEST_P(SharpScale, EveryCanvasPixelCoversAsManyPureWindowPixelsAsAnyOtherGiveOrTakeOne) {
  const SizeCase c = GetParam();
  const Placement p = PlacePicture(64, 40, c.width, c.height, ScaleMode{ScaleKind::Sharp, 0});
  PictureScaler s;
  s.Prepare(64, 40, p);
  // One white column at a time: the window columns that are pure white.
  int fewest = 1 << 30, most = 0;
  for (int column = 0; column < 64; ++column) {
    std::vector<std::uint32_t> canvas(64 * 40, 0);
    for (int y = 0; y < 40; ++y) canvas[static_cast<std::size_t>(y) * 64 + column] = 0xFFFFFF;
    Target t(c.width, c.height);
    DrawAll(s, canvas, 40, t);
    int pure = 0;
    // One row is enough: the column is white from top to bottom, so mixing rows cannot grey it.
    for (int x = p.X; x < p.X + p.Width; ++x) pure += t.At(x, p.Y + p.Height / 2) == 0xFFFFFF;
    fewest = std::min(fewest, pure);
    most = std::max(most, pure);
  }
  EXPECT_LE(most - fewest, 1);
  // At width 160 a canvas column is 2.5 wide and needs at least 160 / 64 - 1 = 1 pure pixel. For
  // the reduced sizes the bound is -1 and asks nothing.
  EXPECT_GE(fewest, p.Width / 64 - 1);
}

TEST_P(SharpScale, ABandOfChangedRowsDrawsWhatAWholeRedrawWould) {
  const SizeCase c = GetParam();
  const Placement p = PlacePicture(64, 40, c.width, c.height, ScaleMode{ScaleKind::Sharp, 0});
  PictureScaler s;
  s.Prepare(64, 40, p);
  std::vector<std::uint32_t> canvas = Canvas(64, 40, 1);
  Target partly(c.width, c.height);
  DrawAll(s, canvas, 40, partly);
  // The bands take in the first and last rows, where a neighbour is missing on one side. Changes
  // add up from band to band in the same target, so a row left stale by one band still shows in
  // the next comparison.
  for (const auto& [first, end] : {std::pair{0, 1}, {17, 23}, {39, 40}, {5, 6}}) {
    for (int y = first; y < end; ++y)
      for (int x = 0; x < 64; ++x) canvas[static_cast<std::size_t>(y) * 64 + x] ^= 0x5A5A5A;
    int top = 0, bandEnd = 0;
    // Draw gets the whole canvas, not just the band: window rows at the band's edges may mix a
    // changed row with an unchanged neighbour.
    s.Draw(canvas.data(), first, end, partly.Bytes(), partly.Pitch(), &top, &bandEnd);
    Target whole(c.width, c.height);
    DrawAll(s, canvas, 40, whole);
    EXPECT_EQ(partly.Pixels, whole.Pixels) << "rows " << first << ".." << end;
    // A reduced canvas leaves rows out; an enlarged one shows every row.
    if (p.Height < 40) continue;
    // The reported band must take in all window rows of the changed ones. At height 63, rows 17 to
    // 23 need it to start at 26 or above and end at 36 or below.
    EXPECT_LE(top, p.Y + first * p.Height / 40);
    EXPECT_GE(bandEnd, p.Y + end * p.Height / 40);
  }
}

// The first four enlarge and the last two reduce. 250x100 leaves bars at the sides, 30x40 above
// and below.
INSTANTIATE_TEST_SUITE_P(Windows, SharpScale,
                         ::testing::Values(SizeCase{100, 63}, SizeCase{137, 90}, SizeCase{191, 107},
                                           SizeCase{250, 100}, SizeCase{48, 30}, SizeCase{30, 40}));

TEST(SharpScale, AWholePlacementDrawsWhatTheWholeFactorEnlargesTo) {
  const Placement p = PlacePicture(64, 40, 200, 130, ScaleMode{ScaleKind::Fit, 0});
  // 3 of a possible 3.125, so the picture is 192x120 and starts at 4, 5.
  ASSERT_EQ(p.Whole, 3);
  PictureScaler s;
  s.Prepare(64, 40, p);
  const std::vector<std::uint32_t> canvas = Canvas(64, 40, 7);
  Target t(200, 130);
  DrawAll(s, canvas, 40, t);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 192; ++x)
      ASSERT_EQ(t.At(p.X + x, p.Y + y), canvas[static_cast<std::size_t>(y / 3) * 64 + x / 3]) << x << "," << y;
}

}  // namespace
}  // namespace astrel
