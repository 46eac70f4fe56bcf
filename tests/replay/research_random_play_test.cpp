// A player let loose on the research screen for a long while: handles
// grabbed and dragged anywhere, even off the screen, clicks on the sliders
// and lock boxes, ends of turn. The allocations stay percentages, the
// bubbles stay in their own slots, and nothing leaves an array.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "replay/replay.hpp"
#include "screens/research/research_layout.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

std::string At(long x, long y) { return std::to_string(x) + " " + std::to_string(y); }

// Somewhere on a field's slider row, or anywhere below the menu bar, even
// outside the window.
std::string SliderPoint(std::mt19937& rng) {
  std::uniform_int_distribution<int> field(1, 5), dx(-10, 160), dy(150, 210), anyX(-30, 680), anyY(18, 440);
  if (std::uniform_int_distribution<int>(0, 4)(rng) == 0) return At(anyX(rng), anyY(rng));
  const research_layout::FieldPanel& panel = research_layout::kPanels[field(rng)];
  return At(panel.X + dx(rng), panel.Y + dy(rng));
}

// A run of lines: a drag, a click, a move, ticks or an end of turn.
std::string RandomStep(std::mt19937& rng) {
  static constexpr int kButtons[] = {1, 1, 1, 2, 4};
  const int button = kButtons[std::uniform_int_distribution<int>(0, 4)(rng)];
  const std::string b = " " + std::to_string(button);
  const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
  if (kind < 40) {
    std::string drag = "move " + SliderPoint(rng) + "\ntick\ndown " + SliderPoint(rng) + b + "\n";
    const int moves = std::uniform_int_distribution<int>(0, 6)(rng);
    for (int i = 0; i < moves; ++i) drag += "move " + SliderPoint(rng) + "\ntick " + std::to_string(1 + i % 3) + "\n";
    return drag + "up " + SliderPoint(rng) + b + "\ntick\n";
  }
  if (kind < 70) {
    const std::string at = SliderPoint(rng);
    return "move " + at + "\ntick\ndown " + at + b + "\nup " + at + b + "\ntick\n";
  }
  if (kind < 85) return "move " + SliderPoint(rng) + "\ntick 3\n";
  if (kind < 88) return "endturn\ntick\n";
  if (kind < 90) return "down 230 8\nup 230 8\ntick\n";  // the research screen entered again
  return "tick " + std::to_string(1 + kind % 5) + "\n";
}

void RunLines(Replay& replay, const std::string& lines, int& n) {
  std::string line;
  for (char c : lines) {
    if (c != '\n') {
      line += c;
      continue;
    }
    replay.RunLine(line, ++n);
    line.clear();
  }
}

TEST(ResearchRandomPlay, DragsAndClicksEverywhereKeepTheAllocationsSound) {
  for (unsigned seed : {11u, 12u, 13u}) {
    Replay replay(ASTREL_BINARY_DIR "/Data");
    std::mt19937 rng(seed);
    int n = 0;
    RunLines(replay, "down 230 8\nup 230 8\ntick\n", n);
    const Game& g = replay.GameState();
    ASSERT_EQ(g.CurrentScreen, kResearchScreen);
    for (int step = 0; step < 400; ++step) {
      RunLines(replay, RandomStep(rng), n);
      ASSERT_EQ(g.CurrentScreen, kResearchScreen) << "seed " << seed << " step " << step;
      int total = 0;
      for (int k = 1; k <= kResearchFields; ++k) {
        const int a = g.Races[1].ResearchAllocation[k];
        ASSERT_GE(a, 0) << "seed " << seed << " step " << step;
        ASSERT_LE(a, 100) << "seed " << seed << " step " << step;
        total += a;
      }
      ASSERT_GE(total, 100) << "seed " << seed << " step " << step;
      ASSERT_EQ(g.ResearchScreen.Bubbles.size(), static_cast<std::size_t>(kBubbleSlots + 1));
      for (int i = 1; i <= kBubbleSlots; ++i) {
        const Integer owner = g.ResearchScreen.Bubbles[static_cast<std::size_t>(i)][3];
        ASSERT_TRUE(owner == 0 || owner == i % 5 + 1) << "slot " << i;
      }
      if (g.MouseButton == 0) {
        ASSERT_EQ(g.ResearchScreen.SavedAllocation[0], -1) << "no handle is held after a release";
      }
    }
    EXPECT_GE(g.Turn, 2) << "seed " << seed;
  }
}

}  // namespace
}  // namespace astrel
