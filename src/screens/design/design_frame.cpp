/*
 * Copies the tab buttons and the bars from MainBut onto the back buffer, and finds the tab under
 * the pointer from the same kTabs rectangles.
 */
#include "screens/design/design_frame.hpp"

#include "draw/blit.hpp"
#include "screens/design/design_layout.hpp"
#include "state/game.hpp"

namespace astrel {

using namespace design_layout;

namespace {

void DrawBar(Game& g, const Rect& at, const SheetCell& from) {
  Blit(g.Screen, at.X, at.Y, at.W, at.H, g.MainBut, from.X, from.Y, BlitMode::Copy);
}

}  // namespace

void DrawDesignTabs(Game& g) {
  for (int tab = 0; tab < 3; ++tab) {
    const Rect& at = kTabs[tab];
    const int faceX = tab == g.DesignScreen.Mode ? kTabLitFaceX : kTabFaceX;
    Blit(g.Screen, at.X, at.Y, at.W, at.H, g.MainBut, faceX, kTabFaceY[tab], BlitMode::Copy);
  }
}

void DrawDesignFrameBars(Game& g) {
  DrawBar(g, kUprightBar, kBarUpright);
  DrawBar(g, kUprightEdge, kBarUprightEdge);
  DrawBar(g, kHullBar, kBarFlat);
  DrawBar(g, kHullBarLine, kBarLine);
  DrawBar(g, kPanelBar, kBarFlat);
  DrawBar(g, kPanelBarLine, kBarLine);
}

int TabUnderPointer(const Game& g) {
  const long x = BufferX(g.MouseX);
  if (!kTabStrip.Contains(x, BufferY(g.MouseY))) return -1;
  // The strip test has settled y and the outer edges, so the left edges of tabs 1 and 2 are
  // enough: x 500 is past 492 but short of 558, which is tab 1.
  if (x < kTabs[1].X) return 0;
  return x < kTabs[2].X ? 1 : 2;
}

}  // namespace astrel
