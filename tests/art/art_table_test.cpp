// Every rectangle the screens copy from lies on its sheet and shows
// something; every masked sprite agrees with its mask.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "art/art_fixture.hpp"
#include "rules/new_game.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using art::ArtRect;
using testing::ShippedArt;

std::string Where(const ArtRect& r) {
  return std::string(art::SheetFile(r.On)) + " (" + std::to_string(r.X) + ", " + std::to_string(r.Y) + ") " +
         std::to_string(r.W) + " x " + std::to_string(r.H) + ": " + r.Shows;
}

bool Inside(const Surface& sheet, int x, int y, int w, int h) {
  return w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= sheet.Width && y + h <= sheet.Height;
}

TEST(ArtTable, EveryRectangleLiesOnItsSheet) {
  const auto& art = ShippedArt();
  for (const ArtRect& r : art::ArtTable(art.Catalog)) {
    const Surface& sheet = art.SheetOf(r.On);
    EXPECT_TRUE(Inside(sheet, r.X, r.Y, r.W, r.H)) << Where(r);
    if (r.Masked()) {
      EXPECT_TRUE(Inside(sheet, r.MaskX, r.MaskY, r.W, r.H)) << "mask of " << Where(r);
    }
  }
}

TEST(ArtTable, NoRectangleIsBlank) {
  const auto& art = ShippedArt();
  for (const ArtRect& r : art::ArtTable(art.Catalog)) {
    const Surface& sheet = art.SheetOf(r.On);
    if (!Inside(sheet, r.X, r.Y, r.W, r.H)) continue;  // reported above
    bool drawn = false;
    for (int y = r.Y; y < r.Y + r.H && !drawn; ++y)
      for (int x = r.X; x < r.X + r.W && !drawn; ++x) drawn = sheet.Get(x, y) != 0;
    EXPECT_TRUE(drawn) << "all black: " << Where(r);
  }
}

TEST(ArtTable, MasksAreBlackUnderTheSpriteAndWhiteElsewhere) {
  const auto& art = ShippedArt();
  int masked = 0;
  for (const ArtRect& r : art::ArtTable(art.Catalog)) {
    if (!r.Masked()) continue;
    ++masked;
    const Surface& sheet = art.SheetOf(r.On);
    int opaque = 0;
    for (int j = 0; j < r.H; ++j)
      for (int i = 0; i < r.W; ++i) {
        const std::uint32_t mask = sheet.Get(r.MaskX + i, r.MaskY + j) & 0xFFFFFFu;
        const std::uint32_t sprite = sheet.Get(r.X + i, r.Y + j) & 0xFFFFFFu;
        ASSERT_TRUE(mask == 0 || mask == 0xFFFFFFu) << "grey mask pixel (" << i << ", " << j << ") of " << Where(r);
        if (mask == 0xFFFFFFu) {
          ASSERT_EQ(sprite, 0u) << "halo at (" << i << ", " << j << ") of " << Where(r);
        } else {
          ++opaque;
        }
      }
    EXPECT_GT(opaque, 0) << "nothing opaque: " << Where(r);
  }
  EXPECT_GT(masked, 20);
}

TEST(ArtTable, AMaskedSpriteShowsNoHaloOnAnyBackground) {
  // AND the mask, then OR the sprite, onto a bright and a dark ground: where
  // the mask is white the ground must come through untouched.
  const auto& art = ShippedArt();
  for (const ArtRect& r : art::ArtTable(art.Catalog)) {
    if (!r.Masked()) continue;
    const Surface& sheet = art.SheetOf(r.On);
    for (std::uint32_t ground : {0x00FFFFFFu, 0x00123456u}) {
      for (int j = 0; j < r.H; ++j)
        for (int i = 0; i < r.W; ++i) {
          const std::uint32_t mask = sheet.Get(r.MaskX + i, r.MaskY + j);
          const std::uint32_t shown = (ground & mask) | sheet.Get(r.X + i, r.Y + j);
          if (mask == 0xFFFFFFu) {
            ASSERT_EQ(shown, ground) << Where(r);
          } else {
            ASSERT_EQ(shown, sheet.Get(r.X + i, r.Y + j)) << Where(r);
          }
        }
    }
  }
}

TEST(ArtTable, PiecesThatJoinMatchWhereTheyMeet) {
  // Cases where the screens stack or overlap pieces of MainBut and the seams
  // must not show: (description, first piece column/row, second).
  const Surface& m = ShippedArt().SheetOf(art::Sheet::MainBut);
  // The sub-type box stacks rows 241..257 over rows 242..258: rows 242..257
  // must be one colour per column.
  for (int x = 25; x < 221; ++x)
    for (int y = 243; y < 258; ++y) ASSERT_EQ(m.Get(x, y), m.Get(x, 242)) << "title plate column " << x;
  // The title bar joins columns 24..213 to columns 150..221 at column 150.
  for (int y = 242; y < 258; ++y) ASSERT_EQ(m.Get(150, y), m.Get(149, y));
  // The list window's rows are cut from one body: every row the same.
  for (int x = 106; x < 350; ++x)
    for (int y = 81; y < 171; ++y)
      if (x < 332 || x > 347) {
        ASSERT_EQ(m.Get(x, y), m.Get(x, 80)) << "window body at " << x << ", " << y;
      }
  // The scroll bar's pieces repeat one row between its caps.
  for (int x = 332; x < 348; ++x)
    for (int y = 81; y < 174; ++y) ASSERT_EQ(m.Get(x, y), m.Get(x, 80)) << "scroll bar at " << x << ", " << y;
  // The empty bar is laid from its left end over any part of the full bar.
  for (int y = 193; y < 206; ++y)
    for (int x = 25; x < 124; ++x) ASSERT_EQ(m.Get(x, y), m.Get(24, y));
  // A frame bar's joint piece (row 56) continues the bar's second row.
  for (int x = 16; x < 24; ++x) EXPECT_NE(m.Get(x, 56), m.Get(x, 55));
}

TEST(ArtTable, TheTestTubeFootSharesTheSurfaceMask) {
  // The foot is drawn with the lower three rows of the surface's mask.
  const Surface& m = ShippedArt().SheetOf(art::Sheet::MainBut);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 17; ++i) {
      const bool opaqueFoot = m.Get(41 + i, 392 + j) != 0;
      const bool opaqueMask = m.Get(58 + i, 359 + j) == 0;
      EXPECT_EQ(opaqueFoot, opaqueMask) << i << ", " << j;
    }
}

TEST(ArtTable, DigitsFillExactlyTheWidthsTheGameCopies) {
  // The number drawer copies DigitWidths(d) by 10 pixels from the left of
  // column 25 + d and leaves 2 pixels before the next digit: a glyph must
  // lie inside that rectangle, start at its left edge and reach its right.
  auto g = std::make_unique<Game>();
  SetDigitWidths(*g);
  const Surface& icons = ShippedArt().SheetOf(art::Sheet::Icon16);
  for (int d = 0; d < 10; ++d) {
    const int w = g->DigitWidths[d];
    EXPECT_EQ(art::kDigitWidths[d], w) << "digit " << d;
    bool left = false, right = false;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const bool opaque = icons.Get(16 * (25 + d) + x, 16 + y) == 0;
        if (x >= w || y >= art::kDigitHeight) {
          EXPECT_FALSE(opaque) << "digit " << d << " cut off at (" << x << ", " << y << ")";
        }
        left = left || (opaque && x == 0);
        right = right || (opaque && x == w - 1);
      }
    EXPECT_TRUE(left && right) << "digit " << d << " does not span its " << w << " pixels";
  }
}

}  // namespace
}  // namespace astrel
