// The hover box and the wheel in a real window: resting the pointer on the
// scout shows its box, the wheel scrolls the design list a row, each just as
// the replay tool draws them for the same input.
#include <gtest/gtest.h>

#include <string>

#include "e2e/real_window.hpp"

namespace astrel {
namespace {

using testing::HoverBoxes;
using testing::RealWindow;
using testing::ReplayCanvas;
using testing::ReplayClick;

TEST(HoverWheelRealWindow, AHoverBoxAndTheWheelLookTheSameAsInTheReplay) {
  RealWindow window(800, 600, testing::GameClock::Real, HoverBoxes::On);
  ASSERT_TRUE(window.Ready()) << window.Problem();
  ASSERT_EQ(window.Scale(), 1);

  window.MoveTo(89, 303);
  window.Settle(800);
  std::string script = "move 89 303\ntick 30\n";
  Surface expected = ReplayCanvas(script);
  EXPECT_EQ(testing::DifferentPixels(window.CanvasOnceLike(expected), expected), 0) << "the scout's box";

  window.Click(290, 8);
  window.Settle(300);
  script += ReplayClick(290, 8);
  window.MoveTo(500, 320);
  window.Settle(100);
  window.Wheel(-1);
  window.Settle(300);
  script += "move 500 320\nwheel -1\ntick 2\n";
  expected = ReplayCanvas(script);
  EXPECT_EQ(testing::DifferentPixels(window.CanvasOnceLike(expected), expected), 0) << "the design list a row down";
}

}  // namespace
}  // namespace astrel
