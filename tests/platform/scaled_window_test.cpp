// The window hands a picture to the display only when its pixels changed,
// enlarged by its whole factor, redrawing only the rows that changed; the
// pointer maps back to the canvas pixel under it.
#include "platform/scaled_window.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/dummy_video.hpp"

namespace astrel {
namespace {

using WindowTest = testing::DummyVideo;

// The same seed gives the same pixels, and neighbours in a row always differ, so a picture drawn
// one pixel off is noticed. The top byte stays clear because At compares 24-bit colours.
Surface Picture(int width, int height, std::uint32_t seed) {
  Surface s(width, height);
  for (std::size_t i = 0; i < s.Pixels.size(); ++i) s.Pixels[i] = static_cast<std::uint32_t>(seed + i * 7919) & 0xFFFFFF;
  return s;
}

// SDL owns this surface, so it is not freed here. A resize makes the old pointer invalid, and it
// must be fetched again.
SDL_Surface* SurfaceOf(const ScaledWindow& w) { return SDL_GetWindowSurface(SDL_GetWindowFromID(w.Id())); }

// The pitch counts bytes and may be wider than the pixels of a row, so the row is found in bytes
// before it is read as 32-bit pixels. The unused top byte is masked off.
std::uint32_t At(SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

// Writes to the surface without the window knowing, so a test can tell later whether that spot was
// redrawn.
void Put(SDL_Surface* s, int x, int y, std::uint32_t c) {
  auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  reinterpret_cast<std::uint32_t*>(row)[x] = c;
}

// The window pixels that do not show the picture's pixel of their block.
int WrongPixels(SDL_Surface* s, const Surface& picture, int scale) {
  int wrong = 0;
  // At scale 3, window columns 3, 4 and 5 must all show picture column 1.
  for (int y = 0; y < picture.Height * scale; ++y)
    for (int x = 0; x < picture.Width * scale; ++x) wrong += At(s, x, y) != picture.Get(x / scale, y / scale);
  return wrong;
}

TEST_F(WindowTest, AStillPictureGoesToTheDisplayOnceAndAChangedOneAgain) {
  ScaledWindow window("", 64, 40, 1, SDL_WINDOW_HIDDEN);
  Surface picture = Picture(64, 40, 1);
  EXPECT_TRUE(window.Present(picture));
  EXPECT_FALSE(window.Present(picture));
  // A second surface with equal pixels must count as unchanged: contents decide, not the object.
  const Surface samePixels = Picture(64, 40, 1);
  EXPECT_FALSE(window.Present(samePixels));
  EXPECT_EQ(window.Presents(), 1);

  // The XOR flips all colour bits, so the pixel surely changes. It is the very last one, which a
  // comparison that stops a row or column early would miss.
  picture.Set(63, 39, 0xFFFFFF ^ picture.Get(63, 39));
  EXPECT_TRUE(window.Present(picture));
  EXPECT_FALSE(window.Present(picture));
  EXPECT_EQ(window.Presents(), 2);
}

TEST_F(WindowTest, APictureOfAnotherSizeIsNotShown) {
  ScaledWindow window("", 64, 40, 1, SDL_WINDOW_HIDDEN);
  // 40x64 has as many pixels as 64x40, so comparing the pixel count alone would let it through.
  EXPECT_FALSE(window.Present(Picture(40, 64, 1)));
  EXPECT_FALSE(window.Present(Surface()));
  EXPECT_EQ(window.Presents(), 0);
}

// The window pixels off the picture that are not black.
int LitBarPixels(SDL_Surface* s, const Placement& p) {
  int lit = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) lit += !OnPicture(p, x, y) && At(s, x, y) != 0;
  return lit;
}

TEST_F(WindowTest, AResizedWindowShowsThePictureAnewCentredOnBlackAndItsBarsReachNoCanvas) {
  ScaledWindow window("", 64, 40, 100, 100, ScaleMode{}, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  const Surface picture = Picture(64, 40, 3);
  ASSERT_TRUE(window.Present(picture));
  SDL_Surface* shown = SurfaceOf(window);
  ASSERT_NE(shown, nullptr);
  // The window allows 100 / 64 = 1.5625 times, so the height is 62.5, rounded to 63, and the bar
  // above is 37 / 2 = 18.
  EXPECT_EQ(window.Place(), (Placement{0, 18, 100, 63, 0})) << "a whole 1 would leave most of it black";
  EXPECT_EQ(LitBarPixels(shown, window.Place()), 0);
  int x = 0, y = 0;
  EXPECT_FALSE(window.ToCanvas(50, 5, &x, &y));
  EXPECT_LT(y, 0);
  // Row 80 is 62 below the picture's top, its last row: 62 * 40 / 63 gives canvas row 39.
  EXPECT_TRUE(window.ToCanvas(99, 80, &x, &y));
  EXPECT_EQ(x, 63);
  EXPECT_EQ(y, 39);

  // No new picture is presented after the resize; Repaint alone has to find the new size and draw
  // the last picture there.
  SDL_SetWindowSize(SDL_GetWindowFromID(window.Id()), 200, 100);
  window.Repaint();
  shown = SurfaceOf(window);
  ASSERT_EQ(shown->w, 200);
  // 2 of a possible 2.5 is enough to stay whole, which leaves bars of 36 at the sides and 10 above
  // and below.
  EXPECT_EQ(window.Place(), (Placement{36, 10, 128, 80, 2}));
  EXPECT_EQ(LitBarPixels(shown, window.Place()), 0);
  int wrong = 0;
  for (int py = 0; py < 80; ++py)
    for (int px = 0; px < 128; ++px) wrong += At(shown, 36 + px, 10 + py) != picture.Get(px / 2, py / 2);
  EXPECT_EQ(wrong, 0);
  EXPECT_FALSE(window.ToCanvas(35, 50, &x, &y));
  EXPECT_EQ(x, -1);
  EXPECT_TRUE(window.ToCanvas(36, 50, &x, &y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 20);
}

// DummyVideo is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class WindowAtScale : public testing::DummyVideo, public ::testing::WithParamInterface<int> {};

TEST_P(WindowAtScale, EveryPixelBecomesAWholeBlockAndOnlyChangedRowsAreRedrawn) {
  const int scale = GetParam();
  ScaledWindow window("", 640, 400, scale, SDL_WINDOW_HIDDEN);
  Surface picture = Picture(640, 400, 5);
  ASSERT_TRUE(window.Present(picture));
  SDL_Surface* shown = SurfaceOf(window);
  ASSERT_NE(shown, nullptr);
  // WrongPixels reads this whole area, so a smaller surface must end the test before it reads past
  // the end.
  ASSERT_GE(shown->w, 640 * scale);
  ASSERT_GE(shown->h, 400 * scale);
  EXPECT_EQ(WrongPixels(shown, picture, scale), 0);

  // A mark on the window above the changed rows shows what was redrawn.
  Put(shown, 0, 0, 0x123456);
  for (int x = 100; x < 120; ++x) picture.Set(x, 200, 0xFF00FF);
  ASSERT_TRUE(window.Present(picture));
  EXPECT_EQ(At(shown, 0, 0), 0x123456u) << "rows that did not change are left as they are";
  // The mark is put right first, or it would count as a wrong pixel below.
  Put(shown, 0, 0, picture.Get(0, 0));
  EXPECT_EQ(WrongPixels(shown, picture, scale), 0);
}

TEST_P(WindowAtScale, ARepaintShowsTheWholeLastPictureAgain) {
  const int scale = GetParam();
  ScaledWindow window("", 64, 40, scale, SDL_WINDOW_HIDDEN);
  const Surface picture = Picture(64, 40, 9);
  window.Present(picture);
  SDL_Surface* shown = SurfaceOf(window);
  ASSERT_NE(shown, nullptr);
  // Wipes what is shown. Repaint is given no picture, so it can only succeed from what the window
  // kept of the last one.
  SDL_FillRect(shown, nullptr, 0);
  window.Repaint();
  EXPECT_EQ(WrongPixels(shown, picture, scale), 0);
  EXPECT_EQ(window.Presents(), 1) << "a repaint shows no new picture";
}

// The canvas column under a window column; the row stays on the picture.
int CanvasColumn(const ScaledWindow& window, int x) {
  // The result of ToCanvas is left aside, since columns outside the picture are asked for too and
  // still get a coordinate.
  int cx = 0, cy = 0;
  window.ToCanvas(x, 0, &cx, &cy);
  return cx;
}

TEST_P(WindowAtScale, APointerPositionFallsInTheCanvasPixelOfItsBlock) {
  const int scale = GetParam();
  ScaledWindow window("", 64, 40, scale, SDL_WINDOW_HIDDEN);
  // Both ends of a block are tried: at scale 3, canvas column 39 covers window columns 117 to 119.
  for (const int canvas : {0, 1, 39, 63}) {
    EXPECT_EQ(CanvasColumn(window, canvas * scale), canvas);
    EXPECT_EQ(CanvasColumn(window, canvas * scale + scale - 1), canvas);
  }
  // Held outside the window while dragging: left of the canvas, never at 0.
  EXPECT_EQ(CanvasColumn(window, -1), -1);
  // Blocks go on at full width left of the canvas: at scale 3, columns -3 to -1 are canvas column
  // -1, and -4 is -2.
  EXPECT_EQ(CanvasColumn(window, -scale), -1);
  EXPECT_EQ(CanvasColumn(window, -scale - 1), -2);
}

INSTANTIATE_TEST_SUITE_P(Factors, WindowAtScale, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace astrel
