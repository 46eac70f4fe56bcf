/*
 * These tests follow how a label is made to fit its cell: written as it is when there is room,
 * then with letters one pixel closer, then at a smaller size. Widths are measured with the same
 * Lettering object that writes, so the expectations do not depend on fixed glyph widths. The style
 * returned by Write tells which step was taken, and the inked columns show where the label landed.
 */
#include "art/lettering.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "art/sprite.hpp"
#include "draw/text_renderer.hpp"

namespace astrel::art {
namespace {

// Members are built in the order declared, and letters_ is built from *text_, so text_ must stay
// first.
class LetteringTest : public ::testing::Test {
 protected:
  std::shared_ptr<TextRenderer> text_ = CreateTextRenderer();
  Lettering letters_{*text_};
};

// The inked columns of a written cell: first and one past the last.
std::pair<int, int> InkedColumns(const Surface& s) {
  // A blank cell gives {Width, 0}, so its end lies before its start.
  int first = s.Width, last = -1;
  for (int y = 0; y < s.Height; ++y)
    for (int x = 0; x < s.Width; ++x)
      if (s.Get(x, y) != kClear) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last + 1};
}

TEST_F(LetteringTest, ClosingUpTakesOnePixelBetweenLettersButKeepsTheWordSpaces) {
  TextStyle loose;
  TextStyle close = loose;
  close.Tracking = -1;
  // Five letters meet four times; the two spaces and their neighbours keep their room.
  EXPECT_EQ(letters_.Width("ABCDE", close), letters_.Width("ABCDE", loose) - 4);
  // Only A-B and C-D touch here, hence 2; in "A B" no two letters touch and the width stays the
  // same.
  EXPECT_EQ(letters_.Width("AB CD", close), letters_.Width("AB CD", loose) - 2);
  EXPECT_EQ(letters_.Width("A B", close), letters_.Width("A B", loose));
}

TEST_F(LetteringTest, AButtonLabelTooWideKeepsItsSizeAndComesCloserFirst) {
  TextStyle style;
  style.Shadow = Rgb(0, 0, 0);
  const char* label = "END OF TURN";
  // Two pixels too few for the plain label, yet enough once its touching letters each give up one.
  const int room = letters_.Width(label, style) - 2;
  TextStyle close = style;
  close.Tracking = -1;
  ASSERT_LE(letters_.Width(label, close), room) << "the test needs a label that fits when closer";

  Surface cell = NewSprite(room, 18);
  const TextStyle used = letters_.Write(cell, {0, 0, room, 18}, label, style, 4);
  EXPECT_EQ(used.Pixels, style.Pixels);
  EXPECT_EQ(used.Tracking, -1);
  const auto [first, end] = InkedColumns(cell);
  EXPECT_GE(first, 0);
  EXPECT_LE(end, room);
  // This also fails for a blank cell, where end - first is negative.
  EXPECT_GT(end - first, room - 8) << "the label keeps most of the button's width";
}

TEST_F(LetteringTest, ALabelThatFitsIsWrittenAsItIs) {
  TextStyle style;
  Surface cell = NewSprite(80, 18);
  const TextStyle used = letters_.Write(cell, {0, 0, 80, 18}, "Fleets", style, 4);
  EXPECT_EQ(used.Pixels, style.Pixels);
  EXPECT_EQ(used.Tracking, 0);
}

TEST_F(LetteringTest, ALabelTooWideEvenWhenCloserGetsSmaller) {
  TextStyle style;
  Surface cell = NewSprite(30, 18);
  const TextStyle used = letters_.Write(cell, {0, 0, 30, 18}, "Sort Components", style, 4);
  // Only a smaller size is required, not a particular one.
  EXPECT_LT(used.Pixels, style.Pixels);
  const auto [first, end] = InkedColumns(cell);
  EXPECT_LE(end, 30);
  EXPECT_GE(first, 0);
}

}  // namespace
}  // namespace astrel::art
