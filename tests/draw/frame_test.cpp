#include "draw/frame.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "state/game.hpp"

namespace astrel {
namespace {

// Every pixel of the stand-in button sheet names its own place, so a window
// pixel tells where on the sheet it was copied from.
std::uint32_t Place(int x, int y) { return (static_cast<std::uint32_t>(x) << 12) | static_cast<std::uint32_t>(y); }

std::unique_ptr<Game> GameWithButtonSheet() {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  g->MainBut = Surface(800, 300);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 800; ++x) g->MainBut.Set(x, y, Place(x, y));
  // The pressed overlays: opaque masks, so the sprite shows as it is.
  for (int y = 18; y < 36; ++y)
    for (int x = 528; x < 600; ++x) g->MainBut.Set(x, y, 0);
  return g;
}

TEST(DrawFrame, TheCurrentScreensButtonIsHighlightedAndTheOthersNormal) {
  auto g = GameWithButtonSheet();
  g->CurrentScreen = 3;
  DrawFrame(*g);
  const Surface& w = g->Window;
  EXPECT_EQ(w.Get(137, 5), Place(137, 5));    // fleet button, highlighted row
  EXPECT_EQ(w.Get(5, 5), Place(5, 23));       // star map button, normal row
  EXPECT_EQ(w.Get(465, 4), Place(553, 121));  // the inactive eighth button
  EXPECT_EQ(w.Get(600, 7), Place(488, 7));    // "END OF TURN"
  EXPECT_EQ(w.Get(530, 9), Place(68, 46));    // bar background between them
  EXPECT_EQ(w.Get(3, 200), Place(3, 236));    // left border
  EXPECT_EQ(w.Get(635, 100), Place(11, 136)); // right border
  EXPECT_EQ(w.Get(300, 395), Place(308, 58)); // bottom border
  EXPECT_EQ(w.Get(300, 18), Place(300, 36));  // line under the bar
}

TEST(DrawFrame, JunctionPiecesBelongToTheScreenShown) {
  auto g = GameWithButtonSheet();
  g->CurrentScreen = 3;
  DrawFrame(*g);
  EXPECT_EQ(g->Window.Get(211, 18), Place(18, 56));
  EXPECT_EQ(g->Window.Get(421, 392), Place(18, 56));
  EXPECT_EQ(g->Window.Get(491, 18), Place(491, 36)) << "no star map junction on the fleet screen";

  g->CurrentScreen = 2;  // the planet screen's divider only for a surveyed planet
  g->Planets.resize(3);
  g->CurrentPlanet = 2;
  DrawFrame(*g);
  EXPECT_EQ(g->Window.Get(273, 18), Place(273, 36));
  g->Planets[2].LastSurvey[1] = 1;
  DrawFrame(*g);
  EXPECT_EQ(g->Window.Get(273, 18), Place(18, 56));

  g->CurrentScreen = 6;
  DrawFrame(*g);
  EXPECT_EQ(g->Window.Get(7, 113), Place(0, 39));
  EXPECT_EQ(g->Window.Get(632, 117), Place(0, 43));
}

struct PressedCase {
  int area;
  int hotIndex;
  int x, y;  // a window pixel of the overlay, 3 pixels into it
  bool drawn;
};

TEST(DrawFrame, PressedLooksFollowTheAreaHeld) {
  const PressedCase cases[] = {
      {1, 0, 3, 3, true},        {7, 0, 399, 3, true},     {10, 0, 577, 3, true},
      {8, 0, 465, 3, false},     {16, 5, 147, 197, true},  {16, 2, 81, 197, true},
      {64, 1, 15, 197, true},    {16, 0, 15, 197, false},  {16, 0, 81, 197, false},
      {37, 0, 503, 230, true},   {75, 2, 153, 31, true},   {76, 0, 61, 141, true},
      {77, 0, 161, 141, true},   {44, 0, 617, 248, true},  {0, 0, 3, 3, false},
  };
  for (const auto& c : cases) {
    auto g = GameWithButtonSheet();
    g->CurrentScreen = 1;
    g->PressedArea = static_cast<Integer>(c.area);
    g->HotIndex = static_cast<Integer>(c.hotIndex);
    g->Window = Surface(640, 400, 13);
    DrawFrame(*g);
    const std::uint32_t pressed = g->Window.Get(c.x, c.y);
    const bool fromOverlay = (pressed >> 12) >= 528 && (pressed >> 12) < 600 && (pressed & 0xFFF) < 18;
    EXPECT_EQ(fromOverlay, c.drawn) << "area " << c.area << " index " << c.hotIndex;
  }
}

}  // namespace
}  // namespace astrel
