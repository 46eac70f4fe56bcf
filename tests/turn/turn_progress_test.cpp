#include "turn/turn_progress.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "basic/qbcolor.hpp"
#include "draw/text_renderer.hpp"
#include "state/game.hpp"
#include "support/d_shipped_game.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

constexpr std::uint32_t kBody = 0x102030;
constexpr std::uint32_t kEdge = 0x203040;
constexpr std::uint32_t kEmpty = 0x304050;
constexpr std::uint32_t kFilled = 0x405060;

void Fill(Surface& s, int x, int y, int w, int h, std::uint32_t colour) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) s.Set(i, j, colour);
}

// A button sheet whose pieces each have a colour of their own.
std::unique_ptr<Game> GameWithButtonSheet() {
  auto g = std::make_unique<Game>();
  DimensionArrays(*g);
  g->MainBut = Surface(400, 240);
  Fill(g->MainBut, 106, 77, 227, 94, kBody);
  Fill(g->MainBut, 106, 171, 227, 6, kEdge);
  Fill(g->MainBut, 24, 193, 100, 10, kEmpty);
  Fill(g->MainBut, 24, 210, 100, 10, kFilled);
  return g;
}

TEST(ShowTurnProgress, BarFillsTwoPixelsPerCentLeftHalvesFirst) {
  struct Case {
    int percent, left, right;
  };
  // Each percent is worth two pixels on a bar made of two 100-pixel halves: 70 gives 140, so the
  // left half is full and the right shows 40. A value over 100 is held at a full bar.
  const Case cases[] = {{0, 0, 0}, {30, 60, 0}, {50, 100, 0}, {70, 100, 40}, {100, 100, 100}, {140, 100, 100}};
  for (const Case& c : cases) {
    auto g = GameWithButtonSheet();
    ShowTurnProgress(*g, c.percent, "Research");
    const Surface& w = g->Window;
    for (int i = 0; i < 100; ++i) {
      // Row 150 is the top of the upper bar, above any text; the lower bar
      // is checked away from the centred percentage.
      EXPECT_EQ(w.Get(234 + i, 150), i < c.left ? kFilled : kEmpty) << c.percent << "% left x " << i;
      EXPECT_EQ(w.Get(334 + i, 150), i < c.right ? kFilled : kEmpty) << c.percent << "% right x " << i;
      if (i < 50) {
        EXPECT_EQ(w.Get(234 + i, 169), i < c.left ? kFilled : kEmpty) << c.percent << "% lower x " << i;
      }
    }
    EXPECT_NE(w.Get(434, 150), kFilled) << "the bar never runs past its 200 pixels";
  }
}

TEST(ShowTurnProgress, PaintsTheWindowBodyAndItsBottomEdge) {
  auto g = GameWithButtonSheet();
  ShowTurnProgress(*g, 0, "");
  const Surface& w = g->Window;
  EXPECT_EQ(w.Get(220, 100), kBody);
  EXPECT_EQ(w.Get(446, 100), kBody);
  // The body piece is 227 wide and starts at x 220, so 446 is its last column.
  EXPECT_EQ(w.Get(447, 100), 0u);
  // The body is five lines high; the edge follows it.
  int y = 100;
  while (w.Get(221, y) == kBody) ++y;
  EXPECT_GE(y - 100, 5 * 13);
  EXPECT_EQ(w.Get(221, y), kEdge);
  // The edge piece is six rows high, so y + 5 is its last row.
  EXPECT_EQ(w.Get(221, y + 5), kEdge);
  EXPECT_NE(w.Get(221, y + 6), kEdge);
}

TEST(ShowTurnProgress, PercentageIsCentredOnTheBar) {
  for (int percent : {0, 100}) {
    auto g = GameWithButtonSheet();
    ShowTurnProgress(*g, percent, "");
    const std::uint32_t white = QBColor(15);
    // These starting values make the assertion below fail when no white pixel is found.
    int first = 1000, last = -1;
    for (int y = 152; y < 170; ++y)
      for (int x = 280; x < 380; ++x)
        if (g->Window.Get(x, y) == white) first = std::min(first, x), last = std::max(last, x);
    ASSERT_LE(first, last) << "no percentage drawn";
    EXPECT_NEAR((first + last) / 2.0, 330, 3) << percent << "%";
  }
}

TEST(ShowTurnProgress, ShowsTheCanvasAndPausesATenthOfASecond) {
  auto g = GameWithButtonSheet();
  int presents = 0;
  std::vector<int> waits;
  g->Machine.Present = [&] { ++presents; };
  g->Machine.Wait = [&](int ms) {
    EXPECT_EQ(presents, 1) << "the pause comes after the window is shown";
    waits.push_back(ms);
  };
  ShowTurnProgress(*g, 40, "Process Ships");
  EXPECT_EQ(presents, 1);
  EXPECT_EQ(waits, std::vector<int>{100});
}

// The first end of turn of a game hints no glyph of its own: the window
// made them all while the splash showed.
TEST(ShowTurnProgress, AfterPreparingTheFirstEndOfTurnMakesNoGlyph) {
  for (bool prepared : {false, true}) {
    auto g = testing::NewShippedGameRecords();
    g->Text = CreateTextRenderer();  // as a new game in a new window has them
    if (prepared) PrepareTurnProgress(*g);
    const int before = g->Text->GlyphsMade();
    EndOfTurn(*g);
    if (prepared) EXPECT_EQ(g->Text->GlyphsMade(), before);
    else EXPECT_GT(g->Text->GlyphsMade(), before) << "the turn makes glyphs unprepared";
  }
}

}  // namespace
}  // namespace astrel
