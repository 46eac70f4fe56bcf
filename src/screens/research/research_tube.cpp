#include "screens/research/research_tube.hpp"

#include "basic/numbers.hpp"
#include "draw/blit.hpp"
#include "draw/number_sprites.hpp"
#include "screens/research/research_layout.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

namespace {

using namespace research_layout;

// Rows of a slot in the bubble table.
constexpr std::size_t kBubbleX = 1, kBubbleY = 2, kBubbleField = 3, kBubbleRise = 4;

// The liquid, a strip at a time from the foot upward.
void DrawLiquid(Game& g, int bx, int by, int height) {
  int top = by - 2;
  int left = height;
  while (left > kLiquidStrip) {
    top -= kLiquidStrip;
    Blit(g.Screen, bx, top, kTubeWidth, kLiquidStrip, g.MainBut, kLiquidSheetX, kLiquidSheetY, BlitMode::Copy);
    left -= kLiquidStrip;
  }
  top -= left;
  Blit(g.Screen, bx, top, kTubeWidth, left, g.MainBut, kLiquidSheetX, kLiquidSheetY, BlitMode::Copy);
}

// Each slot belongs to one field by its number, so a field has a bubble in
// at most one slot of five below its percentage. A bubble rises a pixel
// every so many ticks and bursts at the surface; a free slot fills at once
// with a new bubble near the foot.
void DrawBubbles(Game& g, int k, int bx, int by, int percent) {
  if (g.ResearchScreen.Bubbles.size() <= static_cast<std::size_t>(kBubbleSlots)) return;
  const double surface = by - kLiquidPerPercent * percent;
  for (int i = 1; i <= kBubbleSlots; ++i) {
    std::array<Integer, 5>& slot = g.ResearchScreen.Bubbles[static_cast<std::size_t>(i)];
    if (slot[kBubbleField] == k) {
      BlitMasked(g.Screen, slot[kBubbleX], slot[kBubbleY], kBubbleSize, kBubbleSize, g.Icon16, kBubbleColumn,
                 kBubbleMaskRow, kBubbleColumn, 0);
      const Integer rise = slot[kBubbleRise];
      if (rise > 0 && g.TickCount % rise == 0) slot[kBubbleY] = WrapInteger(slot[kBubbleY] - 1);
      if (slot[kBubbleY] < surface) slot[kBubbleField] = 0;
    }
    if (slot[kBubbleField] == 0 && i % 5 + 1 == k && i < percent) {
      slot[kBubbleX] = static_cast<Integer>(bx + 1 + Int(Rnd(g) * 12));
      slot[kBubbleY] = static_cast<Integer>(by - 2 - Int(Rnd(g) * 3));
      slot[kBubbleField] = static_cast<Integer>(k);
      slot[kBubbleRise] = static_cast<Integer>(1 + Int(Rnd(g) * 4));
    }
  }
}

}  // namespace

void DrawResearchTube(Game& g, int k, int percent) {
  const FieldPanel& panel = kPanels[k];
  const int bx = panel.X + kTubeBaseX, by = panel.Y + kTubeBaseY;
  const int liquid = CInt(percent * kLiquidPerPercent);
  BlitMasked(g.Screen, bx, by - 2, kTubeWidth, kFootHeight, g.MainBut, kFootMaskX, kFootMaskY, kFootSheetX,
             kFootSheetY);
  if (percent < 1) {
    BlitMasked(g.Screen, bx, by - 6, kTubeWidth, kEmptyTopHeight, g.MainBut, kSurfaceMaskX, kSurfaceMaskY,
               kSurfaceSheetX, kSurfaceSheetY);
  } else {
    DrawLiquid(g, bx, by, liquid);
    const int surfaceY = CInt(by - kLiquidPerPercent * percent - kSurfaceHeight);
    BlitMasked(g.Screen, bx, surfaceY, kTubeWidth, kSurfaceHeight, g.MainBut, kSurfaceMaskX, kSurfaceMaskY,
               kSurfaceSheetX, kSurfaceSheetY);
    DrawBubbles(g, k, bx, by, percent);
  }
  DrawNumber(g, g.Races[kPlayerRace].TechLevel[k], bx + kLevelNumberX, by, kAlignCentre);
}

}  // namespace astrel
