// Where the canvas goes in windows of the sizes players have: the whole
// factor where it fills the window well, a sharp fractional one where it
// would leave much unused, centred on black; and the pointer's way back.
#include "platform/picture_fit.hpp"

#include <gtest/gtest.h>

namespace astrel {
namespace {

// The count in the second field belongs to Whole, so Fit and Sharp leave it at 0.
constexpr ScaleMode kFit{ScaleKind::Fit, 0};
constexpr ScaleMode kSharp{ScaleKind::Sharp, 0};
// A wish, not a promise: in 1366x768 there is room for 1.92 times the canvas, so Whole(2) comes
// down to 1.
constexpr ScaleMode Whole(int n) { return ScaleMode{ScaleKind::Whole, n}; }

// The expected placement reads left, top, width, height, whole factor. The last is 0 where the
// picture has a fractional size or no size at all.
struct FitCase {
  int targetWidth, targetHeight;
  ScaleMode mode;
  Placement expected;
};

class PlacePictureCase : public ::testing::TestWithParam<FitCase> {};

TEST_P(PlacePictureCase, PlacesTheCanvasCentredAtTheRightFactor) {
  const FitCase c = GetParam();
  EXPECT_EQ(PlacePicture(640, 400, c.targetWidth, c.targetHeight, c.mode), c.expected);
}

// Fit keeps 1 of a possible 1.25 in 800x600, but gives up 2 of a possible 2.7 in 1920x1080. A
// fractional side is rounded to the nearest and an odd leftover bar loses its half pixel: in
// 1366x768 the width is 640 * 768 / 400 = 1228.8, so 1229, and the left bar is 137 / 2 = 68. Sharp
// still reports a whole factor when the size happens to hit one, as 1280x800 does. A target
// without width or height gets an empty placement.
INSTANTIATE_TEST_SUITE_P(
    Windows, PlacePictureCase,
    ::testing::Values(
        FitCase{640, 400, kFit, {0, 0, 640, 400, 1}}, FitCase{1280, 800, kFit, {0, 0, 1280, 800, 2}},
        FitCase{800, 600, kFit, {80, 100, 640, 400, 1}},
        // 1 of a possible 1.92: too small, the sharp factor fills the height.
        FitCase{1366, 768, kFit, {68, 0, 1229, 768, 0}},
        FitCase{1920, 1080, kFit, {96, 0, 1728, 1080, 0}},
        // 3 of a possible 3.6 is big enough.
        FitCase{2560, 1440, kFit, {320, 120, 1920, 1200, 3}},
        FitCase{1000, 700, kFit, {0, 37, 1000, 625, 0}}, FitCase{1919, 1079, kFit, {96, 0, 1726, 1079, 0}},
        // Smaller than the canvas: reduced to fit, never cut off.
        FitCase{320, 300, kFit, {0, 50, 320, 200, 0}}, FitCase{1, 1, kFit, {0, 0, 1, 1, 0}},
        FitCase{1600, 1000, kSharp, {0, 0, 1600, 1000, 0}}, FitCase{1280, 800, kSharp, {0, 0, 1280, 800, 2}},
        FitCase{1366, 768, Whole(2), {363, 184, 640, 400, 1}}, FitCase{2000, 1250, Whole(3), {40, 25, 1920, 1200, 3}},
        FitCase{2000, 1250, Whole(2), {360, 225, 1280, 800, 2}}, FitCase{600, 400, Whole(2), {0, 12, 600, 375, 0}},
        FitCase{0, 400, kFit, {0, 0, 0, 0, 0}}, FitCase{640, -5, kSharp, {0, 0, 0, 0, 0}}));

TEST(PlacePicture, EveryCanvasPixelComesBackFromTheMiddleOfItsPlaceAndTheBarsLieBeyondTheCanvas) {
  for (const auto& [w, h] : {std::pair{1366, 768}, {1000, 700}, {1919, 1079}, {1280, 800}, {320, 200}, {2000, 1250}}) {
    const Placement p = PlacePicture(640, 400, w, h, kFit);
    for (int x = 0; x < 640; ++x) {
      // The middle is (x + 1/2) * Width / 640, doubled above and below to stay in integers. At
      // width 1229, pixel 0 lands on offset 0 and pixel 639 on 1228, the last column.
      const int middle = p.X + static_cast<int>((2LL * x + 1) * p.Width / 1280);
      if (p.Width >= 640) {
        EXPECT_EQ(TargetToCanvas(middle, p.X, p.Width, 640), x) << w << "x" << h << " at " << x;
      }
    }
    // In a reduced picture several canvas pixels share one window pixel, so only an enlarged one
    // can give them all back.
    if (p.Width >= 640) {
      EXPECT_EQ(TargetToCanvas(p.X, p.X, p.Width, 640), 0);
      EXPECT_EQ(TargetToCanvas(p.X + p.Width - 1, p.X, p.Width, 640), 639);
      EXPECT_EQ(TargetToCanvas(p.Y + p.Height - 1, p.Y, p.Height, 400), 399);
    }
    // Division that rounds toward zero would turn this -1 into canvas column 0, and a pointer on
    // the bar would count as being on the canvas.
    EXPECT_LT(TargetToCanvas(p.X - 1, p.X, p.Width, 640), 0);
    EXPECT_GE(TargetToCanvas(p.X + p.Width, p.X, p.Width, 640), 640);
    EXPECT_FALSE(OnPicture(p, p.X - 1, p.Y));
    // The far edges are exclusive: Y + Height is already the bar, one less is still picture.
    EXPECT_FALSE(OnPicture(p, p.X, p.Y + p.Height));
    EXPECT_TRUE(OnPicture(p, p.X + p.Width - 1, p.Y + p.Height - 1));
  }
}

struct FirstSizeCase {
  int usableWidth, usableHeight;
  ScaleMode mode;
  int width, height;
};

class FirstWindowSizeCase : public ::testing::TestWithParam<FirstSizeCase> {};

TEST_P(FirstWindowSizeCase, OpensAtTheWholeFactorOrNineTenthsOfTheDesktop) {
  const FirstSizeCase c = GetParam();
  int w = 0, h = 0;
  // w and h are results only; they start at 0 so that a call that sets nothing fails.
  FirstWindowSize(640, 400, c.usableWidth, c.usableHeight, c.mode, w, h);
  EXPECT_EQ(w, c.width);
  EXPECT_EQ(h, c.height);
}

// Where Fit would turn fractional, the window takes nine tenths of the desktop: 768 gives 691
// rows, and 691 * 1.6 = 1105.6 gives 1106 columns. A Whole(4) that has no room opens at 1 instead,
// and a desktop of unknown size, 0x0, gets the canvas size.
INSTANTIATE_TEST_SUITE_P(Desktops, FirstWindowSizeCase,
                         ::testing::Values(FirstSizeCase{800, 600, kFit, 640, 400},
                                           FirstSizeCase{1600, 1000, kFit, 1280, 800},
                                           FirstSizeCase{2000, 1250, kFit, 1920, 1200},
                                           FirstSizeCase{1366, 768, kFit, 1106, 691},
                                           FirstSizeCase{1366, 768, Whole(1), 640, 400},
                                           FirstSizeCase{2000, 1250, Whole(2), 1280, 800},
                                           FirstSizeCase{1366, 768, Whole(4), 640, 400},
                                           FirstSizeCase{500, 300, kFit, 432, 270},
                                           FirstSizeCase{0, 0, kFit, 640, 400}));

}  // namespace
}  // namespace astrel
